#include "vantrel/grid/drawn_lanes.h"

namespace vantrel::grid {

void DrawnLanes::BeginPass(const std::shared_ptr<clsScheduleCol>& items) {
  items_ = items;
  entries_.assign(items ? static_cast<size_t>(items->Count()) : 0, Entry{});
}

void DrawnLanes::Keep(int32_t position, const clsScheduleEl* item, const LanePlace& place) {
  if (position < 1 || static_cast<size_t>(position) > entries_.size()) return;
  entries_[static_cast<size_t>(position) - 1] = {item, place};
}

// The weak reference keeps the collection's identity even after it is gone,
// so a new collection that happens to take its place is never mistaken for it.
std::optional<LanePlace> DrawnLanes::Of(const std::shared_ptr<clsScheduleCol>& items, int32_t position) const {
  if (!items || items_.expired() || items_.owner_before(items) || items.owner_before(items_)) return std::nullopt;
  if (position < 1 || static_cast<size_t>(position) > entries_.size() || position > items->Count())
    return std::nullopt;
  const Entry& entry = entries_[static_cast<size_t>(position) - 1];
  if (entry.item == nullptr || entry.item != items->At(position).get()) return std::nullopt;
  return entry.place;
}

}  // namespace vantrel::grid
