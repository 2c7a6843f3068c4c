#include "vantrel/planner/planner_geometry.h"

#include <algorithm>

#include "vantrel/core/arithmetic.h"

namespace vantrel::planner {

namespace {
constexpr int32_t kColumnsPerDayWidth = 3;
constexpr int32_t kDaysPerWeek = 7;
constexpr int64_t kLastWeekday = kDaysPerWeek - 1;
// Item boxes keep this far from each side of their day column.
constexpr int32_t kBoxInset = 6;
}  // namespace

int32_t GetDayWidth(const PlannerState& p) {
  return static_cast<int32_t>(IntDiv(p.grid.columnWidth, kColumnsPerDayWidth));
}

int32_t GetWeekBarHeight(const PlannerState& p) { return p.weekBarHeight; }

// The same two text lines as the day grid's header.
int32_t GetHeaderHeight(const PlannerState& p) { return grid::GetHeaderHeight(p.grid); }

int32_t GetRowCount(const PlannerState& p) { return grid::GetRowCount(p.grid); }

Date GetFirstVisibleTime(const PlannerState& p) { return grid::GetFirstVisibleTime(p.grid); }

int32_t GetVisibleRowCount(const PlannerState& p) { return grid::GetVisibleRowCount(p.grid); }

int32_t GetGridHeight(const PlannerState& p) { return p.grid.surfaceHeight - RowsTop(p); }

int64_t GetDaySpan(const PlannerState& p) { return grid::GetDaySpan(p.grid); }

Date GetWeekStart(Date d) { return AddDays(d, -static_cast<double>(Weekday(d) - 1)); }

Date GetFirstVisibleDay(const PlannerState& p) {
  return GetWeekStart(AddDays(p.grid.minDate, static_cast<double>(kDaysPerWeek) * p.weekPosition));
}

Date GetDateFromX(const PlannerState& p, double x) {
  return AddDays(GetFirstVisibleDay(p), static_cast<double>(IntDiv(ToLong(x - ColumnsLeft(p)), GetDayWidth(p))));
}

int32_t ColumnsLeft(const PlannerState& p) { return grid::ColumnsLeft(p.grid); }

int32_t RowsTop(const PlannerState& p) { return GetWeekBarHeight(p) + GetHeaderHeight(p); }

int64_t FirstVisibleRow(const PlannerState& p) { return grid::FirstVisibleRow(p.grid); }

int64_t LastRowExclusive(const PlannerState& p) { return grid::LastRowExclusive(p.grid); }

int64_t VisibleRowsHeight(const PlannerState& p) {
  return std::min<int64_t>((LastRowExclusive(p) - FirstVisibleRow(p)) * p.grid.rowHeight, GetGridHeight(p));
}

int64_t RowsToEndOfDay(const PlannerState& p) { return grid::RowsToEndOfDay(p.grid); }

// Always the whole week: a short range can fall on any of its days, and
// cutting the columns at the range's length would hide a range that starts
// late in the week.
int64_t LastDayColumn(const PlannerState&) { return kLastWeekday; }

// Counted between the Sundays of the two ends, so that a range whose last
// week starts less than seven days after MinDate still reaches that week.
int32_t WeekBarMax(const PlannerState& p) {
  return CheckedLong(IntDiv(DaysBetween(GetWeekStart(p.grid.minDate), GetWeekStart(p.grid.maxDate)), kDaysPerWeek));
}

ItemPlacement PlaceItem(const PlannerState& p, Date itemDate, Date itemStartTime, int32_t lengthMinutes) {
  const int64_t offset = DaysBetween(GetFirstVisibleDay(p), itemDate);
  if (offset < 0 || offset > LastDayColumn(p)) return {};
  const grid::GridState& g = p.grid;
  const int64_t row = grid::ItemRow(g, itemStartTime);
  const int64_t rows = IntDiv(lengthMinutes, g.scheduleIncrement);
  const int64_t first = FirstVisibleRow(p);
  const int64_t last = LastRowExclusive(p);
  const bool endsInView = first < row + rows && row + rows <= last;
  const bool startsInView = first <= row && row < last;
  if (!(endsInView || startsInView)) return {};

  const int64_t y0 = RowsTop(p);
  ItemBox box;
  box.left = ColumnsLeft(p) + offset * GetDayWidth(p) + kBoxInset;
  box.width = GetDayWidth(p) - 2 * kBoxInset;
  box.top = y0 + (row - first) * g.rowHeight;
  box.height = grid::ItemPixelHeight(g, lengthMinutes);
  if (box.top < y0) {
    box.height -= y0 - box.top;
    box.top = y0;
  }
  const int64_t dayLeft = RowsToEndOfDay(p) * g.rowHeight;
  if (dayLeft < box.height + box.top - y0) box.height = dayLeft + y0 - box.top;
  return {true, box};
}

MarkSpan PlaceMark(const PlannerState& p, Date itemStartTime, int32_t lengthMinutes) {
  const int64_t y0 = RowsTop(p);
  int64_t top = y0 + (grid::ItemRow(p.grid, itemStartTime) - FirstVisibleRow(p)) * p.grid.rowHeight;
  int64_t height = grid::ItemPixelHeight(p.grid, lengthMinutes);
  if (top < y0) {
    height -= y0 - top;
    top = y0;
  }
  return {height > 0, top, height};
}

}  // namespace vantrel::planner
