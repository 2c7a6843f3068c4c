/*
 * Tests for the general page. It copies the first selected control's times, dates, header format
 * and checkboxes into its fields and checks each field when focus leaves it. It writes every value
 * through the control's setters only in ApplyChanges. TypeAndLeave types into one field and moves
 * focus to another so that the check runs. A refused entry is either put back or warned about with
 * a message box, and the tests check each case.
 */
#include <gtest/gtest.h>

#include "pages/page_fixture.h"
#include "vantrel/core/error.h"
#include "vantrel/pages/pag_general.h"

namespace vantrel::pages::testing {
namespace {

constexpr const char* kRangeMessage = "Valid range for Day Length is 1 - 24.";
constexpr const char* kTooLongMessage = "DayLength in conjunction with StartTime exceeds the number of hours in a day.";

class GeneralPageTest : public PageFixture {
 protected:
  // A start of 8:00 plus 10 hours ends at 18:00, inside the day, so the page starts from values it
  // accepts.
  GeneralPageTest() : page(MakePage<pagGeneral>()), schedule(Make<Schedule>()) {
    schedule->SetMinMaxDate(DateSerial(2000, 5, 1), DateSerial(2000, 5, 31));
    schedule->SetStartTime(TimeSerial(8, 0, 0));
    schedule->SetDayLength(10);
    page->SelectionChanged({schedule.get()});
  }

  // Both reference dynamic_casts throw std::bad_cast unless the page frame and the node found are
  // headless types.
  platform::CheckBox& Check(const char* name) const {
    return dynamic_cast<platform::CheckBox&>(
        dynamic_cast<headless::HeadlessNode&>(page->PageFrame()).Find<headless::HeadlessCheckBox>(name));
  }
  platform::Label& LabelNamed(const char* name) const {
    return dynamic_cast<headless::HeadlessNode&>(page->PageFrame()).Find<headless::HeadlessLabel>(name);
  }
  // Gives the texts of every message box logged since the last ClearLog, in the order they were
  // shown.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : platform_.MessageBoxes().Shown()) texts.push_back(box.text);
    return texts;
  }

