// Adding an item with Ctrl and a dragged band: where a band may start, the
// dotted exclusive-or outline it draws, the item it makes, and the host's say.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid/command_event_log.h"
#include "grid/pointer_fixture.h"
#include "grid/recording_dialogs.h"
#include "vantrel/grid/add_band.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/item_questions.h"

namespace vantrel::grid::testing {
namespace {

// The pen colour every band outline is expected to carry, whatever DrawColor the control itself
// has.
constexpr Color kGreen = 0x0000FF00;

TEST(BandLength, TheBandsHeightCountsAsRowsRoundedUp) {
  struct Case {
    int32_t startY, endY, rowHeight, increment, minutes;
  };
  // Minutes are the band's pixel height divided by the row height, rounded up, times the
  // increment; where the band sits inside a row does not matter. For example, 66..99 is 33 pixels,
  // ceil(33/16) = 3 rows, and 3 × 30 = 90. A single pixel still counts as one row.
  const Case cases[] = {
      {100, 116, 16, 30, 30},  // exactly one row
      {100, 117, 16, 30, 60},  // one pixel more is a second row
      {100, 101, 16, 30, 30},  // one pixel is a row
      {66, 82, 16, 30, 30},    // 2 pixels into a row to 2 pixels into the next: one row
      {66, 99, 16, 30, 90},    // 2 pixels into a row to 3 pixels into the row after next
      {0, 48, 16, 15, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.startY) + ".." + std::to_string(c.endY));
    EXPECT_EQ(BandLength(c.startY, c.endY, c.rowHeight, c.increment), c.minutes);
  }
}

class AddDragTest : public PointerFixture {
 protected:
  // A Ctrl+drag with the left button from one point to another, released with or without Ctrl.
  static void CtrlDrag(GridEngine& engine, float x1, float y1, float x2, float y2, bool ctrlAtRelease = true) {
    // Ctrl is held at the press and during the one move, so the band starts at the press and its
    // far corner is the move's point.
    engine.PointerDown(kLeft, kCtrl, x1, y1);
    engine.PointerMove(kLeft, kCtrl, x2, y2);
    // The release is at the same point as the move, so the band's final size is set by the move
    // alone.
    engine.PointerUp(kLeft, ctrlAtRelease ? kCtrl : 0, x2, y2);
  }
  static platform::raster::RasterSurface& Raster(GridEngine& engine) { return Screen(engine).Raster(); }

