#pragma once
// The category marks of one bar procedure, painted once each. Every item of
// every day is marked, and in a long schedule most marks repeat: items of the
// same category at the same time on other days. A mark is a solid rectangle in
// one drawing state, so a mark painted again later decides all of its pixels
// itself; painting only the last of identical marks, in the order of those
// last ones, gives the same picture for a fraction of the work.

#include <cstdint>
#include <vector>

#include "vantrel/grid/item_layout.h"
#include "vantrel/core/color.h"
#include "vantrel/platform/surface.h"

namespace vantrel::grid {

class MarkBatch {
 public:
  void Add(int32_t x, const MarkSpan& span, Color color);
  // Paints the marks added since the last call with the surface's drawing
  // colour and solid fill mode, and forgets them. The batch keeps its storage
  // for the next pass: a long schedule fills the same table every repaint.
  void Paint(platform::Surface& surface);

 private:
  // One kind of mark and when it was last added (1-based; 0 marks an empty slot).
  struct Slot {
    int32_t x = 0;
    int32_t top = 0;
    int32_t height = 0;
    Color color = 0;
    uint32_t lastAdded = 0;
  };
  static uint64_t HashOf(int32_t x, int32_t top, int32_t height, Color color);
  void Grow();

  // Open addressing, kept at most half full so that probes stay short.
  std::vector<Slot> slots_;
  std::vector<Slot> kinds_list_;  // the distinct marks of a Paint, in painting order
  size_t kinds_ = 0;
  uint32_t added_ = 0;
};

}  // namespace vantrel::grid
