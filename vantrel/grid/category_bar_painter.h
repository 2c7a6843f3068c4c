#pragma once
// The empty category bars: a white column per category and a title cell in
// button face. The grids and the week planner paint them alike; the planner's
// title cells start below its week bar.

#include <cstdint>
#include <string>

#include "vantrel/platform/surface.h"

namespace vantrel::grid {

// Each category's stripe is this wide; its column is drawn one pixel wider, so
// that neighbours share their outline.
inline constexpr int32_t kCategoryStripeWidth = 5;

// The white columns of a bar starting at x, one per category, from top down to bottom.
void PaintCategoryColumns(platform::Surface& s, int32_t x, int32_t count, int32_t top, int32_t bottom);
// The bar's title cell from top to bottom in button face, the title centred on its top line.
void PaintCategoryTitle(platform::Surface& s, const std::string& title, int32_t left, int32_t right, int32_t top,
                        int32_t bottom);

}  // namespace vantrel::grid
