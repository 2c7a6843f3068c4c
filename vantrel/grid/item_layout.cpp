#include "vantrel/grid/item_layout.h"

#include <cmath>

#include "vantrel/core/arithmetic.h"

namespace vantrel::grid {

namespace {
// Boxes keep 2 pixels clear on each side of their column.
constexpr int32_t kBoxInset = 2;
// Beyond this a serial value is no calendar date anyone schedules on; the
// calendar arithmetic then decides.
constexpr double kLargestPlainDay = 1e9;
}  // namespace

ItemPass PrepareItemPass(const GridState& g) {
  ItemPass pass;
  pass.columns = VisibleColumns(g);
  pass.firstRow = FirstVisibleRow(g);
  pass.lastRow = LastRowExclusive(g);
  pass.headerHeight = GetHeaderHeight(g);
  pass.columnsLeft = ColumnsLeft(g);
  pass.endHeight = RowsToEndOfDay(g) * g.rowHeight;
  pass.startMinutes = MinutesBetween(0, g.startTime);
  pass.minDay = DaysBetween(0, g.minDate);
  return pass;
}

// Item dates are nearly always whole days, whose day number is the value
// itself; anything else goes the long way, through the calendar.
int64_t DayIndexInPass(const ItemPass& pass, Date itemDate) {
  if (itemDate == std::floor(itemDate) && std::fabs(itemDate) < kLargestPlainDay)
    return static_cast<int64_t>(itemDate) - pass.minDay;
  return DaysBetween(0, itemDate) - pass.minDay;
}

namespace {
// An item's StartTime is a time of day in whole minutes (the collection drops
// the date and the seconds), so its minutes from serial zero are its minutes
// of the day: the nearest whole number of day fractions of a minute.
int64_t MinutesOfItemStart(Date timeOfDay) { return std::llround(timeOfDay * kMinutesPerDay); }
}  // namespace

// The minutes between StartTime and the item's start are the difference of
// their minutes from serial zero; the start's share is worked out once a pass.
int64_t ItemRowInPass(const GridState& g, const ItemPass& pass, Date itemStartTime) {
  return IntDiv(MinutesOfItemStart(itemStartTime) - pass.startMinutes, g.scheduleIncrement);
}

bool ItemRowsVisible(const ItemPass& pass, int64_t itemRow, int64_t itemEndRow) {
  return (pass.firstRow < itemEndRow && itemEndRow <= pass.lastRow) ||
         (pass.firstRow <= itemRow && itemRow < pass.lastRow);
}

std::optional<ItemBox> LayoutItemBox(const GridState& g, const ItemPass& pass, int64_t column,
                                     const ItemTimes& item) {
  if (column < pass.columns.first || column > pass.columns.last) return std::nullopt;
  return LayoutItemBoxAtRow(g, pass, column, ItemRowInPass(g, pass, item.startTime), item.length);
}

std::optional<ItemBox> LayoutItemBoxAtRow(const GridState& g, const ItemPass& pass, int64_t column, int64_t row,
                                          int32_t length) {
  return LayoutItemBoxInLane(g, pass, column, row, length, LanePlace{});
}

std::optional<ItemBox> LayoutItemBoxInLane(const GridState& g, const ItemPass& pass, int64_t column, int64_t row,
                                           int32_t length, const LanePlace& place) {
  if (column < pass.columns.first || column > pass.columns.last) return std::nullopt;
  const int64_t end = row + IntDiv(length, g.scheduleIncrement);
  if (!ItemRowsVisible(pass, row, end)) return std::nullopt;

  const LaneSlice slice = SliceOfLane(g.columnWidth - 2 * kBoxInset, place);
  const int64_t left = pass.columnsLeft + (column - pass.columns.first) * g.columnWidth + kBoxInset + slice.left;
  int64_t width = slice.width;
  if (left + width > g.surfaceWidth) width = g.surfaceWidth - left;
  // A lane squeezed to nothing, or wholly past the surface's edge, shows nothing to draw or hit.
  if (place.lanes > 1 && width <= 0) return std::nullopt;
  int64_t top = pass.headerHeight + (row - pass.firstRow) * g.rowHeight;
  int64_t height = ItemPixelHeight(g, length);
  if (top < pass.headerHeight) {
    height += top - pass.headerHeight;
    top = pass.headerHeight;
  }
  if (pass.endHeight < height + top - pass.headerHeight) height = pass.endHeight + pass.headerHeight - top;
  return ItemBox{CheckedLong(left), CheckedLong(top), CheckedLong(width), CheckedLong(height)};
}

ItemExtent ItemExtentAtRow(const GridState& g, int64_t row, int32_t length, int32_t order) {
  const int64_t top = row * g.rowHeight;
  return {top, top + ItemPixelHeight(g, length), order};
}

std::optional<MarkSpan> LayoutMark(const GridState& g, const ItemPass& pass, const ItemTimes& item) {
  return LayoutMarkAtRow(g, pass, ItemRowInPass(g, pass, item.startTime), item.length);
}

std::optional<MarkSpan> LayoutMarkAtRow(const GridState& g, const ItemPass& pass, int64_t row, int32_t length) {
  const int32_t headerHeight = pass.headerHeight;
  int64_t top = headerHeight + (row - pass.firstRow) * g.rowHeight;
  int64_t height = ItemPixelHeight(g, length);
  if (top < headerHeight) {
    height += top - headerHeight;
    top = headerHeight;
  }
  if (height < 1) return std::nullopt;
  return MarkSpan{CheckedLong(top), CheckedLong(height)};
}

int64_t CategoryColumnsBottom(const GridState& g, bool extraRow) {
  const int64_t rows = RowsToEndOfDay(g) + (extraRow ? 1 : 0);
  const int64_t endHeight = rows * g.rowHeight;
  const int32_t header = GetHeaderHeight(g);
  if (endHeight < header + GetGridHeight(g)) return header + endHeight;
  return header + GetGridHeight(g);
}

}  // namespace vantrel::grid
