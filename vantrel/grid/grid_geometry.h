#pragma once
// The coordinate system of the two grid controls as plain functions of a small
// state record: the header strip, the time margin, the category bars, the
// columns (days or rooms) and the rows (times of day), and which part of them
// the scroll positions make visible. The drawing procedures, the scroll-bar
// set-up and the pointer handlers all take their positions from here, so the
// three always agree.

#include <cstdint>

#include "vantrel/core/serial_date.h"

namespace vantrel::grid {

// Days across (Schedule) or rooms across (RoomSchedule).
enum class GridKind { Days, Rooms };

// Sizes that follow from the surface font alone.
struct FontMetrics {
  int32_t columnWidth = 0;
  int32_t rowHeight = 0;
  int32_t timeMarginWidth = 0;
};

FontMetrics MetricsForPointSize(double pointSize);

// A snapshot of everything the layout depends on, taken from the control.
struct GridState {
  GridKind kind = GridKind::Days;
  // The control's own inner size and the sizes of its children, in pixels.
  int32_t controlWidth = 0;
  int32_t controlHeight = 0;
  int32_t surfaceWidth = 0;
  int32_t surfaceHeight = 0;
  int32_t vScrollWidth = 0;
  int32_t hScrollHeight = 0;
  // Text height of "A" in the surface font.
  double lineHeight = 0;
  int32_t columnWidth = 0;
  int32_t rowHeight = 0;
  int32_t timeMarginWidth = 0;
  // Widths of the main category bar and of all other-category bars together.
  int32_t categoryBarWidth = 0;
  int32_t otherBarsWidth = 0;
  Date startTime = 0;
  int32_t scheduleIncrement = 30;
  int32_t dayLength = 24;
  Date minDate = 0;  // days only
  Date maxDate = 0;  // days only
  int32_t roomCount = 0;  // rooms only
  // Scroll positions: first visible row, and first visible day index or room number - 1.
  int32_t hPosition = 0;
  int32_t vPosition = 0;

  bool operator==(const GridState&) const = default;
};

// Header strip height: two text lines + 8 for days, one line + 4 for rooms.
int32_t GetHeaderHeight(const GridState& g);
// Rows of the whole day.
int32_t GetRowCount(const GridState& g);
Date GetFirstVisibleTime(const GridState& g);
int32_t GetVisibleRowCount(const GridState& g);
int32_t GetGridHeight(const GridState& g);
int32_t GetGridWidth(const GridState& g);
Date GetFirstVisibleDate(const GridState& g);
int32_t GetFirstVisibleRoom(const GridState& g);
// Whole days from MinDate to MaxDate: one less than the number of days shown.
int64_t GetDaySpan(const GridState& g);
int32_t GetRoomCount(const GridState& g);
// GetVisibleDayCount or GetVisibleRoomCount, by the kind of grid.
int64_t GetVisibleColumnCount(const GridState& g);

// Left edge of the first column: after the time margin and all category bars.
int32_t ColumnsLeft(const GridState& g);

// Width of the coloured grid area. Days: the days left from the first visible
// one to MaxDate when fewer than a screenful remain, otherwise everything to
// the right edge. Rooms: the visible rooms, cut to the rooms that remain.
int64_t GridAreaWidth(const GridState& g);

// Rows as the drawing procedures see them.
int64_t FirstVisibleRow(const GridState& g);
// One past the last visible row, never beyond the end of the day.
int64_t LastRowExclusive(const GridState& g);
int64_t VisibleRowsHeight(const GridState& g);
// Rows from the first visible one to the end of the day.
int64_t RowsToEndOfDay(const GridState& g);
// The time row an item starting at the given time of day falls in.
int64_t ItemRow(const GridState& g, Date itemStartTime);
int32_t ItemPixelHeight(const GridState& g, int32_t lengthMinutes);

// The range of columns the drawing covers: day indexes (days) or room numbers
// (rooms), both ends included. For rooms the range is empty when first > last.
struct ColumnRange {
  int64_t first = 0;
  int64_t last = 0;
};
ColumnRange VisibleColumns(const GridState& g);

// Pointer conversions. The time is the raw serial value of the row under y;
// the control turns it into a time of day through the locale.
Date RowTimeFromY(const GridState& g, double y);
Date GetDateFromX(const GridState& g, double x);
int64_t GetRoomFromX(const GridState& g, double x);

// Width of the main category bar: a 5-pixel stripe per category, at least as
// wide as its title plus 4.
int32_t CategoryBarWidth(bool categoryBar, int32_t categoryCount, double titleWidth);
// Width of one other-category group's bar, by the same rule.
int32_t OtherBarWidth(int32_t categoryCount, double titleWidth);

}  // namespace vantrel::grid