  std::unique_ptr<pagGeneral> page;
  std::unique_ptr<Schedule> schedule;
};

TEST_F(GeneralPageTest, FillsFromTheControlAndStartsUnchanged) {
  EXPECT_EQ(page->txtDayLength().Text(), "10");
  // The marker keeps the letter case of the format text "hh:mm Am/PM".
  EXPECT_EQ(page->txtStartTime().Text(), "08:00 Am");
  EXPECT_EQ(page->txtMinDate().Text(), "5/1/2000");
  EXPECT_EQ(page->txtMaxDate().Text(), "5/31/2000");
  EXPECT_EQ(page->txtHeaderDateFormat().Text(), schedule->HeaderDateFormat());
  EXPECT_TRUE(Check("chkAllowAdd").Checked());
  EXPECT_EQ(Check("chkCategoryBar").Caption(), "Category Bar");
  EXPECT_FALSE(page->Changed());

  Click(Check("chkAllowMove"));
  EXPECT_TRUE(page->Changed());
}

TEST_F(GeneralPageTest, DayLengthFieldChecksWhatIsTyped) {
  struct Case {
    const char* typed;
    const char* shown;
    const char* message;  // nullptr: none
  };
  // The cases run in order on one field, so each shown value is the last one accepted before it.
  // 8.7 is cut to 8. 0 and 30 fall outside 1 to 24. abc is put back without a box. 15 ends the day
  // at 8 + 15 = 23 and is kept. 17 would end it at 25, so 15 returns.
  const Case cases[] = {
      {"8.7", "8", nullptr}, {"0", "8", kRangeMessage}, {"30", "8", kRangeMessage},
      {"abc", "8", nullptr}, {"15", "15", nullptr},     {"17", "15", kTooLongMessage},
  };
  for (const Case& c : cases) {
    // The log is cleared for each case so Messages holds only that case's boxes.
    platform_.MessageBoxes().ClearLog();
    TypeAndLeave(page->txtDayLength(), c.typed, page->txtHeaderDateFormat());
    EXPECT_EQ(page->txtDayLength().Text(), c.shown) << c.typed;
    if (c.message) {
      ASSERT_EQ(Messages(), std::vector<std::string>{c.message}) << c.typed;
      EXPECT_EQ(platform_.MessageBoxes().Shown()[0].icon, MsgIcon::Exclamation);
      EXPECT_EQ(platform_.MessageBoxes().Shown()[0].buttons, MsgButtons::OK);
    } else {
      EXPECT_TRUE(Messages().empty()) << c.typed;
    }
  }
}

TEST_F(GeneralPageTest, StartTimeLimitsTheDayLength) {
  TypeAndLeave(page->txtStartTime(), "8 pm", page->txtHeaderDateFormat());
  EXPECT_EQ(page->txtStartTime().Text(), "08:00 PM");
  // 24 - 20 = 4 hours remain, fewer than the 10 accepted: the field follows.
  EXPECT_EQ(page->txtDayLength().Text(), "4");

  // 20 + 6 = 26 passes 24, so 6 is refused and 4 stays. Typing 4 again raises no second box.
  TypeAndLeave(page->txtDayLength(), "6", page->txtHeaderDateFormat());
  EXPECT_EQ(Messages(), std::vector<std::string>{kTooLongMessage});
  EXPECT_EQ(page->txtDayLength().Text(), "4");
  TypeAndLeave(page->txtDayLength(), "4", page->txtHeaderDateFormat());
  EXPECT_EQ(page->txtDayLength().Text(), "4");
  EXPECT_EQ(Messages().size(), 1u);

  TypeAndLeave(page->txtStartTime(), "10:00 PM", page->txtHeaderDateFormat());
  // 22:00 leaves 2 hours, so the accepted 4 is cut again.
  EXPECT_EQ(page->txtDayLength().Text(), "2");
}

TEST_F(GeneralPageTest, StartTimeIsReformattedOrPutBack) {
  TypeAndLeave(page->txtStartTime(), "7 pm", page->txtHeaderDateFormat());
  EXPECT_EQ(page->txtStartTime().Text(), "07:00 PM");
  // Text that is not a time is put back to the last formatted value, without a message box.
  TypeAndLeave(page->txtStartTime(), "xyz", page->txtHeaderDateFormat());
  EXPECT_EQ(page->txtStartTime().Text(), "07:00 PM");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(GeneralPageTest, DateOrderIsCheckedAndAReversedPairIsNotApplied) {
  TypeAndLeave(page->txtMinDate(), "6/15/2000", page->txtHeaderDateFormat());
  EXPECT_EQ(Messages(), std::vector<std::string>{"The Mindate must be less than or equal to the MaxDate."});
  EXPECT_EQ(page->txtMinDate().Text(), "6/15/2000");  // the typed date stays

  // The 4/1/2000 maximum now falls before the 6/15/2000 minimum the field kept, which gives the
  // matching warning.
  TypeAndLeave(page->txtMaxDate(), "4/1/2000", page->txtHeaderDateFormat());
  EXPECT_EQ(Messages().back(), "The Maxdate must be greater than or equal to the MinDate.");

  TypeAndLeave(page->txtMaxDate(), "not a date", page->txtHeaderDateFormat());
  EXPECT_EQ(page->txtMaxDate().Text(), "4/1/2000");  // the last text the field had on entry

  // Both typed dates are out of order, so apply leaves the control's May range as it was.
  page->ApplyChanges();
  EXPECT_EQ(schedule->MinDate(), DateSerial(2000, 5, 1));
  EXPECT_EQ(schedule->MaxDate(), DateSerial(2000, 5, 31));
}

TEST_F(GeneralPageTest, ValidDatesAreReformattedAndApplied) {
  // Dates typed in other forms are rewritten as month/day/year on leaving.
  TypeAndLeave(page->txtMinDate(), "5-3-2000", page->txtHeaderDateFormat());
  EXPECT_EQ(page->txtMinDate().Text(), "5/3/2000");
  TypeAndLeave(page->txtMaxDate(), "May 20, 2000", page->txtHeaderDateFormat());
  EXPECT_EQ(page->txtMaxDate().Text(), "5/20/2000");
  EXPECT_EQ(schedule->MinDate(), DateSerial(2000, 5, 1));  // nothing reaches the control before apply

  page->ApplyChanges();
  EXPECT_EQ(schedule->MinDate(), DateSerial(2000, 5, 3));
  EXPECT_EQ(schedule->MaxDate(), DateSerial(2000, 5, 20));
  EXPECT_FALSE(page->Changed());
}

TEST_F(GeneralPageTest, ApplyWritesThroughTheControlsProperties) {
  Click(Check("chkAllowAdd"));
  Click(Check("chkConflictWarn"));
  Click(Check("chkEnabled"));
  Click(Check("chkCategoryBar"));
  TypeAndLeave(page->txtStartTime(), "6 am", page->txtHeaderDateFormat());
  TypeAndLeave(page->txtDayLength(), "12", page->txtHeaderDateFormat());
  Headless(page->txtHeaderDateFormat()).UserReplaceAll("dd/mm");
  EXPECT_TRUE(schedule->AllowAdd());  // the page works on its own copy until applied
  // Dirty is cleared here, so a true value after apply can only come from those writes.
  schedule->SetDirty(false);

  page->ApplyChanges();
  EXPECT_FALSE(schedule->AllowAdd());
  EXPECT_FALSE(schedule->ConflictWarn());
  EXPECT_FALSE(schedule->Enabled());
  EXPECT_FALSE(schedule->CategoryBar());
  // AllowMove was not clicked, so its true value comes through unchanged.
  EXPECT_TRUE(schedule->AllowMove());
  EXPECT_EQ(schedule->StartTime(), TimeSerial(6, 0, 0));
  EXPECT_EQ(schedule->DayLength(), 12);
  EXPECT_EQ(schedule->HeaderDateFormat(), "dd/mm");
  // The writes went through the setters, which copy into the settings record.
  EXPECT_TRUE(schedule->Dirty());
}

// The page accepts 7:30, but the control's setter refuses it during apply and throws Error. The
// checkbox written earlier stays written, the day length after it is skipped, and Changed stays
// true.
TEST_F(GeneralPageTest, ARefusedStartTimeStopsTheApplyAfterTheWritesBeforeIt) {
  Click(Check("chkAllowAdd"));
  TypeAndLeave(page->txtStartTime(), "7:30 AM", page->txtHeaderDateFormat());
  TypeAndLeave(page->txtDayLength(), "6", page->txtHeaderDateFormat());
  try {
    page->ApplyChanges();
    FAIL() << "the control accepted a start time with minutes";
  } catch (const Error& error) {
    EXPECT_EQ(error.Description(), "StartTime must have zero minues and seconds.");
  }
  EXPECT_FALSE(schedule->AllowAdd());  // written before the start time
  EXPECT_EQ(schedule->DayLength(), 10);  // after it: not written
  EXPECT_TRUE(page->Changed());
}

TEST_F(GeneralPageTest, RoomGridHidesTheDateFieldsAndAScheduleShowsThemAgain) {
  auto rooms = Make<RoomSchedule>();
  page->SelectionChanged({rooms.get()});
  const char* dateLabels[] = {"lblMinDate", "lblMaxDate", "lblDateFormat", "lblHeaderDateFormat"};
  for (const char* name : dateLabels) EXPECT_FALSE(LabelNamed(name).Visible()) << name;
  EXPECT_FALSE(page->txtMinDate().Visible());
  EXPECT_FALSE(page->txtHeaderDateFormat().Visible());
  EXPECT_TRUE(page->txtDayLength().Visible());
  EXPECT_TRUE(LabelNamed("lblStartTime").Visible());

  // Focus leaves to a checkbox, since the header format field is hidden for a room grid.
  TypeAndLeave(page->txtDayLength(), "5", Check("chkAllowAdd"));
  page->ApplyChanges();
  EXPECT_EQ(rooms->DayLength(), 5);

  // The same page shown for a day grid afterwards.
  page->SelectionChanged({schedule.get()});
  // Showing a day grid again makes each hidden date label visible.
  for (const char* name : dateLabels) EXPECT_TRUE(LabelNamed(name).Visible()) << name;
  EXPECT_TRUE(page->txtMinDate().Visible());
  EXPECT_TRUE(page->txtMaxDate().Visible());
  EXPECT_TRUE(page->txtDateFormat().Visible());
  EXPECT_TRUE(page->txtHeaderDateFormat().Visible());
}

TEST_F(GeneralPageTest, OnlyTheFirstSelectedControlIsFilledAndWritten) {
  auto second = Make<Schedule>();
  second->SetDayLength(3);
  // The second control's day length of 3 is neither shown nor changed.
  page->SelectionChanged({schedule.get(), second.get()});
  EXPECT_EQ(page->txtDayLength().Text(), "10");
  TypeAndLeave(page->txtDayLength(), "7", page->txtHeaderDateFormat());
  page->ApplyChanges();
  EXPECT_EQ(schedule->DayLength(), 7);
  EXPECT_EQ(second->DayLength(), 3);
}

TEST_F(GeneralPageTest, EnteringAFieldSelectsItsText) {
  // Taking focus selects the whole text, from 0 to its length.
  page->txtHeaderDateFormat().SetFocus();
  EXPECT_EQ(page->txtHeaderDateFormat().SelStart(), 0);
  EXPECT_EQ(page->txtHeaderDateFormat().SelLength(),
            static_cast<int>(page->txtHeaderDateFormat().Text().size()));
}

}  // namespace
}  // namespace vantrel::pages::testing
