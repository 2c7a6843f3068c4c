// The properties whose writes do more than store a value: the start time
// cutting the day, the row height's minimum, Enabled and the selection, the
// AutoRedraw burst, Dirty and the day range set at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/grid_fixture.h"
#include "support/error_expectations.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/model/properties.h"

namespace vantrel::grid::testing {
namespace {

using vantrel::testing::ExpectError;

// No fixture of its own; each test builds its control through GridFixture.
class ControlPropertiesTest : public GridFixture {};

TEST_F(ControlPropertiesTest, ALateStartCutsTheDayAndNotifiesBoth) {
  auto control = MakeRoomSchedule();
  GridEngine& engine = EngineOf(*control);
  Site(engine).ClearChangedProperties();
  // A 20:00 start leaves 24 − 20 = 4 hours, so DayLength changes too and is notified before
  // StartTime.
  control->SetStartTime(TimeSerial(20, 0, 0));
  EXPECT_EQ(control->DayLength(), 4);
  EXPECT_EQ(engine.Settings()->DayLength(), 4);
  EXPECT_EQ(Site(engine).ChangedProperties(), (std::vector<std::string>{"DayLength", "StartTime"}));
}

TEST_F(ControlPropertiesTest, AStartWithADatePartIsStoredAndThenRefusedByTheDayLength) {
  auto control = MakeSchedule();
  GridEngine& engine = EngineOf(*control);
  Site(engine).ClearChangedProperties();
  const Date withDate = DateSerial(2000, 1, 1) + TimeSerial(8, 0, 0);
  // The value is stored in the control and its settings first, and only then refused by the day
  // length with error 9. DayLength keeps its 24 and the host hears of no change.
  ExpectError(9, [&] { control->SetStartTime(withDate); }, "Value must be between 1 and 24.");
  EXPECT_EQ(control->StartTime(), withDate);
  EXPECT_EQ(engine.Settings()->StartTime(), withDate);
  EXPECT_EQ(control->DayLength(), 24);
  EXPECT_TRUE(Site(engine).ChangedProperties().empty());
}

TEST_F(ControlPropertiesTest, IncrementsOutsideTheListBecomeHalfHours) {
  auto control = MakeSchedule();
  for (int32_t value : {25, 0, -5, 45, 120}) {
    // Each value starts from 10 minutes, so reading 30 afterwards can only come from the
    // replacement.
    control->SetScheduleIncrement(sch10Minute);
    control->SetScheduleIncrement(value);
    EXPECT_EQ(control->ScheduleIncrement(), sch30Minute) << value;
  }
  for (int32_t value : {5, 10, 15, 20, 30, 60}) {
    control->SetScheduleIncrement(value);
    EXPECT_EQ(control->ScheduleIncrement(), value);
  }
}

TEST_F(ControlPropertiesTest, RowsAreAtLeastAsHighAsTheFontNeedsUntilTheFontChanges) {
  auto control = MakeSchedule();
  // Too low for the font, so the height is raised to its minimum of 16.
  control->SetRowHeight(3);
  EXPECT_EQ(control->RowHeight(), 16);
  control->SetRowHeight(40);
  EXPECT_EQ(control->RowHeight(), 40);
  // A new font resets the height to what that font needs, here 24, even over the 40 set before.
  control->SetFont(std::make_shared<platform::Font>(kTestFace, 12));
  EXPECT_EQ(control->RowHeight(), 24);
}

TEST_F(ControlPropertiesTest, DisablingDropsTheSelection) {
  auto control = MakeSchedule();
  const auto item = control->ScheduleItems()->Add("a", DateSerial(1998, 1, 2), TimeSerial(9, 0, 0), 30, "A");
  control->SetSelectedItem(item);
  // Disabling clears the selection as well as the Enabled flag in the settings record.
  control->SetEnabled(false);
  EXPECT_EQ(control->SelectedItem(), nullptr);
  EXPECT_FALSE(control->Enabled());
  EXPECT_FALSE(EngineOf(*control).Settings()->Enabled());
}

TEST_F(ControlPropertiesTest, WritesWithoutAutoRedrawRepaintOnceWhenItReturns) {
  auto control = MakeSchedule();
  GridEngine& engine = EngineOf(*control);
  control->SetAutoRedraw(false);
  Screen(engine).ClearLog();
  control->SetBackColor(0x00112233);
  control->SetDayLength(12);
  control->SetMinMaxDate(DateSerial(2000, 1, 1), DateSerial(2000, 1, 7));
  // With AutoRedraw off, three writes that change the picture cause no repaint.
  EXPECT_EQ(RepaintCount(engine), 0u);
  control->SetAutoRedraw(true);
  EXPECT_EQ(RepaintCount(engine), 1u);
  // Writing true again while it is already on does not repaint.
  control->SetAutoRedraw(true);
  EXPECT_EQ(RepaintCount(engine), 1u);
}

TEST_F(ControlPropertiesTest, DirtyIsAnyPartAndFalseCleansThemAll) {
  auto control = MakeRoomSchedule();
  GridEngine& engine = EngineOf(*control);
  control->SetDirty(false);
  EXPECT_FALSE(control->Dirty());
  const std::vector<std::pair<std::string, std::function<void()>>> parts = {
      {"items", [&] { control->ScheduleItems()->Add("a", DateSerial(2000, 1, 1), TimeSerial(9, 0, 0), 30, "A"); }},
      {"categories", [&] { control->Categories()->Add("C", 0); }},
      {"rooms", [&] { control->Rooms()->Add("North"); }},
      {"settings", [&] { control->SetAllowAdd(false); }},
  };
  for (const auto& [name, touch] : parts) {
    SCOPED_TRACE(name);
    touch();
    EXPECT_TRUE(control->Dirty());
    // Writing true to a control that is already dirty keeps it dirty.
    control->SetDirty(true);
    EXPECT_TRUE(control->Dirty());
    // False cleans every part, including the settings record checked below and the item's own flag
    // after the loop.
    control->SetDirty(false);
    EXPECT_FALSE(control->Dirty());
    EXPECT_FALSE(engine.Settings()->Dirty());
  }
  EXPECT_FALSE(control->ScheduleItems()->Item(Variant(1))->Dirty());
  // Writing true to a clean control changes nothing.
  control->SetDirty(true);
  // Nothing is dirty, so writing true has no part to mark.
  EXPECT_FALSE(control->Dirty());
}

TEST_F(ControlPropertiesTest, TheDayRangeMovesAtOnceWhereSingleWritesFail) {
  auto control = MakeSchedule();
  GridEngine& engine = EngineOf(*control);
  control->SetMinMaxDate(DateSerial(2000, 1, 1), DateSerial(2000, 1, 31));
  // A single write is checked against the other end's current value, so moving MinDate past the
  // present MaxDate fails.
  ExpectError(errnum::kMinDateAfterMaxDate, [&] { control->SetMinDate(DateSerial(2000, 3, 1)); },
              "MinDate must be less than or equal to MaxDate");
  Site(engine).ClearChangedProperties();
  Screen(engine).ClearLog();
  // Both ends move together with one repaint and no changed-property notice to the host.
  control->SetMinMaxDate(DateSerial(2000, 3, 1), DateSerial(2000, 3, 31));
  EXPECT_EQ(control->MinDate(), DateSerial(2000, 3, 1));
  EXPECT_EQ(engine.Settings()->MaxDate(), DateSerial(2000, 3, 31));
  EXPECT_EQ(RepaintCount(engine), 1u);
  EXPECT_TRUE(Site(engine).ChangedProperties().empty());
  ExpectError(errnum::kMaxDateBeforeMinDate,
              [&] { control->SetMinMaxDate(DateSerial(2000, 5, 10), DateSerial(2000, 5, 9)); },
              "MaxDate must be greater than or equal to MinDate");
  // Days compare by the calendar: later in the day on the same day is fine.
  control->SetMinMaxDate(DateSerial(2000, 5, 10) + 0.75, DateSerial(2000, 5, 10) + 0.25);
  EXPECT_EQ(control->MaxDate(), DateSerial(2000, 5, 10) + 0.25);
}

}  // namespace
}  // namespace vantrel::grid::testing
