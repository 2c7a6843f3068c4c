// Moving an item by drag and drop on the headless platform: the held press
// asks for the drag, the reports show the tip and scroll at the edges, and the
// drop asks its questions and writes the item.

#include <gtest/gtest.h>

#include "grid/pointer_fixture.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/drop_target.h"

namespace vantrel::grid::testing {
namespace {

constexpr int16_t kOver = 2;
constexpr int kHoldMilliseconds = 200;
// The exact body the first box must show when the move collides with another item; its two lines
// are joined by CRLF.
constexpr const char* kConflictText =
    "Moving the selected item will cause it to conflict with one or more other scheduled items.\r\n"
    "Do you wish to continue?";

// Drag tests on top of PointerFixture. HoldOn starts a drag from an item's cell, DropAt finishes
// it, and Answer queues the message-box replies in advance. Captions then reads back which
// questions were asked, in order.
class DragMoveTest : public PointerFixture {
 protected:
  // The pointer that puts the drop point a little inside a column and row.
  static float PointerX(int column) { return InColumn(column); }
  // Adding kDropPointAbove moves the pointer by the fixture's drop-point offset, so the resulting
  // drop point lands inside the intended row.
  static float PointerY(int row) { return InRow(row) + kDropPointAbove; }

  // Presses on the point and holds until the drag starts; true when it did.
  bool HoldOn(GridEngine& engine, float x, float y) {
    // The handler only counts requests; the local Connection keeps it attached for the length of
    // the hold.
    int requests = 0;
    const Connection watch = engine.GridDragRequested.Connect([&] { ++requests; });
    engine.PointerDown(kLeft, 0, x, y);
    // The headless clock is advanced by exactly the hold time. The first test shows that one
    // millisecond less is not enough.
    platform_.Clock().AdvanceMilliseconds(kHoldMilliseconds);
    // Comparing with one rather than with zero makes a duplicate request fail as well.
    return requests == 1;
  }
  static void DropAt(GridEngine& engine, float x, float y) {
    // A position report always precedes the drop, and both name the engine's own surface as the
    // source. A drop from any other source is ignored (see
    // DragsAndDropsFromAnotherSourceAreIgnored).
    engine.DragOver(&engine.picScreenWindow(), x, y, kOver);
    engine.DragDrop(&engine.picScreenWindow(), x, y);
  }
  void Answer(std::initializer_list<MsgResult> answers) {
    // The answers are consumed in order, one per message box. A case that asks two questions
    // therefore needs two answers queued before the drop.
    for (MsgResult answer : answers) platform_.MessageBoxes().QueueAnswer(answer);
  }
  std::vector<std::string> Captions() const {
    // The caption of every box shown so far, in order, so that a test can compare the whole
    // sequence of questions at once.
    std::vector<std::string> captions;
    for (const auto& box : Boxes()) captions.push_back(box.caption);
    return captions;
  }
  // The room grid has kRoomHeader above its first row instead of the day header. The +4 places the
  // point inside the row before the drop offset is added.
  static float RoomRowY(int row) { return static_cast<float>(kRoomHeader + row * kRowHeight + 4) + kDropPointAbove; }
};

TEST_F(DragMoveTest, TheDragStartsAfterTheHoldOnlyWhenMovingIsAllowed) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 2, 9, 0, 60);
  int requests = 0;
  const Connection watch = engine.GridDragRequested.Connect([&] { ++requests; });
  engine.PointerDown(kLeft, 0, InColumn(1), InRow(2));
  // One millisecond short of the hold, so no request may have been made yet.
  platform_.Clock().AdvanceMilliseconds(kHoldMilliseconds - 1);
  EXPECT_EQ(requests, 0);
  platform_.Clock().AdvanceMilliseconds(1);
  EXPECT_EQ(requests, 1);
  // Holding on for another full period must not request a second drag.
  platform_.Clock().AdvanceMilliseconds(kHoldMilliseconds);
  EXPECT_EQ(requests, 1) << "one drag per press";
  engine.PointerUp(kLeft, 0, InColumn(1), InRow(2));

  // With moving switched off, the same press and hold ask for nothing, so the count stays at one.
  schedule->SetAllowMove(false);
  engine.PointerDown(kLeft, 0, InColumn(1), InRow(2));
  platform_.Clock().AdvanceMilliseconds(kHoldMilliseconds);
  EXPECT_EQ(requests, 1);
}

