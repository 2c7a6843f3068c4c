// Opening, saving and closing a grid control's whole schedule, its dirty
// state, and the conflicts an item would have, on the headless platform.

#include "vantrel/grid/detail/engine_access.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "grid/grid_fixture.h"

namespace vantrel::grid::testing {
namespace {

using vantrel::testing::ReadBytes;
using vantrel::testing::TempFolder;
using vantrel::testing::WriteBytes;

const Date kMonday = DateSerial(2026, 3, 2);

class ScheduleMethodsTest : public GridFixture {
 protected:
  // A day grid with two items, a category and its own range, saved to a file.
  std::unique_ptr<Schedule> SavedDaySchedule(const std::string& path) {
    // Each call builds a fresh control, so every file written here holds the same two items, one
    // category and the same range.
    auto control = MakeSchedule();
    control->Categories()->Add("Client", Rgb(237, 125, 49));
    control->ScheduleItems()->Add("kickoff", kMonday, TimeSerial(9, 0, 0), 60, "Kickoff", Variant("Client"));
    control->ScheduleItems()->Add("review", kMonday + 1, TimeSerial(11, 0, 0), 30, "Review");
    // The range is set last, after the items: six days past the first gives a seven-day range, and
    // the reopened control checks both ends.
    control->SetMinMaxDate(kMonday, kMonday + 6);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_TRUE(control->Save(path));
    return control;
  }

