#include "vantrel/grid/scroll_plan.h"

namespace vantrel::grid {

namespace {
// The day grid can scroll one row and one column further than the room grid,
// so that the last day and the last row can be brought fully into view.
constexpr int64_t kDayGridOverscroll = 2;
constexpr int64_t kRoomGridOverscroll = 1;

int64_t LargeChange(int64_t visible) { return visible - 1 > 0 ? visible - 1 : 1; }
}  // namespace

ScrollPlan PlanScrollBars(const GridState& g) {
  const int64_t overscroll = g.kind == GridKind::Days ? kDayGridOverscroll : kRoomGridOverscroll;
  ScrollPlan plan;

  const int64_t rows = GetRowCount(g);
  const int64_t visibleRows = GetVisibleRowCount(g);
  plan.vertical.fits = g.surfaceHeight > GetHeaderHeight(g) + rows * g.rowHeight;
  if (!plan.vertical.fits) plan.vertical.maximum = rows - visibleRows + overscroll;
  plan.vertical.largeChange = LargeChange(visibleRows);

  const int64_t columns = g.kind == GridKind::Days ? GetDaySpan(g) : GetRoomCount(g);
  const int64_t visibleColumns = GetVisibleColumnCount(g);
  plan.horizontal.fits = g.surfaceWidth > columns * g.columnWidth + ColumnsLeft(g);
  if (!plan.horizontal.fits) plan.horizontal.maximum = columns - visibleColumns + overscroll;
  plan.horizontal.largeChange = LargeChange(visibleColumns);
  return plan;
}

}  // namespace vantrel::grid
