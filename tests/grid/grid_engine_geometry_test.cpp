// The geometry getters of a real control: the font's metrics, the header
// heights from the measured line, and the conversions of pointer positions.

#include <gtest/gtest.h>

#include "grid/grid_fixture.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::grid::testing {
namespace {

class GridEngineGeometryTest : public GridFixture {};

TEST_F(GridEngineGeometryTest, HeaderHeightsFollowTheMeasuredLine) {
  auto schedule = MakeSchedule();
  auto rooms = MakeRoomSchedule();
  EXPECT_EQ(EngineOf(*schedule).picScreen().TextHeight("A"), 13);
  EXPECT_EQ(EngineOf(*schedule).GetHeaderHeight(), kDayHeader);
  EXPECT_EQ(EngineOf(*rooms).GetHeaderHeight(), kRoomHeader);
  // A larger font: 12 points are 16 pixels, lines of 19.
  schedule->SetFont(std::make_shared<platform::Font>(kTestFace, 12));
  EXPECT_EQ(EngineOf(*schedule).GetHeaderHeight(), 2 * EngineOf(*schedule).picScreen().TextHeight("A") + 8);
  EXPECT_EQ(EngineOf(*schedule).ColumnWidth(), 120);
  EXPECT_EQ(schedule->RowHeight(), 24);
  EXPECT_EQ(EngineOf(*schedule).TimeMarginWidth(), 72);
}

TEST_F(GridEngineGeometryTest, RowHeightKeepsTheFontsMinimumAndTheFontResetsIt) {
  auto schedule = MakeSchedule();
  schedule->SetRowHeight(3);
  EXPECT_EQ(schedule->RowHeight(), 16);
  schedule->SetRowHeight(40);
  EXPECT_EQ(schedule->RowHeight(), 40);
  schedule->SetFont(TestFont());
  EXPECT_EQ(schedule->RowHeight(), 16);
}

TEST_F(GridEngineGeometryTest, TimeFromYIsTheRowsTimeOfDayInWholeMinutes) {
  auto schedule = MakeSchedule();
  GridEngine& engine = EngineOf(*schedule);
  schedule->SetStartTime(TimeSerial(20, 0, 0));
  schedule->SetDayLength(4);
  struct Case {
    double y;
    Date expected;
  };
  const Case cases[] = {
      {34, TimeSerial(20, 0, 0)},
      {49, TimeSerial(20, 0, 0)},
      {50, TimeSerial(20, 30, 0)},
      {34 + 9 * 16, TimeSerial(0, 30, 0)},  // past midnight: the time of day, no date part
      {2, TimeSerial(19, 0, 0)},            // above the grid: rows before the start
  };
  for (const Case& c : cases) EXPECT_NEAR(engine.GetTimeFromY(c.y), c.expected, 1e-9) << c.y;
}

TEST_F(GridEngineGeometryTest, DateAndRoomFromXFollowTheScrollPositions) {
  auto schedule = MakeSchedule();
  GridEngine& engine = EngineOf(*schedule);
  const int columnsLeft = ColumnsLeft(engine.State());
  engine.HScroll().SetValue(3);
  EXPECT_EQ(engine.GetDateFromX(columnsLeft), DateSerial(1998, 1, 4));
  EXPECT_EQ(engine.GetDateFromX(columnsLeft + kColumnWidth), DateSerial(1998, 1, 5));

  auto rooms = MakeRoomSchedule();
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}) rooms->Rooms()->Add(name);
  GridEngine& roomEngine = EngineOf(*rooms);
  roomEngine.HScroll().SetValue(2);
  const int roomsLeft = ColumnsLeft(roomEngine.State());
  EXPECT_EQ(roomEngine.GetFirstVisibleRoom(), 3);
  EXPECT_EQ(roomEngine.GetRoomFromX(roomsLeft + 1), 3);
  EXPECT_EQ(roomEngine.GetRoomFromX(roomsLeft + 10 * kColumnWidth), 13);  // beyond the rooms: callers check
  EXPECT_EQ(roomEngine.GetRoomCount(), 12);
}

}  // namespace
}  // namespace vantrel::grid::testing
