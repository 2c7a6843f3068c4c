#pragma once
// Where an item's box and its category marks go, as plain functions of the
// grid state and the item's values. The drawing procedures paint from these
// results; the hit test reads back the corner they record on the item.

#include <cstdint>
#include <optional>

#include "vantrel/grid/grid_geometry.h"
#include "vantrel/grid/side_by_side_layout.h"

namespace vantrel::grid {

// An item's box as drawn: right = left + width, bottom = top + height.
struct ItemBox {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;

  bool operator==(const ItemBox&) const = default;
};

// Values of the item the layout reads.
struct ItemTimes {
  Date startTime = 0;  // time of day in whole minutes
  int32_t length = 1;  // minutes
};

// The layout values shared by all items of one pass, computed once per pass.
struct ItemPass {
  ColumnRange columns;
  int64_t firstRow = 0;
  int64_t lastRow = 0;
  int32_t headerHeight = 0;
  int32_t columnsLeft = 0;
  int64_t endHeight = 0;  // pixels from the top of the first visible row to the end of the day
  int64_t startMinutes = 0;  // StartTime in whole minutes from serial zero
  int64_t minDay = 0;        // MinDate in whole days from serial zero
};
ItemPass PrepareItemPass(const GridState& g);

// The row test: an item is drawn when its end or its start falls among the
// visible rows. One that starts above the view and ends below it passes
// neither test.
bool ItemRowsVisible(const ItemPass& pass, int64_t itemRow, int64_t itemEndRow);

// The day index of an item's date: the whole days between MinDate and it.
int64_t DayIndexInPass(const ItemPass& pass, Date itemDate);

// The row of an item, as ItemRow gives it, with the pass's start minutes.
int64_t ItemRowInPass(const GridState& g, const ItemPass& pass, Date itemStartTime);

// The box of an item in column `column` (day index or room number), or nothing
// when its column or rows are out of view. The part above the first visible row
// and the part after the end of the day are cut off; so is the part beyond the
// right edge of the surface.
std::optional<ItemBox> LayoutItemBox(const GridState& g, const ItemPass& pass, int64_t column,
                                     const ItemTimes& item);
// The same, for an item whose row (ItemRowInPass) is already known.
std::optional<ItemBox> LayoutItemBoxAtRow(const GridState& g, const ItemPass& pass, int64_t column, int64_t row,
                                          int32_t length);
// The same, for an item that takes only its lanes of the column (side by side).
std::optional<ItemBox> LayoutItemBoxInLane(const GridState& g, const ItemPass& pass, int64_t column, int64_t row,
                                           int32_t length, const LanePlace& place);

// An item's extent for the side-by-side layout: its rows from the first row of
// the day as the box would be drawn, uncut by the view.
ItemExtent ItemExtentAtRow(const GridState& g, int64_t row, int32_t length, int32_t order);

// A category mark: the rows of an item in a 5-pixel column of a category bar,
// cut at the header, not cut at the end of the day (the surface edge cuts it).
struct MarkSpan {
  int32_t top = 0;
  int32_t height = 0;

  bool operator==(const MarkSpan&) const = default;
};
std::optional<MarkSpan> LayoutMark(const GridState& g, const ItemPass& pass, const ItemTimes& item);
// The same, for an item whose row (ItemRowInPass) is already known.
std::optional<MarkSpan> LayoutMarkAtRow(const GridState& g, const ItemPass& pass, int64_t row, int32_t length);

// The bottom of the category columns of a bar: the end of the day, or the
// bottom of the surface when the day runs further. The main bar of the room
// grid is one row longer.
int64_t CategoryColumnsBottom(const GridState& g, bool extraRow);

}  // namespace vantrel::grid
