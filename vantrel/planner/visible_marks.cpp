#include "vantrel/planner/visible_marks.h"

#include <algorithm>

#include "vantrel/grid/category_bar_painter.h"

namespace vantrel::planner {

bool VisibleMarks::RowCover::Covers(int32_t top, int32_t bottom) const {
  // Runs neither touch nor overlap: only the last one starting at or above `top` can hold it.
  auto run = std::upper_bound(runs_.begin(), runs_.end(), top,
                              [](int32_t y, const std::pair<int32_t, int32_t>& r) { return y < r.first; });
  if (run == runs_.begin()) return false;
  --run;
  return run->second >= bottom;
}

void VisibleMarks::RowCover::Add(int32_t top, int32_t bottom) {
  // Runs that touch or overlap the new one merge with it.
  auto first = std::lower_bound(runs_.begin(), runs_.end(), top,
                                [](const std::pair<int32_t, int32_t>& r, int32_t y) { return r.second < y; });
  auto last = first;
  while (last != runs_.end() && last->first <= bottom) {
    top = std::min(top, last->first);
    bottom = std::max(bottom, last->second);
    ++last;
  }
  runs_.insert(runs_.erase(first, last), {top, bottom});
}

void VisibleMarks::OfferEarlier(int32_t x, int32_t top, int32_t height, Color color) {
  // The rows it covers, whichever way round its height runs; a mark without rows paints nothing.
  const int32_t upper = std::min(top, top + height);
  const int32_t lower = std::max(top, top + height);
  if (upper == lower) return;
  RowCover& cover = covers_[x];
  if (cover.Covers(upper, lower)) return;
  cover.Add(upper, lower);
  kept_.push_back({x, top, height, color});
}

void VisibleMarks::Paint(platform::Surface& surface) {
  for (auto mark = kept_.rbegin(); mark != kept_.rend(); ++mark) {
    surface.SetFillColor(mark->color);
    surface.Rectangle(mark->x, mark->top, mark->x + grid::kCategoryStripeWidth, mark->top + mark->height);
  }
  kept_.clear();
  covers_.clear();
}

}  // namespace vantrel::planner
