#pragma once
// The side-by-side layout of overlapping items, as plain functions of the
// items' vertical extents: items of one day or room column that overlap form a
// cluster; the cluster's width is split into lanes, each item takes the first
// lane free over its whole extent, and then widens to the right over every
// lane that stays free beside it. Nothing here knows about scrolling, so an
// item keeps its lane while the view moves.

#include <cstdint>
#include <span>
#include <vector>

#include "vantrel/grid/overlap_layout.h"

namespace vantrel::grid {

// One item of a column as the layout sees it: its extent in pixels from the
// first row of the day, bottom exclusive. `order` breaks ties between
// identical extents: the lower order takes the lane further left.
struct ItemExtent {
  int64_t top = 0;
  int64_t bottom = 0;
  int32_t order = 0;
};

// Where an item goes across its column: lanes [lane, lane + span) of the
// `lanes` its cluster needs.
struct LanePlace {
  int32_t lane = 0;
  int32_t span = 1;
  int32_t lanes = 1;

  bool operator==(const LanePlace&) const = default;
};

// The place of every extent, in the order given. An empty extent counts as
// one pixel high, so that it still gets a lane of its own.
std::vector<LanePlace> PlaceSideBySide(std::span<const ItemExtent> extents);

// An item with the column (day index or room number) it belongs to.
struct ColumnExtent {
  int64_t column = 0;
  ItemExtent extent;
};

// PlaceSideBySide for the items of each column separately, in the order given.
std::vector<LanePlace> PlaceSideBySideInColumns(std::span<const ColumnExtent> items);

// The horizontal part of a box: `left` from the start of the area.
struct LaneSlice {
  int64_t left = 0;
  int64_t width = 0;

  bool operator==(const LaneSlice&) const = default;
};

// The part of an area `areaWidth` pixels wide that the place covers. Boxes
// that end before the cluster's last lane leave a pixel free on their right,
// so that neighbours' outlines stay apart. With one lane it is the whole area.
LaneSlice SliceOfLane(int64_t areaWidth, const LanePlace& place);

}  // namespace vantrel::grid
