// Where a dragged item lands: the day or room and the time of a drop point,
// the room grid's limits and pull-back to the end of the day, the drop point
// above the pointer, and the edge zones that scroll.

#include <gtest/gtest.h>

#include "grid/pointer_fixture.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/drop_target.h"

namespace vantrel::grid::testing {
namespace {

class DropTargetTest : public PointerFixture {
 protected:
  const platform::Locale& Locale() const { return platform_.Locale(); }
  static int RoomRowY(int row) { return kRoomHeader + row * kRowHeight; }
};

TEST_F(DropTargetTest, ADayGridTakesTheColumnsDayAndTheRowsTime) {
  auto schedule = MakeMay();
  const GridState g = EngineOf(*schedule).State();
  struct Case {
    int x, y;
    Date date, time;
  };
  const Case cases[] = {
      {kPlainColumnsLeft, kDayHeader, DateSerial(2000, 5, 1), TimeSerial(8, 0, 0)},
      {kPlainColumnsLeft + 2 * kColumnWidth + 5, kDayHeader + 3 * kRowHeight + 2, DateSerial(2000, 5, 3),
       TimeSerial(9, 30, 0)},
      // The column and row change at their edges.
      {kPlainColumnsLeft + kColumnWidth - 1, kDayHeader + kRowHeight - 1, DateSerial(2000, 5, 1),
       TimeSerial(8, 0, 0)},
      {kPlainColumnsLeft + kColumnWidth, kDayHeader + kRowHeight, DateSerial(2000, 5, 2), TimeSerial(8, 30, 0)},
      // Above the first row by a whole row: the time before the day, taken as it is.
      {kPlainColumnsLeft, kDayHeader - kRowHeight, DateSerial(2000, 5, 1), TimeSerial(7, 30, 0)},
  };
  for (const Case& c : cases) {
    const DropTarget target = DropTargetAt(g, Locale(), 60, c.x, c.y);
    EXPECT_EQ(target.date, c.date) << c.x << "," << c.y;
    EXPECT_EQ(MinutesBetween(target.time, c.time), 0) << c.x << "," << c.y;
  }
}

TEST_F(DropTargetTest, ADayGridLimitsTheColumnToTheDaysItShows) {
  auto schedule = MakeMay();
  schedule->SetMinMaxDate(DateSerial(2000, 5, 1), DateSerial(2000, 5, 3));
  const GridState g = EngineOf(*schedule).State();
  struct Case {
    int x;
    Date date;
  };
  // The columns right of the last day are drawn empty; the room grid takes its
  // last room there, and this grid its last day.
  const Case cases[] = {
      {kPlainColumnsLeft + 2 * kColumnWidth + 1, DateSerial(2000, 5, 3)},
      {kPlainColumnsLeft + 3 * kColumnWidth, DateSerial(2000, 5, 3)},
      {kPlainColumnsLeft + 5 * kColumnWidth + 1, DateSerial(2000, 5, 3)},
      {-3 * kColumnWidth, DateSerial(2000, 5, 1)},
  };
  for (const Case& c : cases) {
    const DropTarget target = DropTargetAt(g, Locale(), 60, c.x, kDayHeader + kRowHeight);
    EXPECT_EQ(target.date, c.date) << c.x;
    EXPECT_EQ(MinutesBetween(target.time, TimeSerial(8, 30, 0)), 0) << c.x;
  }
}

TEST_F(DropTargetTest, ARoomGridLimitsTheRoomAndPullsTheTimeBackToEndWithTheDay) {
  auto rooms = MakeThreeRooms();
  const GridState g = EngineOf(*rooms).State();
  struct Case {
    int x, y, length;
    int64_t room;
    Date time;
  };
  const Case cases[] = {
      {kPlainColumnsLeft + 1, RoomRowY(0), 60, 1, TimeSerial(8, 0, 0)},
      {kPlainColumnsLeft + kColumnWidth + 1, RoomRowY(4), 60, 2, TimeSerial(10, 0, 0)},
      // Right of the last room: the last room; left of the first: the first.
      {kPlainColumnsLeft + 6 * kColumnWidth + 1, RoomRowY(0), 60, 3, TimeSerial(8, 0, 0)},
      {-3 * kColumnWidth, RoomRowY(0), 60, 1, TimeSerial(8, 0, 0)},
      // 90 minutes dropped 30 minutes before the day's end (18:00) end with it.
      {kPlainColumnsLeft + 1, RoomRowY(19), 90, 1, TimeSerial(16, 30, 0)},
      {kPlainColumnsLeft + 1, RoomRowY(18), 90, 1, TimeSerial(16, 30, 0)},
      // Ending exactly with the day is left alone.
      {kPlainColumnsLeft + 1, RoomRowY(17), 90, 1, TimeSerial(16, 30, 0)},
      {kPlainColumnsLeft + 1, RoomRowY(16), 90, 1, TimeSerial(16, 0, 0)},
  };
  for (const Case& c : cases) {
    const DropTarget target = DropTargetAt(g, Locale(), c.length, c.x, c.y);
    EXPECT_EQ(target.room, c.room) << c.x << "," << c.y;
    EXPECT_EQ(MinutesBetween(target.time, c.time), 0) << c.x << "," << c.y << " length " << c.length;
  }
}

TEST_F(DropTargetTest, TheDropPointIsSixteenPixelsAboveThePointer) {
  EXPECT_EQ(DropPointY(100), 84);
  auto schedule = MakeMay();
  const GridState g = EngineOf(*schedule).State();
  // Ten pixels below a row's top edge lands in the row above.
  const int pointerY = kDayHeader + 4 * kRowHeight + 10;
  const DropTarget target =
      DropTargetAt(g, Locale(), 60, kPlainColumnsLeft + 1, WholePixels(DropPointY(static_cast<float>(pointerY))));
  EXPECT_EQ(MinutesBetween(target.time, TimeSerial(9, 30, 0)), 0);
}

TEST_F(DropTargetTest, TheEdgeZonesReachTwentyFourPixelsIntoTheSurface) {
  auto schedule = MakeMay();
  const GridState g = EngineOf(*schedule).State();
  const float w = static_cast<float>(g.surfaceWidth);
  const float h = static_cast<float>(g.surfaceHeight);
  const float left = kPlainColumnsLeft;
  const float top = kDayHeader;
  struct Case {
    float x, y;
    EdgeZone zone;
  };
  const Case cases[] = {
      {0, 300, EdgeZone::Left},         {left + 23, 300, EdgeZone::Left},  {left + 24, 300, EdgeZone::None},
      {w - 23, 300, EdgeZone::Right},   {w, 300, EdgeZone::Right},         {w - 24, 300, EdgeZone::None},
      {w + 1, 300, EdgeZone::None},     {400, 1, EdgeZone::Up},            {400, top + 23, EdgeZone::Up},
      {400, top + 24, EdgeZone::None},  {400, 0, EdgeZone::None},          {400, h - 23, EdgeZone::Down},
      {400, h, EdgeZone::Down},         {400, h - 24, EdgeZone::None},     {400, h + 1, EdgeZone::None},
      // The sides win over the top and bottom.
      {0, 1, EdgeZone::Left},           {w, h, EdgeZone::Right},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EdgeZoneAt(g, c.x, c.y), c.zone) << c.x << "," << c.y;
}

}  // namespace
}  // namespace vantrel::grid::testing