TEST_F(DragMoveTest, AnsweringYesMovesTheItemAfterTheExactQuestion) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  // Day 2 at 9:00 sits in column 1, row 2. The drop at column 3, row 5 is three rows, or 90
  // minutes, further down, which gives 10:30 on May 4.
  const auto item = Add(*schedule, 2, 9, 0, 60);
  // Clearing the flag first proves that it was the drop that set it.
  item->SetDirty(false);
  ASSERT_TRUE(HoldOn(engine, InColumn(1), InRow(2)));
  Answer({MsgResult::Yes});
  // The repaint count is taken before the drop, so the later comparison covers only what the drop
  // itself repainted.
  const size_t repaints = RepaintCount(engine);
  DropAt(engine, PointerX(3), PointerY(5));

  ASSERT_EQ(Boxes().size(), 1u);
  const MessageBoxRequest& box = Boxes()[0];
  EXPECT_EQ(box.caption, "Move?");
  EXPECT_EQ(box.text,
            "Do you wish to move the scheduled item from \r\n\r\nDate: 5/2/2000\r\nTime: 9:00 AM\r\n\r\n"
            "Date: 5/4/2000\r\nTime: 10:30 AM");
  EXPECT_EQ(box.icon, MsgIcon::Question);
  EXPECT_EQ(box.buttons, MsgButtons::YesNo);
  EXPECT_EQ(box.defaultButton, 1);
  EXPECT_EQ(item->ItemDate(), DateSerial(2000, 5, 4));
  EXPECT_EQ(MinutesBetween(item->StartTime(), TimeSerial(10, 30, 0)), 0);
  EXPECT_TRUE(item->Dirty());
  EXPECT_FALSE(engine.MouseIsDown());
  EXPECT_GT(RepaintCount(engine), repaints);
}

TEST_F(DragMoveTest, AnsweringNoLeavesTheItemAndRepaints) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  const auto item = Add(*schedule, 2, 9, 0, 60);
  ASSERT_TRUE(HoldOn(engine, InColumn(1), InRow(2)));
  Answer({MsgResult::No});
  // Clearing the surface log makes the count below the drop's own repaints. A refused move still
  // repaints exactly once.
  Screen(engine).ClearLog();
  DropAt(engine, PointerX(3), PointerY(5));
  EXPECT_EQ(Captions(), std::vector<std::string>{"Move?"});
  EXPECT_EQ(item->ItemDate(), DateSerial(2000, 5, 2));
  EXPECT_EQ(MinutesBetween(item->StartTime(), TimeSerial(9, 0, 0)), 0);
  EXPECT_FALSE(engine.MouseIsDown());
  EXPECT_EQ(RepaintCount(engine), 1u);
}

TEST_F(DragMoveTest, DroppingOnItsOwnCellAsksNothingAndChangesNothing) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  const auto item = Add(*schedule, 2, 9, 0, 60);
  item->SetDirty(false);
  ASSERT_TRUE(HoldOn(engine, InColumn(1), InRow(2)));
  Screen(engine).ClearLog();
  // Dropping back on the cell the item already occupies: no question is asked, the dirty flag
  // stays clear, and nothing is repainted.
  DropAt(engine, PointerX(1), PointerY(2));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(item->Dirty());
  EXPECT_TRUE(engine.MouseIsDown()) << "the next move without a button repaints";
  EXPECT_EQ(RepaintCount(engine), 0u);
}

TEST_F(DragMoveTest, TheConflictQuestionComesFirstAndEachAnswerDoesWhatItSays) {
  struct Case {
    bool conflictWarn;
    std::vector<MsgResult> answers;
    std::vector<std::string> captions;
    bool moved;
  };
  // Each case gives the conflict setting, the queued answers, the captions expected, and whether
  // the date changes. A No to the conflict question ends the drop before the move question is
  // asked.
  const Case cases[] = {
      {true, {MsgResult::No}, {"Continue?"}, false},
      {true, {MsgResult::Yes, MsgResult::No}, {"Continue?", "Move?"}, false},
      {true, {MsgResult::Yes, MsgResult::Yes}, {"Continue?", "Move?"}, true},
      {false, {MsgResult::Yes}, {"Move?"}, true},
  };
  for (const Case& c : cases) {
    auto schedule = MakeMay();
    GridEngine& engine = EngineOf(*schedule);
    schedule->SetConflictWarn(c.conflictWarn);
    const auto item = Add(*schedule, 2, 9, 0, 60);
    // This item runs from 10:00 to 11:00 on day 4. It overlaps the 10:30 start that the drop gives
    // the moved item.
    Add(*schedule, 4, 10, 0, 60, "Other");
    // The cases share one platform, so the box log is cleared each time; otherwise earlier
    // captions would pile up.
    platform_.MessageBoxes().ClearLog();
    ASSERT_TRUE(HoldOn(engine, InColumn(1), InRow(2)));
    for (MsgResult answer : c.answers) platform_.MessageBoxes().QueueAnswer(answer);
    DropAt(engine, PointerX(3), PointerY(5));
    EXPECT_EQ(Captions(), c.captions);
    // Only the cases that start with the conflict question check that box's details.
    if (c.captions.front() == "Continue?") {
      EXPECT_EQ(Boxes()[0].text, kConflictText);
      EXPECT_EQ(Boxes()[0].icon, MsgIcon::Question);
      EXPECT_EQ(Boxes()[0].buttons, MsgButtons::YesNo);
      EXPECT_EQ(Boxes()[0].defaultButton, 1);
    }
    EXPECT_EQ(item->ItemDate(), c.moved ? DateSerial(2000, 5, 4) : DateSerial(2000, 5, 2));
    EXPECT_FALSE(engine.MouseIsDown());
  }
}

