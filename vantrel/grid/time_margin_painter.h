#pragma once
// Paints the time margin from its row layout. The day grid, the room grid and
// the week planner share it; the planner hands in rows moved down below its
// week bar.

#include <cstdint>
#include <vector>

#include "vantrel/core/color.h"
#include "vantrel/grid/time_margin_layout.h"
#include "vantrel/platform/surface.h"

namespace vantrel::grid {

struct MarginLook {
  int32_t width = 0;      // the margin's width in pixels
  int32_t rowHeight = 0;
  bool hourly = false;    // one row per hour
  Color penColor = 0;     // the pen the ticks leave behind (ForeColor)
  Color textColor = 0;    // labels: ForeColor, or grey text when dimmed
};

void PaintTimeMargin(platform::Surface& s, const std::vector<MarginRow>& rows, const MarginLook& look);

}  // namespace vantrel::grid
