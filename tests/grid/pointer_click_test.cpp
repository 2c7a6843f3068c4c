// Presses and releases on the grid: the one click event they make, with its
// arguments, in order with MouseDown and MouseUp; the selection a press makes;
// the hold that would start a drag (Timer1, on the manual clock); and the
// double click.

#include <gtest/gtest.h>

#include "grid/pointer_fixture.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::grid::testing {
namespace {

using Log = PointerEventLog;

// The fixture supplies the schedules, the pointer positions in columns and rows, and the manual
// clock that drives Timer1.
class PointerClickTest : public PointerFixture {};

TEST_F(PointerClickTest, ALeftClickOnAnItemSelectsItAndClicksIt) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 1, 8, 0, 30);
  auto second = Add(*schedule, 1, 9, 0, 30);
  Log log(engine);
  // Row 2 of a day from 08:00 in half hours is 09:00, where the second item lies.
  const float x = InColumn(0), y = InRow(2);
  // A press on an item repaints it at once. The only filled box drawn during the press is that
  // item, in the highlight back colour.
  const auto boxes = FilledBoxesDuring(engine, [&] { engine.PointerDown(kLeft, 0, x, y); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].state.fillColor, schedule->HiliteBackColor());
  EXPECT_EQ(schedule->SelectedItem(), second);
  EXPECT_TRUE(engine.MouseIsDown());
  EXPECT_EQ(engine.DownX(), x);
  EXPECT_EQ(engine.DownY(), y);
  EXPECT_TRUE(engine.Timer1().Enabled());
  // The release is a few pixels away from the press but still on the same item, so it still counts
  // as a click on it. Releasing also stops the hold timer and ends the pressed state.
  engine.PointerUp(kLeft, 0, x + 3, y + 1);
  EXPECT_FALSE(engine.Timer1().Enabled());
  EXPECT_FALSE(engine.MouseIsDown());
  // The item click carries only the item's index and sits between MouseDown and MouseUp. Buttons
  // are logged as 1 for left and 2 for right.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{Log::Line("MouseDown", 1, 0, x, y),
                                                   Log::Line("ScheduleItemClick", 2),
                                                   Log::Line("MouseUp", 1, 0, x + 3, y + 1)}));
}

TEST_F(PointerClickTest, ARightClickOnAnItemNeitherSelectsNorClicksIt) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 1, 9, 0, 30);
  Log log(engine);
  // The right button neither selects the item nor raises ScheduleItemClick. The host still hears
  // MouseDown and MouseUp.
  Click(engine, kRight, InColumn(0), InRow(2));
  EXPECT_EQ(schedule->SelectedItem(), nullptr);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{Log::Line("MouseDown", 2, 0, InColumn(0), InRow(2)),
                                                   Log::Line("MouseUp", 2, 0, InColumn(0), InRow(2))}));
}

TEST_F(PointerClickTest, FromOneItemToAnotherIsABackgroundClick) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 1, 9, 0, 30);
  Add(*schedule, 2, 9, 0, 30);
  Log log(engine);
  engine.PointerDown(kLeft, 0, InColumn(0), InRow(2));
  // The release lands on a different item from the press. That gives no item click but a
  // background click at the release position.
  engine.PointerUp(kLeft, 0, InColumn(1), InRow(2));
  EXPECT_EQ(log.Take(), (std::vector<std::string>{Log::Line("MouseDown", 1, 0, InColumn(0), InRow(2)),
                                                  Log::Line("BackGroundClick", 1, 0, InColumn(1), InRow(2)),
                                                  Log::Line("MouseUp", 1, 0, InColumn(1), InRow(2))}));
  // Any button clicks the empty grid.
  Click(engine, kRight, InColumn(4), InRow(9), kCtrl);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{Log::Line("MouseDown", 2, 2, InColumn(4), InRow(9)),
                                                  Log::Line("BackGroundClick", 2, 2, InColumn(4), InRow(9)),
                                                  Log::Line("MouseUp", 2, 2, InColumn(4), InRow(9))}));
}

TEST_F(PointerClickTest, OfOverlappingItemsTheLowerIndexIsClickedAndDoubleClicked) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  // Item 1 covers 09:30 to 10:30 and item 2 covers 09:00 to 10:00. Row 3, at 09:30, lies inside
  // both items.
  Add(*schedule, 1, 9, 30, 60);
  Add(*schedule, 1, 9, 0, 60);  // its lower half lies under item 1
  Log log(engine);
  const float x = InColumn(0), y = InRow(3);
  engine.PointerMove(0, 0, x, y);
  Click(engine, kLeft, x, y);
  engine.PointerDoubleClick();
  // After DblClick, the second release raises another ScheduleItemClick for the same item but no
  // MouseUp.
  engine.PointerUp(kLeft, 0, x, y);  // the second release follows the double click
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{Log::Line("MouseMove", 0, 0, x, y), Log::Line("MouseDown", 1, 0, x, y),
                                      Log::Line("ScheduleItemClick", 1), Log::Line("MouseUp", 1, 0, x, y),
                                      Log::Line("DblClick", 1), Log::Line("ScheduleItemClick", 1)}));
}

