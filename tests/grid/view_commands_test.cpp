// Bringing a day, a time, a room or an item into view.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "grid/pointer_fixture.h"
#include "support/error_expectations.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::grid::testing {
namespace {

using vantrel::testing::ExpectError;

class ViewCommandsTest : public PointerFixture {
 protected:
  // Twelve rooms, more than the grid shows at once.
  std::unique_ptr<RoomSchedule> MakeTwelveRooms() {
    auto rooms = MakeThreeRooms();
    for (int room = 4; room <= 12; ++room) rooms->Rooms()->Add("Room " + std::to_string(room));
    rooms->Resize(kSmallWidth, kSmallHeight);
    return rooms;
  }
  // A day grid of May 2000 too small to show the whole day.
  std::unique_ptr<Schedule> MakeSmallMay() {
    auto schedule = MakeMay();
    schedule->Resize(kSmallWidth, kSmallHeight);
    return schedule;
  }

  static constexpr int kSmallWidth = 400;
  static constexpr int kSmallHeight = 250;
};

TEST_F(ViewCommandsTest, ShowDayScrollsToTheDayOrToTheLastPageAndRefusesDaysOutsideTheRange) {
  auto schedule = MakeSmallMay();
  platform::ScrollBar& bar = EngineOf(*schedule).HScroll();
  ASSERT_GT(bar.Max(), 3);

  EXPECT_TRUE(schedule->ShowDay(DateSerial(2000, 5, 4)));
  EXPECT_EQ(bar.Value(), 3);
  EXPECT_TRUE(schedule->ShowDay(DateSerial(2000, 5, 31)));
  EXPECT_EQ(bar.Value(), bar.Max());

  bar.SetValue(2);
  EXPECT_FALSE(schedule->ShowDay(DateSerial(2000, 4, 30)));
  // A time of day on the last day lies beyond the range.
  EXPECT_FALSE(schedule->ShowDay(DateSerial(2000, 5, 31) + TimeSerial(9, 0, 0)));
  EXPECT_EQ(bar.Value(), 2);
}

TEST_F(ViewCommandsTest, ShowTimeScrollsToTheRowAndTheStartOfTheDayIsAssignedAgain) {
  auto schedule = MakeSmallMay();
  GridEngine& engine = EngineOf(*schedule);
  platform::ScrollBar& bar = engine.VScroll();
  ASSERT_GT(bar.Max(), 4);

  EXPECT_TRUE(schedule->ShowTime(TimeSerial(10, 0, 0)));
  EXPECT_EQ(bar.Value(), 4);

  const Date dayEnd = AddMinutes(schedule->StartTime(), engine.GetRowCount() * schedule->ScheduleIncrement());
  EXPECT_TRUE(schedule->ShowTime(dayEnd));
  EXPECT_EQ(bar.Value(), bar.Max());

  Screen(engine).ClearLog();
  EXPECT_TRUE(schedule->ShowTime(TimeSerial(8, 0, 0)));
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_GE(RepaintCount(engine), 1u);

  bar.SetValue(3);
  EXPECT_FALSE(schedule->ShowTime(TimeSerial(7, 30, 0)));
  // A value with a date part is not a time of the displayed day.
  EXPECT_FALSE(schedule->ShowTime(DateSerial(2000, 5, 2) + TimeSerial(10, 0, 0)));
  EXPECT_EQ(bar.Value(), 3);
}

TEST_F(ViewCommandsTest, ShowRoomTakesAPositionAsNumberOrTextOrARoomName) {
  auto rooms = MakeTwelveRooms();
  platform::ScrollBar& bar = EngineOf(*rooms).HScroll();
  ASSERT_GT(bar.Max(), 2);
  struct Case {
    Variant room;
    bool shown;
    int value;
  };
  const Case cases[] = {
      {Variant(2), true, 1},  {Variant("2"), true, 1},      {Variant("East"), true, 2},
      {Variant(12), true, bar.Max()}, {Variant("Nowhere"), false, 2}, {Variant(13), false, 2},
      {Variant(0), false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room.AsText());
    bar.SetValue(2);
    EXPECT_EQ(rooms->ShowRoom(c.room), c.shown);
    EXPECT_EQ(bar.Value(), c.value);
  }
  EXPECT_TRUE(ErrorTexts().empty());
}

TEST_F(ViewCommandsTest, ShowRoomReportsItsFailuresAndAnswersFalse) {
  auto rooms = MakeThreeRooms();
  // Too large for a whole number: the conversion overflows.
  EXPECT_FALSE(rooms->ShowRoom(Variant(1e12)));
  ASSERT_EQ(ErrorTexts().size(), 1u);
  EXPECT_NE(ErrorTexts()[0].find("Proc: ShowRoom"), std::string::npos);
}

TEST_F(ViewCommandsTest, ShowItemBringsTheItemsDayOrRoomAndTimeIntoView) {
  auto schedule = MakeSmallMay();
  Add(*schedule, 6, 10, 0, 30);
  auto rooms = MakeTwelveRooms();
  rooms->ScheduleItems()->Add("", DateSerial(2000, 5, 1), TimeSerial(10, 0, 0), 30, "Late", Variant(), "Room 5");

  EXPECT_TRUE(schedule->ShowItem(1));
  EXPECT_EQ(EngineOf(*schedule).HScroll().Value(), 5);
  EXPECT_EQ(EngineOf(*schedule).VScroll().Value(), 4);
  EXPECT_TRUE(rooms->ShowItem(1));
  EXPECT_EQ(EngineOf(*rooms).HScroll().Value(), 4);
  EXPECT_EQ(EngineOf(*rooms).VScroll().Value(), 4);

  EXPECT_FALSE(schedule->ShowItem(2));
  EXPECT_FALSE(schedule->ShowItem(-1));
  // Position 0 passes the range test and fails when the item is read.
  ExpectError(9, [&] { schedule->ShowItem(0); });
}

}  // namespace
}  // namespace vantrel::grid::testing
