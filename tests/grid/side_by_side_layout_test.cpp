// The side-by-side layout as plain functions: which lane each item of a column
// takes, how far it widens, and the pixels of a lane.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantrel/grid/side_by_side_layout.h"

namespace vantrel::grid {
namespace {

struct LayoutCase {
  std::string name;
  std::vector<ItemExtent> extents;  // order = position in the collection
  std::vector<LanePlace> expected;  // lane, span, lanes
};

std::vector<LayoutCase> LayoutCases() {
  return {
      {"one item", {{0, 32, 1}}, {{0, 1, 1}}},
      {"touching items do not overlap", {{0, 32, 1}, {32, 64, 2}}, {{0, 1, 1}, {0, 1, 1}}},
      // A starts, B overlaps it, C starts when A ends: C takes A's lane back.
      {"chain of three", {{0, 32, 1}, {16, 48, 2}, {32, 64, 3}}, {{0, 1, 2}, {1, 1, 2}, {0, 1, 2}}},
      // The chain runs on through D; E after a gap is a cluster of its own at full width.
      {"chain then a free item",
       {{0, 32, 1}, {16, 48, 2}, {32, 64, 3}, {48, 80, 4}, {96, 112, 5}},
       {{0, 1, 2}, {1, 1, 2}, {0, 1, 2}, {1, 1, 2}, {0, 1, 1}}},
      // Three short items inside a long one: the first short one widens over
      // the lane the third one leaves free beside it.
      {"nested",
       {{0, 128, 1}, {16, 32, 2}, {48, 64, 3}, {56, 80, 4}},
       {{0, 1, 3}, {1, 2, 3}, {1, 1, 3}, {2, 1, 3}}},
      {"identical spans keep collection order",
       {{16, 48, 3}, {16, 48, 1}, {16, 48, 2}},
       {{2, 1, 3}, {0, 1, 3}, {1, 1, 3}}},
      // 09:00 to 12:00 and 10:00 to 10:15 in 30-minute rows of 16 pixels.
      {"15 minutes inside three hours", {{32, 128, 1}, {64, 72, 2}}, {{0, 1, 2}, {1, 1, 2}}},
      // Of two starting together the longer goes left, whatever its index.
      {"longer first at one start", {{0, 16, 1}, {0, 48, 2}}, {{1, 1, 2}, {0, 1, 2}}},
      // The second lane frees up first and takes the later item.
      {"a freed lane is taken again", {{0, 32, 1}, {0, 64, 2}, {48, 96, 3}}, {{1, 1, 2}, {0, 1, 2}, {1, 1, 2}}},
      {"an item after the cluster ends has the whole width",
       {{0, 64, 1}, {16, 32, 2}, {64, 96, 3}},
       {{0, 1, 2}, {1, 1, 2}, {0, 1, 1}}},
      // An empty extent still has a place and overlaps what covers its top.
      {"empty extent", {{0, 32, 1}, {16, 16, 2}}, {{0, 1, 2}, {1, 1, 2}}},
  };
}

TEST(SideBySideLayout, PlacesItemsInLanesAndWidensThemOverFreeLanes) {
  for (const LayoutCase& c : LayoutCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceSideBySide(c.extents), c.expected);
  }
}

TEST(SideBySideLayout, EveryPlaceIsFreeOfOverlapsWithinItsCluster) {
  // A busy, irregular column: no two overlapping items may share a lane.
  std::vector<ItemExtent> extents;
  for (int32_t i = 0; i < 60; ++i) {
    const int64_t top = (i * 37) % 400;
    extents.push_back({top, top + 8 + (i * 13) % 90, i + 1});
  }
  const std::vector<LanePlace> places = PlaceSideBySide(extents);
  for (size_t a = 0; a < extents.size(); ++a) {
    EXPECT_GE(places[a].lane, 0);
    EXPECT_LE(places[a].lane + places[a].span, places[a].lanes);
    for (size_t b = a + 1; b < extents.size(); ++b) {
      const bool overlap = extents[a].top < extents[b].bottom && extents[b].top < extents[a].bottom;
      if (!overlap) continue;
      EXPECT_EQ(places[a].lanes, places[b].lanes) << a << " and " << b << " share a cluster";
      const bool apart = places[a].lane + places[a].span <= places[b].lane ||
                         places[b].lane + places[b].span <= places[a].lane;
      EXPECT_TRUE(apart) << a << " and " << b << " overlap in time and across";
    }
  }
}

TEST(SideBySideLayout, ColumnsAreLaidOutApart) {
  const std::vector<ColumnExtent> items = {
      {3, {0, 32, 1}}, {5, {0, 32, 2}}, {3, {16, 48, 3}}, {5, {64, 80, 4}}};
  EXPECT_EQ(PlaceSideBySideInColumns(items),
            (std::vector<LanePlace>{{0, 1, 2}, {0, 1, 1}, {1, 1, 2}, {0, 1, 1}}));
}

TEST(SideBySideLayout, LaneSlicesSplitTheAreaAndKeepAPixelBetweenNeighbours) {
  struct SliceCase {
    int64_t width;
    LanePlace place;
    LaneSlice expected;
  };
  const SliceCase cases[] = {
      {78, {0, 1, 1}, {0, 78}},   // the classic box
      {78, {0, 1, 2}, {0, 38}},   // 39 less the gap
      {78, {1, 1, 2}, {39, 39}},  // the last lane runs to the end
      {78, {0, 2, 3}, {0, 51}},   // two of three lanes: to 52, less the gap
      {78, {1, 2, 3}, {26, 52}},
      {78, {0, 1, 100}, {0, 0}},  // more lanes than pixels: nothing left
  };
  for (const SliceCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.place.lane) + "/" + std::to_string(c.place.lanes));
    EXPECT_EQ(SliceOfLane(c.width, c.place), c.expected);
  }
}

}  // namespace
}  // namespace vantrel::grid
