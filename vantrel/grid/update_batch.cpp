/*
 * Opens a nesting batch on the engine and mutes the item collection's refreshes while it lives;
 * the destructor undoes both.
 */
#include "vantrel/grid/update_batch.h"

#include "vantrel/grid/grid_engine.h"

namespace vantrel::grid {

UpdateBatch::UpdateBatch(GridEngine& engine, AtEnd atEnd)
    : engine_(engine), life_(engine.Life()), atEnd_(atEnd), silencedItems_(engine.ScheduleItems()) {
  engine_.OpenBatch();
  if (silencedItems_) {
    itemsWereSilent_ = silencedItems_->Internal().NoRefresh();
    silencedItems_->Internal().SetNoRefresh(true);
  }
}

UpdateBatch::~UpdateBatch() {
  // This runs before the life check, because silencedItems_ keeps the collection alive even after
  // the engine is gone.
  if (silencedItems_) silencedItems_->Internal().SetNoRefresh(itemsWereSilent_);
  if (life_.expired()) return;
  const bool outermost = engine_.CloseBatch();
  // A repaint reports its own failures; nothing escapes a destructor.
  if (outermost && atEnd_ == AtEnd::Repaint) engine_.Refresh();
}

}  // namespace vantrel::grid