TEST_F(PointerClickTest, ADoubleClickOnEmptyGridReportsNoItem) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 1, 9, 0, 30);
  Log log(engine);
  // The double click takes the item under the last pointer move. Moving on to an empty column
  // leaves index 0 to be reported.
  engine.PointerMove(0, 0, InColumn(0), InRow(2));
  engine.PointerMove(0, 0, InColumn(3), InRow(2));
  engine.PointerDoubleClick();
  EXPECT_EQ(log.Lines().back(), Log::Line("DblClick", 0));
}

TEST_F(PointerClickTest, ADayHeaderClickReportsTheDayOfItsColumn) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  // Scrolled three days, column 0 shows May 4. A press at y 5 lies in the header, above the rows.
  engine.HScroll().SetValue(3);
  Log log(engine);
  Click(engine, kRight, InColumn(0), 5, kCtrl);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{Log::Line("MouseDown", 2, 2, InColumn(0), 5),
                                                  Log::Line("DayHeaderClick", DateSerial(2000, 5, 4), 2, 2,
                                                            InColumn(0), 5),
                                                  Log::Line("MouseUp", 2, 2, InColumn(0), 5)}));
  // Pressed on one header and released on the next: no click.
  engine.PointerDown(kLeft, 0, InColumn(0), 5);
  engine.PointerUp(kLeft, 0, InColumn(1), 5);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{Log::Line("MouseDown", 1, 0, InColumn(0), 5),
                                                  Log::Line("MouseUp", 1, 0, InColumn(1), 5)}));
}

TEST_F(PointerClickTest, ARoomHeaderClickReportsTheRoomAndItsName) {
  // Without the category bar, the room columns start right after the time margin.
  auto rooms = Make<RoomSchedule>(0);
  rooms->SetCategoryBar(false);
  for (const char* name : {"North", "South", "East", "West", "Attic", "Cellar", "Hall", "Porch", "Yard", "Roof",
                           "Shed"})
    rooms->Rooms()->Add(name);
  rooms->Resize(800, 600);
  GridEngine& engine = EngineOf(*rooms);
  engine.HScroll().SetValue(2);
  Log log(engine);
  // Scrolled by 2, column 0 shows the third room, East. Room numbers count from 1 and the name is
  // reported with them.
  Click(engine, kLeft, InColumn(0), 5);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{Log::Line("MouseDown", 1, 0, InColumn(0), 5),
                                                  Log::Line("RoomHeaderClick", 3, "East", 1, 0, InColumn(0), 5),
                                                  Log::Line("MouseUp", 1, 0, InColumn(0), 5)}));
  // Nine columns show rooms 3 to 11; scrolled one further, the last column has no room.
  Click(engine, kLeft, ColumnX(8) + 1, 5);
  EXPECT_EQ(log.Take()[1], Log::Line("RoomHeaderClick", 11, "Shed", 1, 0, ColumnX(8) + 1, 5));
  engine.HScroll().SetValue(3);
  // At scroll 3, column 8 would be room 12 of 11, so no header click is raised.
  Click(engine, kLeft, ColumnX(8) + 1, 5);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{Log::Line("MouseDown", 1, 0, ColumnX(8) + 1, 5),
                                                  Log::Line("MouseUp", 1, 0, ColumnX(8) + 1, 5)}));
}

TEST_F(PointerClickTest, TheTimeMarginClicksOnlyWhenPressAndReleaseAreBothInIt) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Log log(engine);
  // At x 10 and y 100 the point lies in the time margin, below the headers.
  Click(engine, kLeft, 10, 100);
  EXPECT_EQ(log.Take()[1], Log::Line("TimeMarginClick", 1, 0, 10, 100));
  engine.PointerDown(kLeft, 0, 10, 100);
  // Releasing outside the margin cancels its click. Pressing at y 10, above the margin, clicks
  // nothing.
  engine.PointerUp(kLeft, 0, InColumn(2), 100);
  EXPECT_EQ(log.Take().size(), 2u);  // MouseDown and MouseUp only
  Click(engine, kLeft, 10, 10);       // above the margin, beside the headers
  EXPECT_EQ(log.Take().size(), 2u);
}

TEST_F(PointerClickTest, TheCategoryBarsClickBelowAndAboveTheHeaderLine) {
  auto schedule = Make<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  const float inBars = kMarginWidth + 3;
  Log log(engine);
  // The category bars start at the margin's right edge. Below the header line they raise
  // CategoryClick, and above it CategoryHeaderClick, with any button.
  Click(engine, kLeft, inBars, 200);
  EXPECT_EQ(log.Take()[1], "CategoryClick");
  Click(engine, kRight, inBars, 10);
  EXPECT_EQ(log.Take()[1], "CategoryHeaderClick");
  // A press in the bars' header that ends below it matches neither area, so only MouseDown and
  // MouseUp are heard.
  engine.PointerDown(kLeft, 0, inBars, 10);
  engine.PointerUp(kLeft, 0, inBars, 200);
  EXPECT_EQ(log.Take().size(), 2u);
  // Without the bars only the columns' left edge is left of them.
  schedule->SetCategoryBar(false);
  // With the bars off, x equal to the margin width is the column's left edge. It still counts as
  // the category area.
  Click(engine, kLeft, kMarginWidth, 200);
  EXPECT_EQ(log.Take()[1], "CategoryClick");
}

