#include "vantrel/grid/drawn_item_index.h"

#include <algorithm>

namespace vantrel::grid {

namespace {
bool ByPosition(const auto& a, const auto& b) { return a.position < b.position; }
}  // namespace

void DrawnItemIndex::BeginPass(const std::shared_ptr<clsScheduleCol>& items) {
  items_ = items;
  entries_.clear();
  valid_ = false;
}

void DrawnItemIndex::Add(int32_t position, const clsScheduleEl* item) { entries_.push_back({position, item}); }

void DrawnItemIndex::EndPass() {
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return ByPosition(a, b); });
  valid_ = true;
}

void DrawnItemIndex::NoteSingleDraw(int32_t position, const clsScheduleEl& item) {
  if (!valid_ || item.DrawWidth() <= 0 || item.DrawHeight() <= 0) return;
  const auto found = std::lower_bound(entries_.begin(), entries_.end(), Entry{position, nullptr},
                                      [](const Entry& a, const Entry& b) { return ByPosition(a, b); });
  if (found == entries_.end() || found->position != position || found->item != &item) valid_ = false;
}

// The weak reference keeps the collection's identity even after it is gone,
// so a new collection that happens to take its place is never mistaken for it.
bool DrawnItemIndex::SameCollection(const std::shared_ptr<clsScheduleCol>& items) const {
  return !items_.owner_before(items) && !items.owner_before(items_) && !items_.expired();
}

bool DrawnItemIndex::Answers(const std::shared_ptr<clsScheduleCol>& items) const {
  return valid_ && items && SameCollection(items);
}

int32_t DrawnItemIndex::FirstItemUnder(const std::shared_ptr<clsScheduleCol>& items,
                                       std::span<const PointerPoint> points) const {
  if (!items) return 0;
  if (!Answers(items)) return grid::FirstItemUnder(*items, points);
  const int32_t count = items->Count();
  for (const Entry& entry : entries_) {
    // A removal in front of this item has shifted it: the walk knows where it is now.
    if (entry.position > count || items->At(entry.position).get() != entry.item)
      return grid::FirstItemUnder(*items, points);
    if (DrawnBoxContainsAll(*entry.item, points)) return entry.position;
  }
  return 0;
}

}  // namespace vantrel::grid