TEST_F(DragMoveTest, AMoveIntoTheFirstConflictMakesConflictsReportIt) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  // With warnings off only the move question is asked, yet the collision still appears in
  // Conflicts. There it names both items, indices 1 and 2.
  schedule->SetConflictWarn(false);
  Add(*schedule, 2, 9, 0, 60);
  Add(*schedule, 4, 10, 0, 60, "Other");
  ASSERT_EQ(schedule->Conflicts()->Count(), 0);
  ASSERT_TRUE(HoldOn(engine, InColumn(1), InRow(2)));
  Answer({MsgResult::Yes});
  DropAt(engine, PointerX(3), PointerY(5));
  EXPECT_TRUE(schedule->Conflicts()->Exists(1));
  EXPECT_TRUE(schedule->Conflicts()->Exists(2));
}

TEST_F(DragMoveTest, ADropRightOfTheLastDayMovesTheItemToTheLastDayInView) {
  auto schedule = MakeMay();
  // With only May 1 to 3 in range, the last day is in column 2, so column 5 lies past it.
  schedule->SetMinMaxDate(DateSerial(2000, 5, 1), DateSerial(2000, 5, 3));
  GridEngine& engine = EngineOf(*schedule);
  const auto item = Add(*schedule, 2, 9, 0, 60);
  // This item occupies 10:00 on May 3, the very target of the drop. That is why both questions are
  // asked.
  Add(*schedule, 3, 10, 0, 60, "Other");
  ASSERT_TRUE(HoldOn(engine, InColumn(1), InRow(2)));
  // Row 4 is two hours below the 9:00 row, so the tip shows 10:00, and the day is held to May 3.
  engine.DragOver(&engine.picScreenWindow(), PointerX(5), PointerY(4), kOver);
  EXPECT_EQ(engine.picToolTip()->Text(), "Date: 5/3/2000       Time: 10:00 AM") << "the tip names the drop's day";
  Answer({MsgResult::Yes, MsgResult::Yes});
  engine.DragDrop(&engine.picScreenWindow(), PointerX(5), PointerY(4));

  // The questions and the writes of a drop on the last day itself.
  ASSERT_EQ(Captions(), (std::vector<std::string>{"Continue?", "Move?"}));
  EXPECT_EQ(Boxes()[1].text,
            "Do you wish to move the scheduled item from \r\n\r\nDate: 5/2/2000\r\nTime: 9:00 AM\r\n\r\n"
            "Date: 5/3/2000\r\nTime: 10:00 AM");
  EXPECT_EQ(item->ItemDate(), DateSerial(2000, 5, 3));
  EXPECT_EQ(MinutesBetween(item->StartTime(), TimeSerial(10, 0, 0)), 0);
  EXPECT_NE(item->DrawLeft(), clsScheduleEl::kNotDrawn) << "still drawn, so the mouse can reach it";
  // The moved item is hit-tested at its new cell, column 2 row 4, and found as index 1.
  EXPECT_EQ(engine.ItemAt(InColumn(2), InRow(4)), 1);
}