TEST_F(PointerClickTest, APressHeldOnAnItemWaitsTheHoldOnlyWhenItMayMove) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  auto& clock = platform_.Clock();
  Add(*schedule, 1, 9, 0, 30);
  int holds = 0;
  auto counting = engine.Timer1().Tick.Connect([&] { ++holds; });

  engine.PointerDown(kLeft, 0, InColumn(0), InRow(2));
  // The hold fires after exactly 200 ms of holding still. At 199 ms the timer is still waiting.
  clock.AdvanceMilliseconds(199);
  EXPECT_TRUE(engine.Timer1().Enabled());
  clock.AdvanceMilliseconds(1);  // held 200 ms without moving
  EXPECT_EQ(holds, 1);
  // The hold timer stops itself after one tick, so it never ticks again during the same press.
  EXPECT_FALSE(engine.Timer1().Enabled());
  engine.PointerUp(kLeft, 0, InColumn(0), InRow(2));

  // A click shorter than the hold never reaches it.
  engine.PointerDown(kLeft, 0, InColumn(0), InRow(2));
  clock.AdvanceMilliseconds(150);
  // Releasing at 150 ms stops the timer, so the extra 500 ms adds no tick.
  engine.PointerUp(kLeft, 0, InColumn(0), InRow(2));
  clock.AdvanceMilliseconds(500);
  EXPECT_EQ(holds, 1);

  // Not movable: selected, but no hold.
  schedule->SetAllowMove(false);
  engine.PointerMove(0, 0, InColumn(3), InRow(2));
  ASSERT_EQ(schedule->SelectedItem(), nullptr);
  engine.PointerDown(kLeft, 0, InColumn(0), InRow(2));
  // With moving turned off, the press still selects item 1 but starts no hold.
  EXPECT_EQ(schedule->SelectedItem(), schedule->ScheduleItems()->Item(Variant(1)));
  EXPECT_FALSE(engine.Timer1().Enabled());
}

TEST_F(PointerClickTest, CtrlWithTheLeftButtonIsForAddingAndSelectsNothing) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 1, 9, 0, 30);
  Log log(engine);
  // With AllowAdd on, Ctrl and the left button start an add. No item is selected, no hold starts
  // and only MouseDown is raised.
  engine.PointerDown(kLeft, kCtrl, InColumn(0), InRow(2));
  EXPECT_EQ(schedule->SelectedItem(), nullptr);
  EXPECT_FALSE(engine.Timer1().Enabled());
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{Log::Line("MouseDown", 1, 2, InColumn(0), InRow(2))}));
  engine.PointerUp(kLeft, kCtrl, InColumn(0), InRow(2));
  // Without AllowAdd the same press selects.
  schedule->SetAllowAdd(false);
  engine.PointerDown(kLeft, kCtrl, InColumn(0), InRow(2));
  EXPECT_EQ(schedule->SelectedItem(), schedule->ScheduleItems()->Item(Variant(1)));
}

TEST_F(PointerClickTest, WithoutACategoryListThePointerFindsNothingOverTheBarsAndRaisesNoError) {
  auto schedule = Make<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  schedule->SetCategories(nullptr);
  Log log(engine);
  const float inBars = kMarginWidth + 3;
  // With the category list removed, moving and clicking over the bars throw nothing and raise no
  // category click.
  EXPECT_NO_THROW(engine.PointerMove(0, 0, inBars, 200));
  EXPECT_NO_THROW(Click(engine, kLeft, inBars, 200));
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{Log::Line("MouseMove", 0, 0, inBars, 200),
                                                   Log::Line("MouseDown", 1, 0, inBars, 200),
                                                   Log::Line("MouseUp", 1, 0, inBars, 200)}));
}

TEST_F(PointerClickTest, AHostThatDestroysTheControlInAClickHandlerEndsTheRelease) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 1, 9, 0, 30);
  bool mouseUp = false;
  // The item click handler destroys the control. The release must then stop without raising
  // MouseUp.
  auto click = schedule->ScheduleItemClick.Connect([&](int32_t) { schedule.reset(); });
  auto up = engine.MouseUp.Connect([&](int16_t&, int16_t&, float&, float&) { mouseUp = true; });
  Click(engine, kLeft, InColumn(0), InRow(2));
  EXPECT_EQ(schedule, nullptr);
  EXPECT_FALSE(mouseUp);
}

}  // namespace
}  // namespace vantrel::grid::testing