  // Records the item dialogs the engine asks for, so a test can check that none opened or can play
  // one through playItemDialog.
  ScopedRecordingDialogs dialogs_;
};

TEST_F(AddDragTest, TheBandMakesAnItemOnItsDayFromTheStartOfItsRowForTheRowsItCovers) {
  struct Case {
    const char* what;
    float startY;
    float endY;
    Date start;
    int32_t length;
  };
  // Rows run 30 minutes from 09:00 at row 2, so row 5 starts at 10:30. The second case's band is
  // RowY(3) + 1 − RowY(2), which is 17 pixels and rounds up to two rows.
  const std::vector<Case> cases = {
      {"one row from 09:00", RowY(2) + 2, RowY(3) + 2, TimeSerial(9, 0, 0), 30},
      {"17 pixels from 09:00", RowY(2), RowY(3) + 1, TimeSerial(9, 0, 0), 60},
      {"into the row after next", RowY(5) + 2, RowY(7) + 3, TimeSerial(10, 30, 0), 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto schedule = MakeMay();
    GridEngine& engine = EngineOf(*schedule);

    // The end point stays 5 pixels inside column 2, so the band cannot be refused for spanning
    // days.
    CtrlDrag(engine, InColumn(2), c.startY, InColumn(2) + 5, c.endY);

    ASSERT_EQ(schedule->ScheduleItems()->Count(), 1);
    const auto item = schedule->ScheduleItems()->Item(Variant(1));
    // The item takes the day of the column the band was drawn in, here column 2 of the May grid.
    EXPECT_EQ(item->ItemDate(), DateSerial(2000, 5, 3));
    // Checked as zero minutes apart rather than as equal doubles. The start is the top of the row
    // holding the press, not the pressed pixel.
    EXPECT_EQ(MinutesBetween(item->StartTime(), c.start), 0);
    EXPECT_EQ(item->Length(), c.length);
    // A band gives no text of its own, so the new item's name, display text and room stay empty.
    EXPECT_EQ(item->Name(), "");
    EXPECT_EQ(item->DisplayText(), "");
    EXPECT_EQ(item->Room(), "");
  }
}

TEST_F(AddDragTest, TheRoomGridDatesItsItemsTheFirstOf1980InTheRoomWhereTheBandStarted) {
  auto rooms = MakeThreeRooms();
  GridEngine& engine = EngineOf(*rooms);
  // Four rows below the room header, so the press at top + 1 falls just inside the row that starts
  // at 10:00.
  const float top = static_cast<float>(kRoomHeader + 4 * kRowHeight);

  // The band is 39 pixels high, which rounds up to whole rows as BandLength does and gives the 90
  // minutes below. It stays inside column 1, which is the second room.
  CtrlDrag(engine, InColumn(1), top + 1, InColumn(1) + 10, top + 40);

  ASSERT_EQ(rooms->ScheduleItems()->Count(), 1);
  const auto item = rooms->ScheduleItems()->Item(Variant(1));
  // The room grid has no day columns, so its items get a fixed date, the one the test name calls
  // the first of 1980.
  EXPECT_EQ(item->ItemDate(), 29221);
  EXPECT_EQ(item->Room(), "South");
  EXPECT_EQ(MinutesBetween(item->StartTime(), TimeSerial(10, 0, 0)), 0);
  EXPECT_EQ(item->Length(), 90);
}

TEST_F(AddDragTest, TheBandIsADottedGreenOutlineOnTheWindowOnlyAndLeavesNoTrace) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  // The stored picture is taken before the press, so the band can be shown to never reach it.
  const platform::raster::PixelImage stored = Raster(engine).StoredImage();
  // The control's own pen is taken before the band, to show that drawing the green outline leaves
  // it as it was.
  const Color pen = engine.picScreen().DrawColor();
  const int x1 = static_cast<int>(InColumn(1));
  const int y1 = static_cast<int>(RowY(3));

  engine.PointerDown(kLeft, kCtrl, static_cast<float>(x1), static_cast<float>(y1));
  EXPECT_EQ(engine.picScreen().DrawMode(), platform::DrawMode::Band);
  // The log is cleared after the press, so only the rectangles drawn by the two moves are counted.
  Screen(engine).ClearLog();
  engine.PointerMove(kLeft, kCtrl, static_cast<float>(x1 + 30), static_cast<float>(y1 + 40));
  engine.PointerMove(kLeft, kCtrl, static_cast<float>(x1 + 40), static_cast<float>(y1 + 60));

  // Each move takes the old outline away and draws the new one.
  const std::vector<RecordedOp> outlines = Screen(engine).OpsOf(SurfaceOp::Rectangle);
  // Each move first redraws the previous outline, which in exclusive-or mode removes it, and then
  // draws its own. So outline [2] repeats [1], and only [3] is still on the window.
  ASSERT_EQ(outlines.size(), 4u);
  EXPECT_EQ(CoordsOf(outlines[1]), (Box4{x1, y1, x1 + 30, y1 + 40}));
  EXPECT_EQ(CoordsOf(outlines[2]), (Box4{x1, y1, x1 + 30, y1 + 40}));
  EXPECT_EQ(CoordsOf(outlines[3]), (Box4{x1, y1, x1 + 40, y1 + 60}));
  for (const RecordedOp& op : outlines) {
    EXPECT_EQ(op.state.drawMode, platform::DrawMode::Band);
    EXPECT_EQ(op.state.drawColor, kGreen);
    EXPECT_EQ(op.state.fillMode, platform::FillMode::Hollow);
  }
  // On the window, not in the stored picture; dotted, so not every pixel of an edge changed.
  EXPECT_EQ(Raster(engine).StoredImage(), stored);
  int changed = 0;
  // Walks 40 pixels of the band's top edge and counts those where the window differs from the
  // stored picture. A dotted line changes some of them but not all.
  for (int x = x1; x < x1 + 40; ++x) changed += Raster(engine).WindowPixel(x, y1) != Raster(engine).StoredPixel(x, y1);
  EXPECT_GT(changed, 0);
  EXPECT_LT(changed, 40);
  EXPECT_EQ(engine.picScreen().DrawColor(), pen);

  // Released without Ctrl: nothing is added, so nothing but the band changed the window.
  engine.PointerUp(kLeft, 0, static_cast<float>(x1 + 40), static_cast<float>(y1 + 60));

  // Without Ctrl at the release nothing is added, yet the band mode still ends and the last
  // outline is wiped. The window then equals the stored picture again.
  EXPECT_EQ(schedule->ScheduleItems()->Count(), 0);
  EXPECT_EQ(engine.picScreen().DrawMode(), platform::DrawMode::Normal);
  EXPECT_EQ(Raster(engine).WindowImage(), Raster(engine).StoredImage());
}

TEST_F(AddDragTest, AnAcceptedBandRaisesBeforeAddAndAfterAddButNoClickAndNoMouseUp) {
  auto schedule = MakeMay();
  // With the add dialog off, the item is added directly and no edit events come between BeforeAdd
  // and AfterAdd.
  schedule->SetAllowAddDialog(false);
  // One item is already there, so the new one is item 2, as the AfterAdd line shows.
  Add(*schedule, 20, 8, 0, 30);
  GridEngine& engine = EngineOf(*schedule);
  CommandEventLog log(engine);

  CtrlDrag(engine, InColumn(0), InRow(2), InColumn(0) + 10, InRow(4));

  // An accepted band takes the release for itself, so neither a click event nor MouseUp follows
  // AfterAdd.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"MouseDown", "BeforeAdd", "AfterAdd 2"}));
  EXPECT_TRUE(dialogs_->items.empty());
  // The next move without a button draws the grid afresh.
  Screen(engine).ClearLog();
  engine.PointerMove(0, 0, InColumn(3), InRow(8));
  // The buttonless move after the add repaints the whole grid exactly once.
  EXPECT_EQ(RepaintCount(engine), 1u);
}

TEST_F(AddDragTest, WithTheAddDialogTheNewItemIsEditedBeforeAfterAdd) {
  auto schedule = MakeMay();
  schedule->SetAllowAddDialog(true);
  GridEngine& engine = EngineOf(*schedule);
  CommandEventLog log(engine);
  // Notes its own line in the log, so its place between BeforeEdit and AfterEdit is checked. It
  // also types text into the new item through the request.
  dialogs_->playItemDialog = [&](const ItemDialogRequest& request) {
    log.Note("item dialog");
    request.appt->SetDisplayText("Typed");
  };

  CtrlDrag(engine, InColumn(0), InRow(2), InColumn(0) + 10, InRow(4));

  // The dialog edits the new item 1 in full, with its BeforeEdit and AfterEdit, before AfterAdd is
  // raised.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"MouseDown", "BeforeAdd", "BeforeEdit 1", "item dialog",
                                                   "AfterEdit 1", "AfterAdd 1"}));
  EXPECT_EQ(schedule->ScheduleItems()->Item(Variant(1))->DisplayText(), "Typed");
}

