#pragma once
// The lanes the last full side-by-side pass gave the items of the columns in
// view, by collection position. One item drawn on its own (the hover
// highlight) takes its lane from here instead of laying out its whole column
// again, which would cost a walk over the collection on every move onto an
// item. An entry is trusted only while the same item still stands at its
// position in the same collection; otherwise the caller lays the column out.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "vantrel/grid/side_by_side_layout.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::grid {

class DrawnLanes {
 public:
  // A full pass over `items` begins: nothing is known until it lays items out.
  void BeginPass(const std::shared_ptr<clsScheduleCol>& items);
  // The pass put the item at this position into this place.
  void Keep(int32_t position, const clsScheduleEl* item, const LanePlace& place);
  // The item's place, when the last pass laid it out at this position.
  std::optional<LanePlace> Of(const std::shared_ptr<clsScheduleCol>& items, int32_t position) const;

 private:
  struct Entry {
    const clsScheduleEl* item = nullptr;  // compared, never followed
    LanePlace place;
  };
  std::weak_ptr<clsScheduleCol> items_;
  std::vector<Entry> entries_;  // index: position - 1
};

}  // namespace vantrel::grid