TEST_F(DragMoveTest, ADropRightOfTheLastDayOnTheItemsOwnRowAsksNothing) {
  auto schedule = MakeMay();
  schedule->SetMinMaxDate(DateSerial(2000, 5, 1), DateSerial(2000, 5, 3));
  GridEngine& engine = EngineOf(*schedule);
  // The item is already on the last day, so a drop past that day on its own row maps back onto its
  // own cell.
  const auto item = Add(*schedule, 3, 9, 0, 60);
  item->SetDirty(false);
  ASSERT_TRUE(HoldOn(engine, InColumn(2), InRow(2)));
  DropAt(engine, PointerX(6), PointerY(2));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(item->Dirty());
  EXPECT_EQ(item->ItemDate(), DateSerial(2000, 5, 3));
}

TEST_F(DragMoveTest, ARoomMoveWritesTheLastRoomPullsTheTimeBackAndKeepsTheDate) {
  auto rooms = MakeThreeRooms();
  GridEngine& engine = EngineOf(*rooms);
  // The date 1980-01-01 plays no part in placing the item in a room. The test expects it to
  // survive the move unchanged.
  const auto item = rooms->ScheduleItems()->Add("", DateSerial(1980, 1, 1), TimeSerial(9, 0, 0), 90, "Item",
                                                Variant(), "North");
  ASSERT_TRUE(HoldOn(engine, InColumn(0), static_cast<float>(kRoomHeader + 2 * kRowHeight + 4)));
  Answer({MsgResult::Yes});
  // Column 6 is past the last room, so the drop lands on East. The test expects row 19 to give a
  // start of 4:30 PM rather than the row's own time.
  DropAt(engine, PointerX(6), RoomRowY(19));
  ASSERT_EQ(Captions(), std::vector<std::string>{"Move?"});
  EXPECT_EQ(Boxes()[0].text,
            "Do you wish to move the scheduled item from \r\n\r\nRoom: North\r\nTime: 9:00 AM\r\n\r\n"
            "Room: East\r\nTime: 4:30 PM");
  EXPECT_EQ(item->Room(), "East");
  EXPECT_EQ(MinutesBetween(item->StartTime(), TimeSerial(16, 30, 0)), 0);
  EXPECT_EQ(item->ItemDate(), DateSerial(1980, 1, 1));
}

TEST_F(DragMoveTest, AnItemInAnUnknownRoomShowsItsStoredRoomAndMoves) {
  auto rooms = MakeThreeRooms();
  GridEngine& engine = EngineOf(*rooms);
  const auto item = rooms->ScheduleItems()->Add("", DateSerial(1980, 1, 1), TimeSerial(9, 0, 0), 60, "Item",
                                                Variant(), "Gone");
  // An item in a room the grid does not list is not drawn, so it cannot be pressed. It is selected
  // directly and the press lands elsewhere. The drop still moves the selected item.
  engine.SetSelectedItem(item);
  engine.PointerDown(kLeft, 0, 5, 5);
  Answer({MsgResult::Yes});
  DropAt(engine, PointerX(1), RoomRowY(2));
  ASSERT_EQ(Captions(), std::vector<std::string>{"Move?"});
  EXPECT_EQ(Boxes()[0].text,
            "Do you wish to move the scheduled item from \r\n\r\nRoom: Gone\r\nTime: 9:00 AM\r\n\r\n"
            "Room: South\r\nTime: 9:00 AM");
  EXPECT_EQ(item->Room(), "South");
}

TEST_F(DragMoveTest, TheTipNamesTheTargetAtTheControlsCornerAndRepeatsAreSkipped) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 2, 9, 0, 60);
  ASSERT_TRUE(HoldOn(engine, InColumn(1), InRow(2)));
  engine.DragOver(&engine.picScreenWindow(), PointerX(3), PointerY(5), kOver);
  platform::TipWindow& tip = *engine.picToolTip();
  EXPECT_TRUE(tip.Visible());
  EXPECT_EQ(tip.Text(), "Date: 5/4/2000       Time: 10:30 AM");
  // The tip is placed at the control's screen origin, not near the pointer.
  const platform::ScreenPoint corner = engine.Site().ScreenOrigin();
  EXPECT_EQ(tip.Bounds().left, corner.x);
  EXPECT_EQ(tip.Bounds().top, corner.y);
  // The tip is hidden by hand. A repeated report at the same point must leave it hidden, which
  // shows that the report did nothing.
  tip.Hide();
  engine.DragOver(&engine.picScreenWindow(), PointerX(3), PointerY(5), kOver);
  EXPECT_FALSE(tip.Visible()) << "a report at the same place does nothing";
}

