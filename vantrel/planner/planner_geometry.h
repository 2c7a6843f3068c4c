#pragma once
// The week planner's coordinate system as plain functions of a state record.
// The planner is the day grid's geometry with a week bar above the header
// strip, day columns a third as wide, and seven of them from the Sunday of the
// visible week; every rule the two share is the grid's own function.

#include <cstdint>

#include "vantrel/core/serial_date.h"
#include "vantrel/grid/grid_geometry.h"

namespace vantrel::planner {

struct PlannerState {
  // The grid's record: sizes, font metrics, the day's rows and the vertical
  // position. Its hScrollHeight is the week bar's height, which takes the same
  // place in the count of visible rows as the grid's bar at the bottom.
  grid::GridState grid;
  int32_t weekBarHeight = 0;
  // The week bar's value: 0 shows the week that holds MinDate.
  int32_t weekPosition = 0;

  bool operator==(const PlannerState&) const = default;
};

int32_t GetDayWidth(const PlannerState& p);
int32_t GetWeekBarHeight(const PlannerState& p);
int32_t GetHeaderHeight(const PlannerState& p);
int32_t GetRowCount(const PlannerState& p);
Date GetFirstVisibleTime(const PlannerState& p);
int32_t GetVisibleRowCount(const PlannerState& p);
int32_t GetGridHeight(const PlannerState& p);
int64_t GetDaySpan(const PlannerState& p);
// The Sunday on or before the date (its time of day is kept).
Date GetWeekStart(Date d);
Date GetFirstVisibleDay(const PlannerState& p);
Date GetDateFromX(const PlannerState& p, double x);

// Left edge of the day columns and top of the first visible row.
int32_t ColumnsLeft(const PlannerState& p);
int32_t RowsTop(const PlannerState& p);
int64_t FirstVisibleRow(const PlannerState& p);
int64_t LastRowExclusive(const PlannerState& p);
int64_t VisibleRowsHeight(const PlannerState& p);
int64_t RowsToEndOfDay(const PlannerState& p);
// The last day column drawn (columns 0 to this one): the whole week.
int64_t LastDayColumn(const PlannerState& p);
// The week bar's maximum: the weeks from the one holding MinDate to the one holding MaxDate.
int32_t WeekBarMax(const PlannerState& p);

// Where an item's box goes, before the day's end cuts it.
struct ItemBox {
  int64_t left = 0;
  int64_t top = 0;
  int64_t width = 0;
  int64_t height = 0;
};

// The item's box in the visible week and rows, or false in `drawn` when the
// item is outside them (another week, or rows not shown).
struct ItemPlacement {
  bool drawn = false;
  ItemBox box;
};
ItemPlacement PlaceItem(const PlannerState& p, Date itemDate, Date itemStartTime, int32_t lengthMinutes);

// A category mark in the bars: the item's rows, clipped to the top of the rows.
struct MarkSpan {
  bool shown = false;
  int64_t top = 0;
  int64_t height = 0;
};
MarkSpan PlaceMark(const PlannerState& p, Date itemStartTime, int32_t lengthMinutes);

}  // namespace vantrel::planner
