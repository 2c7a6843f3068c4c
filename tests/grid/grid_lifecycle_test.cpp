// Creation, defaults, layout, the repaint triggers and their suppression, and
// the end of a grid control's life.

#include <gtest/gtest.h>

#include "grid/grid_fixture.h"
#include "vantrel/model/conflicts.h"
#include "vantrel/platform/placement.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/update_batch.h"

namespace vantrel::grid::testing {
namespace {

using platform::PixelsToTwips;

// GridLifecycleTest adds nothing to GridFixture. Make sets the pinned font and calls
// InitProperties before any Resize, so each test here starts from a new instance's defaults.
class GridLifecycleTest : public GridFixture {};

TEST_F(GridLifecycleTest, NewInstanceHasEmptyCollectionsAndTheDefaults) {
  // A width of 0 skips the Resize, so these defaults are checked before any layout or drawing.
  auto schedule = MakeSchedule(0);
  GridEngine& engine = EngineOf(*schedule);
  ASSERT_TRUE(schedule->ScheduleItems());
  EXPECT_EQ(schedule->ScheduleItems()->Count(), 0);
  ASSERT_TRUE(schedule->Categories());
  EXPECT_EQ(schedule->Categories()->Name(), "Categories");
  EXPECT_EQ(schedule->Categories()->Count(), 0);
  EXPECT_FALSE(engine.Rooms());
  // The day grid's conflicts work in mode 1, and the room grid's, in the next test, work in mode
  // 2.
  EXPECT_EQ(schedule->Conflicts()->Internal().Mode(), 1);
  EXPECT_EQ(schedule->BackColor(), 0x0080FFFFu);
  EXPECT_EQ(schedule->ForeColor(), 0u);
  EXPECT_EQ(schedule->ApptBackColor(), syscolor::kWindowBackground);
  EXPECT_EQ(schedule->ApptForeColor(), syscolor::kWindowText);
  EXPECT_EQ(schedule->HiliteBackColor(), 0x00C0C0C0u);
  EXPECT_EQ(schedule->HiliteForeColor(), 0u);
  EXPECT_EQ(schedule->MinDate(), 35796);
  EXPECT_EQ(schedule->MaxDate(), 36160);
  EXPECT_EQ(schedule->StartTime(), 0);
  EXPECT_EQ(schedule->DayLength(), 24);
  EXPECT_EQ(schedule->ScheduleIncrement(), 30);
  EXPECT_EQ(schedule->HeaderDateFormat(), "dddd\rdd-mmm-yyyy");
  // This is one combined expectation, so a failure names no single flag; split it when a default
  // changes.
  EXPECT_TRUE(schedule->AutoRedraw() && schedule->AllowAdd() && schedule->AllowDelete() && schedule->AllowEdit() &&
              schedule->AllowMove() && schedule->AllowProperties() && schedule->AllowAddDialog() &&
              schedule->AutoSelect() && schedule->ConflictWarn() && schedule->CategoryBar() &&
              schedule->UseOtherCategories() && schedule->Enabled());
  // 8.25 points: columns 82, rows 16, margin 50.
  EXPECT_EQ(engine.ColumnWidth(), kColumnWidth);
  EXPECT_EQ(schedule->RowHeight(), kRowHeight);
  EXPECT_EQ(engine.TimeMarginWidth(), kMarginWidth);

  // The settings record mirrors the day grid's properties and shares the font.
  const auto& record = engine.Settings();
  EXPECT_EQ(record->Font(), schedule->Font());
  EXPECT_EQ(record->BackColor(), 0x0080FFFFu);
  EXPECT_EQ(record->MinDate(), 35796);
  EXPECT_EQ(record->HeaderDateFormat(), "dddd\rdd-mmm-yyyy");
  EXPECT_FALSE(record->CategoryBar());  // the day grid does not keep these two
  EXPECT_FALSE(record->AllowAddDialog());
}

TEST_F(GridLifecycleTest, NewRoomInstanceHasARoomListAndRoomConflicts) {
  // The room grid's record keeps the category-bar and add-dialog flags that the day grid's record
  // leaves false.
  auto rooms = MakeRoomSchedule(0);
  ASSERT_TRUE(rooms->Rooms());
  EXPECT_EQ(rooms->Rooms()->Count(), 0);
  EXPECT_EQ(rooms->Conflicts()->Internal().Mode(), 2);
  const auto& record = EngineOf(*rooms).Settings();
  EXPECT_TRUE(record->CategoryBar());
  EXPECT_TRUE(record->AllowAddDialog());
  EXPECT_EQ(record->MinDate(), 0);  // the room grid has no dates
  EXPECT_EQ(record->HeaderDateFormat(), "");
}

TEST_F(GridLifecycleTest, NothingIsDrawnUntilTheHostResizes) {
  auto schedule = MakeSchedule(0);
  GridEngine& engine = EngineOf(*schedule);
  // Make with width 0 never resizes, and nothing is issued until then. The first Resize gives
  // exactly one full repaint and raises no message box.
  EXPECT_TRUE(Screen(engine).Ops().empty());
  schedule->Resize(800, 600);
  EXPECT_EQ(RepaintCount(engine), 1u);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(GridLifecycleTest, ResizeLaysTheChildrenOut) {
  auto schedule = MakeSchedule(800, 600);
  GridEngine& engine = EngineOf(*schedule);
  // 783 x 583 is the 800 x 600 control less the 17-pixel bars. Child geometry is kept in twips, so
  // every expected pixel value goes through PixelsToTwips.
  EXPECT_EQ(engine.picScreen().Width(), 783);
  EXPECT_EQ(engine.picScreen().Height(), 583);
  EXPECT_EQ(engine.picScreenWindow().Geometry(), (platform::TwipsRect{0, 0, PixelsToTwips(783), PixelsToTwips(583)}));
  EXPECT_EQ(engine.VScroll().Geometry(),
            (platform::TwipsRect{PixelsToTwips(783), 0, PixelsToTwips(kBarThickness), PixelsToTwips(583)}));
  EXPECT_EQ(engine.HScroll().Geometry(),
            (platform::TwipsRect{0, PixelsToTwips(583), PixelsToTwips(783), PixelsToTwips(kBarThickness)}));
}

TEST_F(GridLifecycleTest, AControlSmallerThanItsBarsLaysOutWhatItCan) {
  auto schedule = MakeSchedule(800, 600);
  GridEngine& engine = EngineOf(*schedule);
  schedule->Resize(10, 600);
  // The surface would be -7 wide: that move fails and is ignored; the vertical
  // bar still moves; the horizontal bar's move fails too.
  EXPECT_EQ(engine.picScreen().Width(), 783);
  // The vertical bar sits at 10 - 17 = -7, while the surface and the horizontal bar keep their
  // sizes from the 800-pixel layout.
  EXPECT_EQ(engine.VScroll().Geometry(),
            (platform::TwipsRect{PixelsToTwips(-7), 0, PixelsToTwips(kBarThickness), PixelsToTwips(583)}));
  EXPECT_EQ(engine.HScroll().Geometry().width, PixelsToTwips(783));
}

TEST_F(GridLifecycleTest, ChildrenAreCreatedWithTheirSettings) {
  auto schedule = MakeSchedule(0);
  GridEngine& engine = EngineOf(*schedule);
  // Timer1 and Timer2 have 200 as their interval and Timer3 has 1000; all three start disabled.
  EXPECT_EQ(engine.Timer1().Interval(), 200);
  EXPECT_EQ(engine.Timer2().Interval(), 200);
  EXPECT_EQ(engine.Timer3().Interval(), 1000);
  EXPECT_FALSE(engine.Timer1().Enabled() || engine.Timer2().Enabled() || engine.Timer3().Enabled());
  EXPECT_FALSE(engine.imgIcon().Visible());
  EXPECT_EQ(engine.picText().Font(), engine.picScreen().Font());
  EXPECT_EQ(PixelsToTwips(kBarThickness), engine.VScroll().Geometry().width);
  EXPECT_EQ(PixelsToTwips(kBarThickness), engine.HScroll().Geometry().height);
  // The floating tip joins the desktop when the control is first shown.
  EXPECT_EQ(engine.picToolTip(), nullptr);
  schedule->Show();
  ASSERT_NE(engine.picToolTip(), nullptr);
  EXPECT_FALSE(engine.picToolTip()->Visible());
}

TEST_F(GridLifecycleTest, AutoRedrawOffFreezesThePictureUntilItIsTurnedBackOn) {
  auto schedule = MakeSchedule();
  GridEngine& engine = EngineOf(*schedule);
  schedule->SetAutoRedraw(false);
  // The log is cleared after the switch so that only the later changes are counted. A property, an
  // item, a category and a scroll step each repaint nothing while AutoRedraw is off.
  Screen(engine).ClearLog();
  schedule->SetBackColor(0x00FF0000);
  schedule->ScheduleItems()->Add("", DateSerial(1998, 1, 1), TimeSerial(9, 0, 0), 30, "Dentist");
  schedule->Categories()->Add("Red", 0xFF);
  Bar(engine.VScroll()).UserLineDown();
  EXPECT_EQ(RepaintCount(engine), 0u);
  // Turning AutoRedraw back on draws all the frozen changes in a single repaint.
  schedule->SetAutoRedraw(true);
  EXPECT_EQ(RepaintCount(engine), 1u);
  schedule->SetAutoRedraw(true);  // already on: no repaint
  EXPECT_EQ(RepaintCount(engine), 1u);
  EXPECT_EQ(Site(engine).ChangedProperties().back(), "AutoRedraw");
}

TEST_F(GridLifecycleTest, BusyControlDrawsNothingEvenWithAutoRedraw) {
  auto schedule = MakeSchedule();
  GridEngine& engine = EngineOf(*schedule);
  {
    // While the batch exists the control is busy, so an explicit Refresh and a property change
    // both issue nothing.
    const UpdateBatch batch(engine, UpdateBatch::AtEnd::LeaveRepaintToCaller);
    Screen(engine).ClearLog();
    schedule->Refresh();
    schedule->SetForeColor(0x00FF00);
    EXPECT_TRUE(Screen(engine).Ops().empty());
  }
  // The log was cleared inside the batch, so a repaint at the batch's end would make the count 2.
  // The 1 seen here comes from this Refresh alone.
  schedule->Refresh();
  EXPECT_EQ(RepaintCount(engine), 1u);
}

TEST_F(GridLifecycleTest, CollectionEventsRepaintAndItemChangesMakeConflictsStale) {
  auto rooms = MakeRoomSchedule();
  GridEngine& engine = EngineOf(*rooms);
  // Marking the conflicts current first lets the test see the added item make them stale.
  rooms->Conflicts()->Internal().SetIsCurrent(true);
  Screen(engine).ClearLog();
  rooms->ScheduleItems()->Add("", 29221, TimeSerial(9, 0, 0), 30, "Call");
  EXPECT_EQ(RepaintCount(engine), 1u);
  EXPECT_FALSE(rooms->Conflicts()->Internal().IsCurrent());
  rooms->Categories()->Add("Red", 0xFF);
  rooms->Categories()->Remove(Variant(1));
  rooms->Rooms()->Add("North");
  rooms->Rooms()->Remove(Variant(1));
  // There is one repaint for each of the five events: the item, the category added and removed,
  // and the room added and removed.
  EXPECT_EQ(RepaintCount(engine), 5u);
}

TEST_F(GridLifecycleTest, ReplacedCollectionsAreHeardAndTheOldOnesNoLonger) {
  auto rooms = MakeRoomSchedule();
  GridEngine& engine = EngineOf(*rooms);
  auto oldItems = rooms->ScheduleItems();
  auto oldCategories = rooms->Categories();
  auto oldRooms = rooms->Rooms();
  // The replacements happen before the log is cleared, so the counts below cover only the adds.
  rooms->SetScheduleItems(std::make_shared<clsScheduleCol>());
  rooms->SetCategories(std::make_shared<clsCategoryCol>());
  rooms->SetRooms(std::make_shared<clsRoomCol>());
  Screen(engine).ClearLog();
  oldItems->Add("", 29221, TimeSerial(9, 0, 0), 30, "Call");
  oldCategories->Add("Red", 0xFF);
  oldRooms->Add("North");
  EXPECT_EQ(RepaintCount(engine), 0u);
  rooms->ScheduleItems()->Add("", 29221, TimeSerial(9, 0, 0), 30, "Call");
  rooms->Categories()->Add("Red", 0xFF);
  rooms->Rooms()->Add("North");
  // Each new collection repaints once per add, 3 in all.
  EXPECT_EQ(RepaintCount(engine), 3u);
  // Letting a replaced collection go (its destruction clears it) reaches nobody.
  oldItems.reset();
  // This also replaces the collection set above, and the count stays 3: neither this change nor
  // the destruction of the first items repaints.
  rooms->SetScheduleItems(std::make_shared<clsScheduleCol>());
  EXPECT_EQ(RepaintCount(engine), 3u);
}

TEST_F(GridLifecycleTest, ConflictsAreSearchedInTheCollectionsThatReplacedTheOldOnes) {
  auto schedule = MakeSchedule();
  auto conflicts = schedule->Conflicts();
  schedule->ScheduleItems()->Add("", DateSerial(1998, 1, 1), TimeSerial(9, 0, 0), 30, "Alone");
  // A single item overlaps nothing, so the count is 0.
  EXPECT_EQ(conflicts->Count(), 0);
  auto items = std::make_shared<clsScheduleCol>();
  items->Add("", DateSerial(1998, 1, 1), TimeSerial(9, 0, 0), 60, "First");
  items->Add("", DateSerial(1998, 1, 1), TimeSerial(9, 30, 0), 60, "Overlapping");
  // The new items run 09:00 to 10:00 and 09:30 to 10:30 and overlap. The conflicts handle taken
  // before the swap now searches them.
  schedule->SetScheduleItems(items);
  EXPECT_EQ(conflicts->Internal().ScheduleItems(), items);
  EXPECT_EQ(conflicts->Count(), 2);  // rebuilt from the new items, though nothing in them changed since

  auto rooms = MakeRoomSchedule();
  auto roomConflicts = rooms->Conflicts();
  EXPECT_EQ(roomConflicts->Count(), 0);  // now current
  auto roomList = std::make_shared<clsRoomCol>();
  // Setting new rooms hands the list to the same conflict collection and marks it stale.
  rooms->SetRooms(roomList);
  EXPECT_EQ(roomConflicts->Internal().Rooms(), roomList);
  EXPECT_FALSE(roomConflicts->Internal().IsCurrent());
}

// A conflict collection the control makes or is given shows its error box
// through the control's message boxes.
TEST_F(GridLifecycleTest, ConflictCollectionsReportThroughTheControlsMessageBoxes) {
  auto schedule = MakeSchedule();
  EXPECT_EQ(schedule->Conflicts()->Internal().MessageBoxes(), platform::Current().messageBoxes);
  auto given = std::make_shared<clsConflictCol>();
  schedule->SetConflicts(given);
  EXPECT_EQ(given->Internal().MessageBoxes(), platform::Current().messageBoxes);
}

TEST_F(GridLifecycleTest, TerminateLetsGoOfTheCollections) {
  auto schedule = MakeSchedule();
  auto items = schedule->ScheduleItems();
  auto conflicts = schedule->Conflicts();
  // An item is selected first to show that Terminate clears the selection as well as the
  // collections.
  schedule->SetSelectedItem(items->Add("", DateSerial(1998, 1, 1), TimeSerial(9, 0, 0), 30, "Dentist"));
  schedule->Terminate();
  EXPECT_FALSE(schedule->SelectedItem());
  EXPECT_FALSE(schedule->ScheduleItems());
  EXPECT_FALSE(schedule->Categories());
  // The conflict collection the test still holds no longer refers to any items.
  EXPECT_EQ(conflicts->Internal().ScheduleItems(), nullptr);
  EXPECT_NE(schedule->Conflicts(), conflicts);  // released: a new one on next use
  // The host's own reference to the items no longer repaints anything.
  GridEngine& engine = EngineOf(*schedule);
  Screen(engine).ClearLog();
  // The test's own reference keeps the items alive, and adding to them still works, but the
  // control no longer hears of it.
  items->Add("", DateSerial(1998, 1, 1), TimeSerial(9, 0, 0), 30, "Later");
  EXPECT_EQ(RepaintCount(engine), 0u);
}

TEST_F(GridLifecycleTest, RefreshDragOverPaintsTheBackgroundWithoutItemsOrBars) {
  auto schedule = MakeSchedule();
  GridEngine& engine = EngineOf(*schedule);
  schedule->Categories()->Add("Red", 0xFF);
  // At 01:00 this item falls within the visible rows, so a full repaint would draw its text and
  // the category bar's title.
  schedule->ScheduleItems()->Add("", DateSerial(1998, 1, 1), TimeSerial(1, 0, 0), 30, "Dentist", Variant("Red"));
  schedule->SetAutoRedraw(false);
  Screen(engine).ClearLog();
  engine.RefreshDragOver();  // regardless of AutoRedraw
  EXPECT_EQ(RepaintCount(engine), 1u);
  // Raised edges are still drawn, while neither the item text nor the category bar title appears.
  EXPECT_TRUE(Screen(engine).OpsOf(SurfaceOp::RaisedEdge).size() > 0);
  for (const RecordedOp& text : Screen(engine).OpsOf(SurfaceOp::Text)) {
    EXPECT_NE(text.text, "Dentist");
    EXPECT_NE(text.text, "Categories");
  }
}

}  // namespace
}  // namespace vantrel::grid::testing
