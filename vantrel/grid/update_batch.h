#pragma once
// A batch of changes to a grid control that should show as one: while a batch
// is open the control does not repaint (it is busy) and its item collection
// raises no refresh for added items; when the outermost batch closes the
// control repaints once, unless the batch leaves that to its caller.
//
// The batch keeps the item collection it silenced alive and gives it its
// voice back even when a handler replaced the control's collection meanwhile.

#include <memory>

namespace vantrel {
class clsScheduleCol;
}

namespace vantrel::grid {

class GridEngine;

class UpdateBatch {
 public:
  enum class AtEnd { Repaint, LeaveRepaintToCaller };

  explicit UpdateBatch(GridEngine& engine, AtEnd atEnd = AtEnd::Repaint);
  ~UpdateBatch();
  UpdateBatch(const UpdateBatch&) = delete;
  UpdateBatch& operator=(const UpdateBatch&) = delete;

 private:
  GridEngine& engine_;
  // A host may destroy the control while the batch is open; then only the
  // collection is given its voice back.
  std::weak_ptr<bool> life_;
  AtEnd atEnd_;
  std::shared_ptr<clsScheduleCol> silencedItems_;
  bool itemsWereSilent_ = false;
};

}  // namespace vantrel::grid