TEST_F(AddDragTest, TheHostsVetoAddsNothingAndSaysNothing) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  CommandEventLog log(engine);
  // Read when BeforeAdd fires, so setting it after the log is built is enough.
  log.cancelAdd = true;

  CtrlDrag(engine, InColumn(0), InRow(2), InColumn(0) + 10, InRow(4));

  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"MouseDown", "BeforeAdd"}));
  EXPECT_EQ(schedule->ScheduleItems()->Count(), 0);
  // A veto shows no message box, unlike a band refused for its shape.
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(AddDragTest, BandsThatCannotBecomeAnItemAreRefusedAfterBeforeAdd) {
  auto schedule = MakeMay();
  auto rooms = MakeThreeRooms();
  struct Case {
    const char* what;
    GridControl& control;
    float x1, y1, x2, y2;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"upward", *schedule, InColumn(1), InRow(6), InColumn(1) + 10, InRow(3), kEndBeforeStartText},
      {"into the next day", *schedule, InColumn(1), InRow(2), InColumn(2), InRow(5), kSpansDaysText},
      {"into the next room", *rooms, InColumn(0), InRow(2), InColumn(1), InRow(5), kSpansRoomsText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both controls share the platform's message boxes, so each case clears them to count only its
    // own.
    platform_.MessageBoxes().ClearLog();
    GridEngine& engine = EngineOf(c.control);
    // A fresh log per case, bound to that case's engine.
    CommandEventLog log(engine);

    CtrlDrag(engine, c.x1, c.y1, c.x2, c.y2);

    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"MouseDown", "BeforeAdd"}));
    ASSERT_EQ(Boxes().size(), 1u);
    // BeforeAdd has already been raised and not vetoed when the shape is checked. The refusal is
    // one OK information box with the library caption.
    EXPECT_EQ(Boxes()[0], AddRefusal(c.message));
    EXPECT_EQ(Boxes()[0].caption, kLibraryCaption);
    EXPECT_EQ(Boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(Boxes()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(c.control.ScheduleItems()->Count(), 0);
    // A refused band still leaves band drawing mode.
    EXPECT_EQ(engine.picScreen().DrawMode(), platform::DrawMode::Normal);
  }
}