TEST_F(DragMoveTest, TheRoomTipIsLimitedAsTheDrop) {
  auto rooms = MakeThreeRooms();
  GridEngine& engine = EngineOf(*rooms);
  const auto item = rooms->ScheduleItems()->Add("", DateSerial(1980, 1, 1), TimeSerial(9, 0, 0), 90, "Item",
                                                Variant(), "North");
  engine.SetSelectedItem(item);
  // The same column and row as the room drop above. The tip is held to East at 4:30 PM exactly as
  // the drop is.
  engine.ShowDragTip(WholePixels(PointerX(6)), kRoomHeader + 19 * kRowHeight + 4);
  EXPECT_EQ(engine.picToolTip()->Text(), "Room: East       Time: 4:30 PM");
}

TEST_F(DragMoveTest, DragsAndDropsFromAnotherSourceAreIgnored) {
  auto schedule = MakeMay();
  auto other = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  const auto item = Add(*schedule, 2, 9, 0, 60);
  ASSERT_TRUE(HoldOn(engine, InColumn(1), InRow(2)));
  const platform::PictureBox* otherSurface = &EngineOf(*other).picScreenWindow();
  // A null source and another engine's surface are tried in turn. Neither creates a tip, asks a
  // question or moves the item.
  for (const platform::PictureBox* source : {static_cast<const platform::PictureBox*>(nullptr), otherSurface}) {
    engine.DragOver(source, PointerX(3), PointerY(5) + 1, kOver);
    engine.DragDrop(source, PointerX(3), PointerY(5) + 1);
  }
  EXPECT_EQ(engine.picToolTip(), nullptr);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(item->ItemDate(), DateSerial(2000, 5, 2));
}

TEST_F(DragMoveTest, TheEdgeZoneScrollsOnceAPeriodAndRepaintsWithoutItems) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 2, 9, 0, 60);
  Add(*schedule, 3, 8, 0, 60, "Seen");
  ASSERT_TRUE(HoldOn(engine, InColumn(1), InRow(2)));
  // Five pixels inside the surface's right edge is within the edge zone.
  const float edge = static_cast<float>(engine.State().surfaceWidth) - 5;
  const float y = PointerY(6);
  engine.DragOver(&engine.picScreenWindow(), edge, y, kOver);
  EXPECT_EQ(engine.ScrollDirection(), static_cast<int32_t>(EdgeZone::Right));
  EXPECT_TRUE(engine.Timer2().Enabled());
  // Entering the zone arms Timer2 but does not scroll yet.
  EXPECT_EQ(engine.HScroll().Value(), 0);

  // After the clock runs, a report from a moved pointer takes one step. That repaint draws headers
  // but no item texts.
  platform_.Clock().AdvanceMilliseconds(2 * kHoldMilliseconds);  // two ticks, one step
  const std::vector<RecordedOp> texts =
      OpsDuring(engine, SurfaceOp::Text, [&] { engine.DragOver(&engine.picScreenWindow(), edge - 1, y, kOver); });
  EXPECT_EQ(engine.HScroll().Value(), 1);
  for (const RecordedOp& op : texts) EXPECT_NE(op.text, "Seen") << "no items while dragging";
  EXPECT_FALSE(texts.empty()) << "the headers are drawn";

  // The pointer moves again, but no period has passed since the step, so nothing scrolls.
  engine.DragOver(&engine.picScreenWindow(), edge - 2, y, kOver);
  EXPECT_EQ(engine.HScroll().Value(), 1) << "no tick, no step";
  platform_.Clock().AdvanceMilliseconds(kHoldMilliseconds);
  engine.DragOver(&engine.picScreenWindow(), edge - 2, y, kOver);
  EXPECT_EQ(engine.HScroll().Value(), 1) << "a resting pointer does not scroll";
  // The period has now elapsed and the pointer has moved, so the scroll takes its second step.
  engine.DragOver(&engine.picScreenWindow(), edge - 1, y, kOver);
  EXPECT_EQ(engine.HScroll().Value(), 2);

  // At x = 400 the pointer is out of the zone. The direction goes back to 0 and the timer stops.
  engine.DragOver(&engine.picScreenWindow(), 400, y, kOver);
  EXPECT_EQ(engine.ScrollDirection(), 0);
  EXPECT_FALSE(engine.Timer2().Enabled());
  // The drop leaves the timer off and hides the tip.
  engine.DragDrop(&engine.picScreenWindow(), 400, y);
  EXPECT_FALSE(engine.Timer2().Enabled());
  EXPECT_FALSE(engine.picToolTip()->Visible());
}

}  // namespace
}  // namespace vantrel::grid::testing
