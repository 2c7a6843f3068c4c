#pragma once
// How a grid control lays out items whose times overlap in one day or room
// column: the value of its OverlapLayout property.

#include <cstdint>

namespace vantrel {

enum OverlapLayoutConstants : int32_t {
  // Every item takes the whole column; of overlapping items the lower index is drawn on top.
  olStacked = 0,
  // Overlapping items share the column side by side.
  olSideBySide = 1,
};

}  // namespace vantrel