TEST_F(AddDragTest, ACtrlClickAFlatBandOrLettingGoOfCtrlAddsNothingWithoutAWord) {
  struct Case {
    const char* what;
    float dx, dy;
    bool ctrlAtRelease;
    bool ctrlLetGoWhileMoving;
    std::vector<std::string> events;
  };
  // A band with no height or no width is empty, and a release without Ctrl ends the band without
  // an item. Each of these consumes the release, so only MouseDown is logged.
  const std::vector<Case> cases = {
      {"Ctrl+click", 0, 0, true, false, {"MouseDown"}},
      {"band of no height", 30, 0, true, false, {"MouseDown"}},
      {"band of no width", 0, 40, true, false, {"MouseDown"}},
      {"released without Ctrl", 20, 40, false, false, {"MouseDown"}},
      // The band is over: the release is an ordinary one.
      {"Ctrl let go while moving", 20, 40, true, true, {"MouseDown", "BackGroundClick", "MouseUp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto schedule = MakeMay();
    GridEngine& engine = EngineOf(*schedule);
    CommandEventLog log(engine);
    const float x = InColumn(1);
    const float y = InRow(2);
    engine.PointerDown(kLeft, kCtrl, x, y);
    engine.PointerMove(kLeft, kCtrl, x + c.dx, y + c.dy);
    // Letting go of Ctrl during a move ends the band at once, before any release.
    if (c.ctrlLetGoWhileMoving) {
      engine.PointerMove(kLeft, 0, x + c.dx, y + c.dy);
      EXPECT_FALSE(engine.AddingItem());
    }
    // After the band has ended, this release is handled as an ordinary click on the background.
    engine.PointerUp(kLeft, c.ctrlAtRelease ? kCtrl : 0, x + c.dx, y + c.dy);

    EXPECT_EQ(log.Lines(), c.events);
    EXPECT_EQ(schedule->ScheduleItems()->Count(), 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(engine.picScreen().DrawMode(), platform::DrawMode::Normal);
    // Every way of adding nothing still wipes the outline from the window.
    EXPECT_EQ(Screen(engine).Raster().WindowImage(), Screen(engine).Raster().StoredImage());
  }
}

TEST_F(AddDragTest, APressOutsideTheCellsStartsNoBandAndSelectsNothing) {
  auto schedule = MakeMay();
  // Narrowed to two days, so column 4 lies after MaxDate.
  schedule->SetMinMaxDate(DateSerial(2000, 5, 1), DateSerial(2000, 5, 2));
  // Puts an item under InColumn(0), InRow(0) for the Ctrl+click at the end.
  Add(*schedule, 1, 8, 0, 30);
  auto rooms = MakeThreeRooms();
  struct Case {
    const char* what;
    GridControl& control;
    float x, y;
  };
  // Twenty rows below the room header plus 5 pixels, which the case name places past the last time
  // of the day.
  const float belowTheDay = static_cast<float>(kRoomHeader + 20 * kRowHeight + 5);
  const std::vector<Case> cases = {
      {"day header", *schedule, InColumn(0), 10},
      {"column after MaxDate", *schedule, InColumn(4), InRow(1)},
      {"room header", *rooms, InColumn(0), 5},
      {"right of the last room", *rooms, InColumn(4), InRow(1)},
      {"below the last time of the day", *rooms, InColumn(0), belowTheDay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GridEngine& engine = EngineOf(c.control);
    engine.PointerDown(kLeft, kCtrl, c.x, c.y);
    // A press outside the cells starts no band and does not switch the screen into band mode.
    EXPECT_FALSE(engine.AddingItem());
    EXPECT_EQ(engine.picScreen().DrawMode(), platform::DrawMode::Normal);
    engine.PointerUp(kLeft, kCtrl, c.x, c.y);
  }
  // Ctrl+click on an item selects nothing either.
  GridEngine& engine = EngineOf(*schedule);
  // The selection is cleared first, so a null afterwards shows that the Ctrl+click selected
  // nothing.
  schedule->SetSelectedItem(nullptr);
  Click(engine, kLeft, InColumn(0), InRow(0), kCtrl);
  EXPECT_EQ(schedule->SelectedItem(), nullptr);
}

TEST_F(AddDragTest, ABandWhoseReleaseWasLostEndsBeforeTheGridIsDrawnAfresh) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  engine.PointerDown(kLeft, kCtrl, InColumn(1), InRow(2));
  engine.PointerMove(kLeft, kCtrl, InColumn(1) + 20, InRow(6));

  // A move without a button: the release went elsewhere.
  engine.PointerMove(0, kCtrl, InColumn(1) + 20, InRow(6));

  // A move with no button held means the release went elsewhere, so the band is ended here.
  EXPECT_FALSE(engine.AddingItem());
  EXPECT_EQ(engine.picScreen().DrawMode(), platform::DrawMode::Normal);
  // The outline is wiped before the grid is drawn again, leaving the window equal to the stored
  // picture.
  EXPECT_EQ(Screen(engine).Raster().WindowImage(), Screen(engine).Raster().StoredImage());
  EXPECT_EQ(schedule->ScheduleItems()->Count(), 0);
}

}  // namespace
}  // namespace vantrel::grid::testing
