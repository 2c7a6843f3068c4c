#pragma once
// Where this view drew its items: the boxes of the last full drawing pass, and
// of the items drawn on their own since. The pointer's hit test asks it what
// lies under a point; it looks only at the items in view and never at the
// position written on the item itself, which another view showing the same
// collection may have overwritten since.
//
// A removal shifts the positions behind it: an entry whose item no longer
// stands at its position is found again by identity. Items added later have
// no box here until they are drawn. A pass that failed halfway keeps the boxes
// it drew, and the earlier boxes of the items it did not reach.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "vantrel/grid/hit_test.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::grid {

// An item's box as this view drew it: [left, left + width) by [top, top + height).
struct DrawnBox {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool Contains(PointerPoint point) const;
};

class DrawnItemIndex {
 public:
  // A full pass over `items` begins; every item it reaches loses the box it had.
  void BeginPass(const std::shared_ptr<clsScheduleCol>& items);
  // The pass reached the item at this position (going down from the last).
  void Reach(int32_t position) { lowestReached_ = position; }
  // The pass drew the item at this position.
  void Add(int32_t position, const std::shared_ptr<clsScheduleEl>& item, DrawnBox box);
  // The pass drew everything it had to.
  void EndPass();
  // The pass failed: the items it did not reach keep the boxes of the pass before.
  void AbandonPass();
  // One item was drawn on its own, outside a pass; an empty box when it was not drawn.
  void NoteSingleDraw(const std::shared_ptr<clsScheduleEl>& item, DrawnBox box);

  // The first item (1-based) of `items` whose box in this view contains all
  // the points, 0 for none.
  int32_t FirstItemUnder(const std::shared_ptr<clsScheduleCol>& items, std::span<const PointerPoint> points) const;
  // The box this view drew the item in; nullptr when it did not draw it.
  const DrawnBox* BoxOf(const clsScheduleEl& item) const;

  // Whether the boxes belong to this collection and came from a pass that ended.
  bool Answers(const std::shared_ptr<clsScheduleCol>& items) const;

 private:
  struct Entry {
    int32_t position = 0;
    std::shared_ptr<clsScheduleEl> item;
    DrawnBox box;
  };
  bool SameCollection(const std::shared_ptr<clsScheduleCol>& items) const;
  // The item's position in the collection now, 0 when it is no longer there.
  static int32_t CurrentPosition(const clsScheduleCol& items, const Entry& entry);

  std::weak_ptr<clsScheduleCol> items_;
  std::vector<Entry> entries_;
  std::vector<Entry> previous_;
  int32_t lowestReached_ = 0;
  bool passOpen_ = false;
  bool valid_ = false;
};

}  // namespace vantrel::grid