  TempFolder folder_;
};

TEST_F(ScheduleMethodsTest, OpeningRestoresTheScheduleAndRepaintsOnce) {
  const std::string path = folder_.File("week.sch");
  // The returned control is dropped at once; only the file it wrote is needed.
  SavedDaySchedule(path);
  auto control = MakeSchedule();
  GridEngine& engine = EngineOf(*control);
  // Clearing the log first makes the repaint count below cover only OpenFile.
  Screen(engine).ClearLog();

  EXPECT_TRUE(control->OpenFile(path));

  EXPECT_EQ(control->ScheduleItems()->Count(), 2);
  EXPECT_EQ(control->ScheduleItems()->Item(Variant("kickoff"))->DisplayText(), "Kickoff");
  EXPECT_TRUE(control->Categories()->Exists(Variant("Client")));
  EXPECT_EQ(control->MinDate(), kMonday);
  EXPECT_EQ(control->MaxDate(), kMonday + 6);
  // Opening a whole schedule repaints exactly once, not once per item or setting restored.
  EXPECT_EQ(RepaintCount(engine), 1u);
  EXPECT_TRUE(ErrorTexts().empty());
  // Only the items are marked clean: applying the settings wrote every one of them again.
  EXPECT_FALSE(control->ScheduleItems()->Dirty());
  EXPECT_TRUE(control->Dirty());
}

TEST_F(ScheduleMethodsTest, AFileThatCannotBeReadLeavesAnEmptyScheduleAndReportsIt) {
  const std::string good = folder_.File("good.sch");
  SavedDaySchedule(good);
  const std::string bytes = ReadBytes(good);
  const std::string truncated = folder_.File("truncated.sch");
  // Half the bytes of a good file: the file exists but cannot be read in full, while the missing
  // path is the other way to fail.
  WriteBytes(truncated, bytes.substr(0, bytes.size() / 2));

  for (const std::string& path : {truncated, folder_.File("missing.sch")}) {
    SCOPED_TRACE(path);
    platform_.MessageBoxes().ClearLog();
    auto control = MakeSchedule();
    // A prior item shows that a failed open empties the schedule rather than keeping what was
    // there.
    control->ScheduleItems()->Add("old", kMonday, TimeSerial(8, 0, 0), 30, "Old");
    GridEngine& engine = EngineOf(*control);
    Screen(engine).ClearLog();

    EXPECT_FALSE(control->OpenFile(path));

    EXPECT_EQ(control->ScheduleItems()->Count(), 0);
    EXPECT_FALSE(Boxes().empty()) << "the failure was not reported";
    // Even a failed open repaints once, so the emptied grid is shown.
    EXPECT_EQ(RepaintCount(engine), 1u);
  }
}

TEST_F(ScheduleMethodsTest, TheRoomGridCarriesItsRoomsAndClosingClearsThemButKeepsTheCategories) {
  const std::string path = folder_.File("rooms.sch");
  {
    auto control = MakeRoomSchedule();
    control->Rooms()->Add("Boardroom");
    control->Rooms()->Add("Studio");
    control->Categories()->Add("Client", Rgb(237, 125, 49));
    // An empty Variant gives the item no category; the last argument places it in a room.
    control->ScheduleItems()->Add("pitch", kMonday, TimeSerial(10, 0, 0), 45, "Pitch", Variant(), "Studio");
    ASSERT_TRUE(control->Save(path));
  }
  auto control = MakeRoomSchedule();
  GridEngine& engine = EngineOf(*control);
  ASSERT_TRUE(control->OpenFile(path));
  EXPECT_EQ(control->Rooms()->Count(), 2);
  EXPECT_EQ(control->ScheduleItems()->Item(Variant("pitch"))->Room(), "Studio");

  control->CloseSchedule();

  EXPECT_EQ(control->Rooms()->Count(), 0);
  EXPECT_EQ(control->ScheduleItems()->Count(), 0);
  // Closing clears items and rooms but leaves the categories in place.
  EXPECT_TRUE(control->Categories()->Exists(Variant("Client")));
}

TEST_F(ScheduleMethodsTest, SavingMarksTheScheduleCleanAndEachPartMakesItDirtyAgain) {
  struct Change {
    const char* what;
    std::function<void(RoomSchedule&)> make;
  };
  // Each change touches a different part: one item, the item collection, its title, the
  // categories, the rooms and a control setting.
  const std::vector<Change> changes = {
      {"item edit", [](RoomSchedule& c) { c.ScheduleItems()->Item(Variant(1))->SetNotes("bring slides"); }},
      {"item added", [](RoomSchedule& c) { c.ScheduleItems()->Add("", kMonday, 0.5, 15, "More"); }},
      {"schedule title", [](RoomSchedule& c) { c.ScheduleItems()->SetTitle("Week 10"); }},
      {"category added", [](RoomSchedule& c) { c.Categories()->Add("Internal", Rgb(91, 155, 213)); }},
      {"room added", [](RoomSchedule& c) { c.Rooms()->Add("Annex"); }},
      {"setting", [](RoomSchedule& c) { c.SetAllowMove(false); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // A fresh control for each change, so dirt from one change cannot carry into the next.
    auto control = MakeRoomSchedule();
    control->Rooms()->Add("Boardroom");
    control->ScheduleItems()->Add("pitch", kMonday, TimeSerial(10, 0, 0), 45, "Pitch", Variant(), "Boardroom");
    GridEngine& engine = EngineOf(*control);
    // A control with content is dirty before it has ever been saved.
    EXPECT_TRUE(control->Dirty());
    ASSERT_TRUE(control->Save(folder_.File("clean.sch")));
    EXPECT_FALSE(control->Dirty());

    change.make(*control);
    EXPECT_TRUE(control->Dirty());
    // SetDirty(false) clears the state without saving.
    control->SetDirty(false);
    EXPECT_FALSE(control->Dirty());
  }
}

TEST_F(ScheduleMethodsTest, TheConflictQueriesLeaveOutTheIgnoredItemAndTheControlsOwnConflicts) {
  auto day = MakeSchedule();
  // Day items: 1 runs 09:00 to 10:00, 2 overlaps it from 09:30, 3 is in the afternoon and 4 is on
  // the next day.
  day->ScheduleItems()->Add("", kMonday, TimeSerial(9, 0, 0), 60, "One");
  day->ScheduleItems()->Add("", kMonday, TimeSerial(9, 30, 0), 30, "Overlaps one");
  day->ScheduleItems()->Add("", kMonday, TimeSerial(14, 0, 0), 30, "Afternoon");
  day->ScheduleItems()->Add("", kMonday + 1, TimeSerial(9, 0, 0), 60, "Next day");
  auto rooms = MakeRoomSchedule();
  rooms->Rooms()->Add("North");
  rooms->Rooms()->Add("South");
  rooms->ScheduleItems()->Add("", kMonday, TimeSerial(9, 0, 0), 60, "One", Variant(), "North");
  // Item 2 is on a later date but in the same room as item 1.
  rooms->ScheduleItems()->Add("", kMonday + 3, TimeSerial(9, 30, 0), 30, "Overlaps one", Variant(), "North");
  rooms->ScheduleItems()->Add("", kMonday, TimeSerial(9, 0, 0), 60, "Other room", Variant(), "South");
  // The control's own collections are kept to show that the queries below do not replace them.
  const std::shared_ptr<clsConflictCol> dayOwn = day->Conflicts();
  const std::shared_ptr<clsConflictCol> roomOwn = rooms->Conflicts();

  // The probe is 09:00 to 10:00 on the first day, the same span as item 1; the last argument is
  // the index of the item to leave out.
  const std::shared_ptr<clsConflictCol> dayFound = day->GetDayConflicts(kMonday, TimeSerial(9, 0, 0), 60, 1);
  // The room query takes a room instead of a date, so item 2, though days later, still meets the
  // probe in North.
  const std::shared_ptr<clsConflictCol> roomFound = rooms->GetRoomConflicts("North", TimeSerial(9, 0, 0), 60, 1);

  for (const auto& found : {dayFound, roomFound}) {
    // The probe itself is listed under the key -1.
    EXPECT_TRUE(found->Exists(-1)) << "the probe";
    EXPECT_TRUE(found->Exists(2));
    EXPECT_FALSE(found->Exists(1)) << "the ignored item";
    // Item 3 does not meet the probe: it runs in the afternoon of the day grid and in the other
    // room of the room grid.
    EXPECT_FALSE(found->Exists(3));
  }
  // The next day's item is left out of the day query.
  EXPECT_FALSE(dayFound->Exists(4));
  EXPECT_EQ(day->Conflicts(), dayOwn);
  EXPECT_EQ(rooms->Conflicts(), roomOwn);
  // Each query returns a collection of its own, not the control's.
  EXPECT_NE(dayFound, dayOwn);
  // Without an item to ignore, the probe meets the item it copies as well.
  EXPECT_TRUE(day->GetDayConflicts(kMonday, TimeSerial(9, 0, 0), 60)->Exists(1));
}

}  // namespace
}  // namespace vantrel::grid::testing
