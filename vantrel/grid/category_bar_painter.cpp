/*
 * Paints a category bar's white columns and title cell, and leaves the surface's fill colour as it
 * last set it.
 */
#include "vantrel/grid/category_bar_painter.h"

#include "vantrel/core/color.h"

namespace vantrel::grid {

namespace {
constexpr Color kColumnFill = 0x00FFFFFF;  // white
constexpr int32_t kColumnOverlap = 1;
}  // namespace

void PaintCategoryColumns(platform::Surface& s, int32_t x, int32_t count, int32_t top, int32_t bottom) {
  s.SetFillColor(kColumnFill);
  // Column k runs from x + 5(k-1) to x + 5k + 1. With k = 2 that is x+5 to x+11, which passes the
  // left edge x+10 of column 3.
  for (int32_t k = 1; k <= count; ++k)
    s.Rectangle(x + kCategoryStripeWidth * k - kCategoryStripeWidth, top,
                x + kCategoryStripeWidth * k + kColumnOverlap, bottom + 1);
}

void PaintCategoryTitle(platform::Surface& s, const std::string& title, int32_t left, int32_t right, int32_t top,
                        int32_t bottom) {
  s.SetFillColor(syscolor::kButtonFace);
  s.Rectangle(left, top, right + 1, bottom + 1);
  s.DrawText(title, left, top, right, bottom, platform::DT_CENTER);
}

}  // namespace vantrel::grid
