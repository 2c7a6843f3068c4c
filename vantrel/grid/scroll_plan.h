#pragma once
// What SetupScroll gives each scroll bar for the current size and settings:
// either a disabled bar at 0 (everything fits) or a working range. Values are
// kept wide here; the control narrows them to the bars' 16-bit positions when
// it applies them, which is where a too-long date span fails.

#include <cstdint>

#include "vantrel/grid/grid_geometry.h"

namespace vantrel::grid {

struct BarPlan {
  bool fits = false;  // everything is visible: maximum 0, position 0, disabled
  int64_t maximum = 0;
  int64_t smallChange = 1;
  int64_t largeChange = 1;
};

struct ScrollPlan {
  BarPlan vertical;
  BarPlan horizontal;
};

ScrollPlan PlanScrollBars(const GridState& g);

}  // namespace vantrel::grid
