// The settings record: filled from the control, applied back to it when a
// schedule file is opened, and what happens when the file's settings are ones
// a setter refuses.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "grid/grid_fixture.h"
#include "support/temp_folder.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/model/globals.h"
#include "vantrel/model/properties.h"

namespace vantrel::grid::testing {
namespace {

using vantrel::testing::TempFolder;

class SeriesPropsTest : public GridFixture {
 protected:
  TempFolder folder_;
};

TEST_F(SeriesPropsTest, AFileOfAShortDayOpensWithItsOwnDayLength) {
  const std::string path = folder_.File("short.sch");
  {
    auto saved = MakeSchedule();
    // The file saved here has a ten-hour day starting at 08:00, where a fresh control has a
    // 24-hour day.
    saved->SetDayLength(10);
    saved->SetStartTime(TimeSerial(8, 0, 0));
    ASSERT_TRUE(saved->Save(path));
  }
  auto control = MakeSchedule();
  ASSERT_EQ(control->DayLength(), 24);
  ASSERT_TRUE(control->OpenFile(path));
  EXPECT_EQ(control->StartTime(), TimeSerial(8, 0, 0));
  EXPECT_EQ(control->DayLength(), 10);
  // The engine's settings record holds the file's day length as well as the control.
  EXPECT_EQ(EngineOf(*control).Settings()->DayLength(), 10);
  EXPECT_TRUE(ErrorTexts().empty());
}

TEST_F(SeriesPropsTest, ARecordIsAppliedWithItsOwnValuesAndLeavesTheItemsClean) {
  // The same record is applied to both kinds of grid, which carry different fields.
  for (bool rooms : {false, true}) {
    SCOPED_TRACE(rooms ? "RoomSchedule" : "Schedule");
    std::unique_ptr<GridControl> control;
    if (rooms)
      control = MakeRoomSchedule();
    else
      control = MakeSchedule();
    GridEngine& engine = EngineOf(*control);
    // One item, so the item collection's dirty state can be checked after the reset.
    control->ScheduleItems()->Add("a", DateSerial(2000, 1, 1), TimeSerial(9, 0, 0), 30, "A");
    // The record is written directly, bypassing the control's setters.
    const std::shared_ptr<clsProperties> record = engine.Settings();
    record->SetStartTime(TimeSerial(8, 0, 0));
    record->SetDayLength(16);
    // The control reports 30 afterwards, not 25.
    record->SetScheduleIncrement(25);
    record->SetBackColor(0x00123456);
    record->SetAllowAddDialog(false);
    record->SetCategoryBar(false);
    record->SetEnabled(false);
    const auto item = control->ScheduleItems()->Item(Variant(1));
    // A selected item, so the reset can be seen clearing the selection.
    control->SetSelectedItem(item);
    // Clearing the log lets the count of 0 show that ResetSeriesProps itself does not repaint.
    Screen(engine).ClearLog();

    engine.ResetSeriesProps();

    EXPECT_EQ(control->StartTime(), TimeSerial(8, 0, 0));
    EXPECT_EQ(control->DayLength(), 16);
    EXPECT_EQ(control->ScheduleIncrement(), 30);
    EXPECT_EQ(control->BackColor(), 0x00123456u);
    EXPECT_FALSE(control->Enabled());
    EXPECT_EQ(control->SelectedItem(), nullptr);
    // Only the room grid's record carries these two.
    EXPECT_EQ(control->AllowAddDialog(), !rooms);
    EXPECT_EQ(control->CategoryBar(), !rooms);
    EXPECT_FALSE(control->ScheduleItems()->Dirty());
    // The caller repaints.
    EXPECT_EQ(RepaintCount(engine), 0u);
    EXPECT_TRUE(ErrorTexts().empty());
  }
}

TEST_F(SeriesPropsTest, StoreSeriesPropsCopiesWhatEachControlsRecordCarries) {
  auto schedule = MakeSchedule();
  schedule->SetCategoryBar(false);
  schedule->SetAllowAddDialog(false);
  const auto dayRecord = EngineOf(*schedule).Settings();
  // The record is set opposite to the control, so a copy would be visible.
  dayRecord->SetCategoryBar(true);
  dayRecord->SetAllowAddDialog(true);
  EngineOf(*schedule).StoreSeriesProps();
  // The day record keeps true: storing from a day control leaves these two fields as they were.
  EXPECT_TRUE(dayRecord->CategoryBar());
  EXPECT_TRUE(dayRecord->AllowAddDialog());
  // Range and font are copied from the control.
  EXPECT_EQ(dayRecord->MinDate(), schedule->MinDate());
  EXPECT_EQ(dayRecord->Font(), schedule->Font());

  auto rooms = MakeRoomSchedule();
  rooms->SetCategoryBar(false);
  const auto roomRecord = EngineOf(*rooms).Settings();
  roomRecord->SetCategoryBar(true);
  roomRecord->SetHeaderDateFormat("x");
  EngineOf(*rooms).StoreSeriesProps();
  // The room record takes the control's false for the category bar.
  EXPECT_FALSE(roomRecord->CategoryBar());
  // The header date format is not overwritten by the room control.
  EXPECT_EQ(roomRecord->HeaderDateFormat(), "x");
}

// The file's settings are written into the saved record directly: no control
// would take them.
struct RefusedSetting {
  // Shown in the trace of each case.
  std::string name;
  // Writes the refused value into the saved control's record before it is saved.
  std::function<void(clsProperties&)> damage;
  // The error number the report must carry.
  int32_t number;
};

TEST_F(SeriesPropsTest, AFileWithRefusedSettingsReportsOnceAndStillOpens) {
  const std::vector<RefusedSetting> cases = {
      {"a day length of 30 hours", [](clsProperties& r) { r.SetDayLength(30); }, 9},
      {"a latest day before the first", [](clsProperties& r) { r.SetMaxDate(DateSerial(1997, 1, 1)); },
       errnum::kMaxDateBeforeMinDate},
      {"a start at 08:30", [](clsProperties& r) { r.SetStartTime(TimeSerial(8, 30, 0)); },
       errnum::kStartTimeNotWholeHour},
  };
  for (const RefusedSetting& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case writes over the same file.
    const std::string path = folder_.File("refused.sch");
    {
      auto saved = MakeSchedule();
      saved->ScheduleItems()->Add("kept", DateSerial(1998, 1, 2), TimeSerial(9, 0, 0), 60, "Kept");
      c.damage(*EngineOf(*saved).Settings());
      ASSERT_TRUE(saved->Save(path));
    }
    // Boxes from an earlier case are cleared so the count below covers only this open.
    platform_.MessageBoxes().ClearLog();
    auto control = MakeSchedule();
    GridEngine& engine = EngineOf(*control);
    Screen(engine).ClearLog();

    // The return value is not checked: what matters is that the item survives and one report
    // appears.
    control->OpenFile(path);

    // One report per file, however many settings end up refused.
    ASSERT_EQ(ErrorTexts().size(), 1u);
    EXPECT_NE(ErrorTexts()[0].find("Error: " + std::to_string(c.number)), std::string::npos) << ErrorTexts()[0];
    // The report names the step that applied the record.
    EXPECT_NE(ErrorTexts()[0].find("Proc: ResetSeriesProps"), std::string::npos);
    EXPECT_EQ(control->ScheduleItems()->Count(), 1);
    // The day length stays at the control's 24 in each case, not only the one that damages it.
    EXPECT_EQ(control->DayLength(), 24);
    // The grid is drawn once, with the item.
    EXPECT_EQ(RepaintCount(engine), 1u);
    // A DrawTop above -9999999 shows the item was given a place on the grid.
    EXPECT_GT(control->ScheduleItems()->Item(Variant(1))->DrawTop(), -9999999);
    // Later repaints report nothing more.
    control->Refresh();
    EXPECT_EQ(ErrorTexts().size(), 1u);
  }
}

TEST_F(SeriesPropsTest, AFileWithARangePastTheScrollBarOpensWithItAndReportsItOnce) {
  const std::string path = folder_.File("long.sch");
  // The latest date the range can take, far past what the scroll bar can cover.
  const Date last = DateSerial(9999, 12, 31);
  {
    auto saved = MakeSchedule();
    saved->ScheduleItems()->Add("kept", DateSerial(1998, 1, 2), TimeSerial(9, 0, 0), 60, "Kept");
    // Written into the record directly, as in the refused cases.
    EngineOf(*saved).Settings()->SetMaxDate(last);
    ASSERT_TRUE(saved->Save(path));
  }
  platform_.MessageBoxes().ClearLog();
  auto control = MakeSchedule();
  ASSERT_TRUE(control->OpenFile(path));
  // The range is accepted in full even though scrolling over it fails.
  EXPECT_EQ(control->MaxDate(), last);
  // Exactly one box, from setting up the scroll bar, with error 6.
  EXPECT_EQ(ErrorTexts(), std::vector<std::string>{ErrorBoxText(6, "Overflow", "Schedule.SetupScroll")});
  EXPECT_GT(control->ScheduleItems()->Item(Variant(1))->DrawTop(), -9999999);
  control->Refresh();
  // Refreshing does not repeat the report.
  EXPECT_EQ(ErrorTexts().size(), 1u);
}

}  // namespace
}  // namespace vantrel::grid::testing
