#pragma once
// The items the last full drawing pass drew, in collection order. The pointer
// asks it what lies under a point on every move: it looks at the items in view
// instead of walking a collection of tens of thousands, and gives the same
// answer as the walk.
//
// Why the answer is the same: the pass gives every item it does not draw an
// empty box, so outside the index only empty boxes remain, which nothing hits.
// Items added later start with empty boxes too. A removal shifts the positions
// behind it; each indexed item is checked to still stand at its position
// before it is trusted, and the walk takes over when one does not. An item
// drawn on its own outside a pass that the index does not hold, or a pass
// that failed halfway (leaving older boxes on the items it had not reached),
// also hands the questions to the walk until the next pass.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "vantrel/grid/hit_test.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::grid {

class DrawnItemIndex {
 public:
  // A full pass over `items` begins; until it ends the walk answers.
  void BeginPass(const std::shared_ptr<clsScheduleCol>& items);
  // The pass drew the item at this position (positions may come in any order).
  void Add(int32_t position, const clsScheduleEl* item);
  // The pass drew everything it had to.
  void EndPass();
  // One item was drawn on its own, outside a pass.
  void NoteSingleDraw(int32_t position, const clsScheduleEl& item);

  // The first item (1-based) of `items` whose drawn box contains all the
  // points, 0 for none: FirstItemUnder, from the index when it can answer.
  int32_t FirstItemUnder(const std::shared_ptr<clsScheduleCol>& items, std::span<const PointerPoint> points) const;

  // Whether the index answers for this collection (the walk does otherwise).
  bool Answers(const std::shared_ptr<clsScheduleCol>& items) const;

 private:
  struct Entry {
    int32_t position = 0;
    const clsScheduleEl* item = nullptr;
  };
  bool SameCollection(const std::shared_ptr<clsScheduleCol>& items) const;

  std::weak_ptr<clsScheduleCol> items_;
  std::vector<Entry> entries_;
  bool valid_ = false;
};

}  // namespace vantrel::grid
