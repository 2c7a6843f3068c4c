/*
 * Layout arithmetic over a GridState snapshot: font-derived sizes, header height, row and column
 * counts, visible ranges, and conversions from pixels to a time, date or room. Each function reads
 * only its GridState argument and the sibling functions, so equal snapshots give equal results.
 * Rows are scheduleIncrement-minute slots counted from startTime. Columns are columnWidth pixels
 * wide and start to the right of the time margin and category bars. Days grids number columns as
 * days from minDate, while Rooms grids use 1-based room numbers starting at hPosition + 1.
 */
#include "vantrel/grid/grid_geometry.h"

#include <algorithm>
#include <cmath>

#include "vantrel/core/arithmetic.h"

namespace vantrel::grid {

namespace {
// Font-derived sizes, per point of the surface font.
constexpr double kColumnWidthPerPoint = 10;
constexpr double kRowHeightPerPoint = 2;
constexpr double kMarginWidthPerPoint = 6;

// The day header holds two text lines (weekday, then date); the room header one (the name).
constexpr double kDayHeaderLines = 2;
constexpr double kDayHeaderPadding = 8;
constexpr double kRoomHeaderPadding = 4;

constexpr int32_t kMinutesPerHour = 60;
constexpr int32_t kStripeWidth = 5;
constexpr double kBarTitlePadding = 4;

int32_t Nearest(double value) { return ToLong(value); }

// n \ unit, plus one when a partial unit remains: a partly visible row or column counts.
int64_t CountWithPartial(int64_t length, int64_t unit) {
  // For example, length 100 and unit 30 give 3 with 10 left over, so the count is 4.
  int64_t n = IntDiv(length, unit);
  if (Mod(length, unit) != 0) ++n;
  return n;
}

int64_t ColumnCap(const GridState& g) {
  return g.kind == GridKind::Days ? GetDaySpan(g) : GetRoomCount(g);
}
}  // namespace

FontMetrics MetricsForPointSize(double pointSize) {
  // A 9-point font gives a column width of 90, a row height of 18 and a time margin of 54.
  return {Nearest(pointSize * kColumnWidthPerPoint), Nearest(pointSize * kRowHeightPerPoint),
          Nearest(pointSize * kMarginWidthPerPoint)};
}

int32_t GetHeaderHeight(const GridState& g) {
  // With a line height of 16, a day header is 16 * 2 + 8 = 40 and a room header is 16 + 4 = 20.
  if (g.kind == GridKind::Days) return Nearest(g.lineHeight * kDayHeaderLines + kDayHeaderPadding);
  return Nearest(g.lineHeight + kRoomHeaderPadding);
}

int32_t GetRowCount(const GridState& g) {
  // Hours times slots per hour, with the integer division done first: an increment of 15 gives 4
  // slots an hour, so 10 hours make 40 rows. An increment of 45 gives only 1 slot an hour.
  return CheckedLong(static_cast<int64_t>(g.dayLength) * IntDiv(kMinutesPerHour, g.scheduleIncrement));
}

Date GetFirstVisibleTime(const GridState& g) {
  // vPosition counts scrolled rows: an increment of 15 and a position of 4 move the first visible
  // time 60 minutes past startTime.
  return AddMinutes(g.startTime, static_cast<double>(g.scheduleIncrement) * g.vPosition);
}

int32_t GetVisibleRowCount(const GridState& g) {
  // For example, 400 - 17 - 40 = 343 pixels with 18-pixel rows gives 19 rows plus a partial one,
  // so 20, capped at the total row count.
  const int64_t available = static_cast<int64_t>(g.controlHeight) - g.hScrollHeight - GetHeaderHeight(g);
  const int64_t n = CountWithPartial(available, g.rowHeight);
  return static_cast<int32_t>(std::min<int64_t>(n, GetRowCount(g)));
}

// This uses the drawing surface height, not the control height that the visible-row count uses.
int32_t GetGridHeight(const GridState& g) { return g.surfaceHeight - GetHeaderHeight(g); }

int32_t GetGridWidth(const GridState& g) {
  return g.surfaceWidth - g.timeMarginWidth - g.categoryBarWidth - g.otherBarsWidth;
}

Date GetFirstVisibleDate(const GridState& g) { return AddDays(g.minDate, g.hPosition); }

int32_t GetFirstVisibleRoom(const GridState& g) { return g.hPosition + 1; }

int64_t GetDaySpan(const GridState& g) { return DaysBetween(g.minDate, g.maxDate); }

int32_t GetRoomCount(const GridState& g) { return g.roomCount; }

int64_t GetVisibleColumnCount(const GridState& g) {
  const int64_t available = static_cast<int64_t>(g.controlWidth) - g.vScrollWidth - g.timeMarginWidth -
                            g.categoryBarWidth - g.otherBarsWidth;
  const int64_t n = CountWithPartial(available, g.columnWidth);
  return std::min(n, ColumnCap(g));
}

int32_t ColumnsLeft(const GridState& g) { return g.timeMarginWidth + g.categoryBarWidth + g.otherBarsWidth; }

int64_t GridAreaWidth(const GridState& g) {
  if (g.kind == GridKind::Days) {
    // Days still to show, inclusive at both ends: with a span of 10 and hPosition 8,
    // DaysBetween(min+8, min+10) is 2, so 3 days remain. The area shrinks to those columns only
    // when they are fewer than would fit.
    const int64_t remaining = 1 + DaysBetween(GetFirstVisibleDate(g), AddDays(g.minDate, static_cast<double>(GetDaySpan(g))));
    if (remaining < GetVisibleColumnCount(g)) return remaining * g.columnWidth;
    return GetGridWidth(g);
  }
  int64_t visible = GetVisibleColumnCount(g);
  // With 12 rooms, first room 10 and 5 visible columns, 10 + 5 > 12, so only rooms 10 to 12 (3
  // columns) are counted.
  if (GetRoomCount(g) < GetFirstVisibleRoom(g) + visible) visible = GetRoomCount(g) - GetFirstVisibleRoom(g) + 1;
  return visible * g.columnWidth;
}

int64_t FirstVisibleRow(const GridState& g) {
  return IntDiv(MinutesBetween(g.startTime, GetFirstVisibleTime(g)), g.scheduleIncrement);
}

int64_t LastRowExclusive(const GridState& g) {
  return std::min<int64_t>(FirstVisibleRow(g) + GetVisibleRowCount(g), GetRowCount(g));
}

int64_t VisibleRowsHeight(const GridState& g) {
  return std::min<int64_t>((LastRowExclusive(g) - FirstVisibleRow(g)) * g.rowHeight, GetGridHeight(g));
}

int64_t RowsToEndOfDay(const GridState& g) {
  const Date endOfDay = AddMinutes(g.startTime, static_cast<double>(g.dayLength) * kMinutesPerHour);
  const double minutes = static_cast<double>(MinutesBetween(GetFirstVisibleTime(g), endOfDay));
  // Round-half-even turns a minute count that is not a whole number of slots into whole rows.
  return RoundHalfEven(minutes / g.scheduleIncrement);
}

int64_t ItemRow(const GridState& g, Date itemStartTime) {
  // An item at 9:30 with startTime 8:00 and 15-minute slots is 90 / 15 = row 6.
  return IntDiv(MinutesBetween(g.startTime, itemStartTime), g.scheduleIncrement);
}

int32_t ItemPixelHeight(const GridState& g, int32_t lengthMinutes) {
  // A 45-minute item with 15-minute slots and 18-pixel rows is 3 * 18 = 54 pixels tall.
  return Nearest(static_cast<double>(lengthMinutes) / g.scheduleIncrement * g.rowHeight);
}

ColumnRange VisibleColumns(const GridState& g) {
  if (g.kind == GridKind::Days) {
    const int64_t first = DaysBetween(g.minDate, GetFirstVisibleDate(g));
    // For Days the first value is a 0-based day offset from minDate and the second is that offset
    // plus the visible count, capped at the day span.
    return {first, std::min(first + GetVisibleColumnCount(g), GetDaySpan(g))};
  }
  const int64_t first = GetFirstVisibleRoom(g);
  // For Rooms both values are 1-based room numbers, and the second is the last visible room
  // itself, capped at the room count.
  return {first, std::min<int64_t>(first + GetVisibleColumnCount(g) - 1, GetRoomCount(g))};
}

Date RowTimeFromY(const GridState& g, double y) {
  // With a 40-pixel header and 18-pixel rows, y = 100 gives 60 / 18 = row 3, which is three
  // increments past the first visible time.
  const int64_t row = IntDiv(Nearest(y - GetHeaderHeight(g)), g.rowHeight);
  return AddMinutes(GetFirstVisibleTime(g), static_cast<double>(row) * g.scheduleIncrement);
}

Date GetDateFromX(const GridState& g, double x) {
  const int64_t column = IntDiv(Nearest(x - ColumnsLeft(g)), g.columnWidth);
  return AddDays(GetFirstVisibleDate(g), static_cast<double>(column));
}

int64_t GetRoomFromX(const GridState& g, double x) {
  return IntDiv(Nearest(x - ColumnsLeft(g)), g.columnWidth) + GetFirstVisibleRoom(g);
}

int32_t CategoryBarWidth(bool categoryBar, int32_t categoryCount, double titleWidth) {
  if (!categoryBar) return 0;
  return OtherBarWidth(categoryCount, titleWidth);
}

int32_t OtherBarWidth(int32_t categoryCount, double titleWidth) {
  // The bar is wide enough for one 5-pixel stripe per category or for the padded title, whichever
  // is wider: 3 categories and a 30-pixel title give max(15, 34) = 34.
  return std::max(categoryCount * kStripeWidth, Nearest(titleWidth + kBarTitlePadding));
}

}  // namespace vantrel::grid
