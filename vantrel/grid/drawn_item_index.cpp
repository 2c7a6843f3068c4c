#include "vantrel/grid/drawn_item_index.h"

#include <algorithm>
#include <utility>

namespace vantrel::grid {

bool DrawnBox::Contains(PointerPoint point) const {
  const double x0 = left;
  const double y0 = top;
  return x0 <= point.x && point.x < x0 + width && y0 <= point.y && point.y < y0 + height;
}

void DrawnItemIndex::BeginPass(const std::shared_ptr<clsScheduleCol>& items) {
  // A pass over another collection has nothing to keep of this one.
  previous_ = SameCollection(items) ? std::move(entries_) : std::vector<Entry>();
  items_ = items;
  entries_.clear();
  lowestReached_ = items ? items->Count() + 1 : 0;
  passOpen_ = true;
  valid_ = false;
}

void DrawnItemIndex::Add(int32_t position, const std::shared_ptr<clsScheduleEl>& item, DrawnBox box) {
  entries_.push_back({position, item, box});
}

void DrawnItemIndex::EndPass() {
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.position < b.position; });
  previous_.clear();
  passOpen_ = false;
  valid_ = true;
}

void DrawnItemIndex::AbandonPass() {
  if (!passOpen_) return;
  const std::shared_ptr<clsScheduleCol> items = items_.lock();
  if (items) {
    for (Entry& entry : previous_) {
      const int32_t position = CurrentPosition(*items, entry);
      if (position > 0 && position < lowestReached_) entries_.push_back(std::move(entry));
    }
  }
  previous_.clear();
  passOpen_ = false;
  valid_ = false;
}

void DrawnItemIndex::NoteSingleDraw(const std::shared_ptr<clsScheduleEl>& item, DrawnBox box) {
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.item == item; });
  const bool drawn = box.width > 0 && box.height > 0;
  if (found != entries_.end()) {
    if (drawn)
      found->box = box;
    else
      entries_.erase(found);
    return;
  }
  if (!drawn) return;
  const std::shared_ptr<clsScheduleCol> items = items_.lock();
  const int32_t position = items ? items->GetIndex(item) : 0;
  if (position == 0) return;
  entries_.push_back({position, item, box});
  // A box the pass did not make: the positions are no longer in order.
  valid_ = false;
}

// The weak reference keeps the collection's identity even after it is gone,
// so a new collection that happens to take its place is never mistaken for it.
bool DrawnItemIndex::SameCollection(const std::shared_ptr<clsScheduleCol>& items) const {
  return !items_.owner_before(items) && !items.owner_before(items_) && !items_.expired();
}

bool DrawnItemIndex::Answers(const std::shared_ptr<clsScheduleCol>& items) const {
  return valid_ && items && SameCollection(items);
}

int32_t DrawnItemIndex::CurrentPosition(const clsScheduleCol& items, const Entry& entry) {
  if (entry.position <= items.Count() && items.At(entry.position) == entry.item) return entry.position;
  return items.GetIndex(entry.item);
}

int32_t DrawnItemIndex::FirstItemUnder(const std::shared_ptr<clsScheduleCol>& items,
                                       std::span<const PointerPoint> points) const {
  if (!items || !SameCollection(items)) return 0;
  const auto containsAll = [&](const DrawnBox& box) {
    for (const PointerPoint& p : points)
      if (!box.Contains(p)) return false;
    return true;
  };
  // Of overlapping boxes the lowest position wins, the one drawn on top.
  int32_t first = 0;
  for (const Entry& entry : entries_) {
    if (!containsAll(entry.box)) continue;
    const int32_t position = CurrentPosition(*items, entry);
    if (position > 0 && (first == 0 || position < first)) first = position;
    // In a pass's order the first hit still standing at its place is the answer.
    if (valid_ && position == entry.position) return first;
  }
  return first;
}

const DrawnBox* DrawnItemIndex::BoxOf(const clsScheduleEl& item) const {
  for (const Entry& entry : entries_)
    if (entry.item.get() == &item) return &entry.box;
  return nullptr;
}

}  // namespace vantrel::grid
