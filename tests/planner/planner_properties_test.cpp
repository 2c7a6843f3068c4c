/*
 * Exercises the week planner's property setters through the fixture's planners: refused values
 * with their error numbers and texts, writes that adjust a second property, the change notices
 * raised to the site, the copying of host items into the planner's own collection, and a write to
 * and read from a memory property store. Each test builds its own planner with Make, so no state
 * passes between tests.
 */
#include <gtest/gtest.h>

#include "planner/planner_fixture.h"
#include "vantrel/core/error.h"
#include "vantrel/core/error_numbers.h"
#include "vantrel/platform/memory_property_store.h"

namespace vantrel::planner::testing {
namespace {

constexpr int32_t kObjectError = static_cast<int32_t>(0x80040039u);

class PlannerProperties : public PlannerFixture {};

// Runs fn, expects the error, and that nothing else changed.
template <class Fn>
void ExpectRefused(Fn fn, int32_t number, const std::string& text) {
  // Checks only the error's number and description; each caller checks afterwards that the refused
  // value was not stored.
  try {
    fn();
    ADD_FAILURE() << "no error for " << text;
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), number);
    EXPECT_EQ(e.Description(), text);
  }
}

// Start 6:00 with an 18-hour day ends at 24:00, so a day length of 20 (6 + 20 = 26) overlaps the
// next day, while 0 and 25 fail the 1 to 24 range first, with error 9.
TEST_F(PlannerProperties, ValidationMessages) {
  auto planner = Make();
  WeekPlanner& p = *planner;
  p.SetStartTime(TimeSerial(6, 0, 0));
  p.SetDayLength(18);
  ExpectRefused([&] { p.SetStartTime(TimeSerial(9, 30, 0)); }, kObjectError,
                "StartTime must have zero minues and seconds.");
  EXPECT_EQ(p.StartTime(), TimeSerial(6, 0, 0));
  ExpectRefused([&] { p.SetDayLength(0); }, 9, "Value must be between 1 and 24.");
  ExpectRefused([&] { p.SetDayLength(25); }, 9, "Value must be between 1 and 24.");
  ExpectRefused([&] { p.SetDayLength(20); }, kObjectError, "DayLength value can not cause overlap into the next day.");
  EXPECT_EQ(p.DayLength(), 18);
  // The default range is 1 January to 31 December 1998, so a MinDate in 1999 or a MaxDate in 1997
  // falls outside it.
  ExpectRefused([&] { p.SetMinDate(DateSerial(1999, 1, 1)); }, kObjectError,
                "MinDate must be less than or equal to MaxDate");
  ExpectRefused([&] { p.SetMaxDate(DateSerial(1997, 1, 1)); }, kObjectError,
                "MaxDate must be greater than or equal to MinDate");
  // Giving both ends at once with max before min is refused with the MaxDate text, and neither end
  // is stored.
  ExpectRefused([&] { p.SetMinMaxDate(DateSerial(1998, 2, 1), DateSerial(1998, 1, 1)); }, kObjectError,
                "MaxDate must be greater than or equal to MinDate");
  EXPECT_EQ(p.MinDate(), DateSerial(1998, 1, 1));
  EXPECT_EQ(p.MaxDate(), DateSerial(1998, 12, 31));
}

TEST_F(PlannerProperties, StartTimeShortensTheDay) {
  auto planner = Make();
  planner->SetStartTime(TimeSerial(9, 0, 0));
  // A 9:00 start leaves 24 - 9 = 15 hours, so the default 24-hour day is cut to 15.
  EXPECT_EQ(planner->DayLength(), 15);
  // StartTime is the last notice, so any notice for the shortened day comes before it.
  EXPECT_EQ(Site(*planner).ChangedProperties().back(), "StartTime");
}

// A start time with a date part would leave the day no hours: it is refused
// before anything is stored, and nothing is repainted.
TEST_F(PlannerProperties, StartTimeWithADatePartChangesNothing) {
  auto planner = Make();
  // Records the surface's Clear operations during the refused write; none means no repaint was
  // started.
  const auto clears = OpsDuring(*planner, SurfaceOp::Clear, [&] {
    ExpectRefused([&] { planner->SetStartTime(DateSerial(1998, 1, 1) + TimeSerial(9, 0, 0)); }, 9,
                  "Value must be between 1 and 24.");
  });
  EXPECT_TRUE(clears.empty());
  EXPECT_EQ(planner->StartTime(), 0);
  EXPECT_EQ(planner->DayLength(), 24);
}

TEST_F(PlannerProperties, IncrementAndRowHeight) {
  auto planner = Make();
  planner->SetScheduleIncrement(45);
  // Neither write is stored as given: 45 reads back as 30 and a row height of 3 as 16, while 15
  // and 20 are kept.
  EXPECT_EQ(planner->ScheduleIncrement(), 30);
  planner->SetScheduleIncrement(15);
  EXPECT_EQ(planner->ScheduleIncrement(), 15);
  planner->SetRowHeight(3);
  EXPECT_EQ(planner->RowHeight(), 16);
  planner->SetRowHeight(20);
  EXPECT_EQ(planner->RowHeight(), 20);
}

TEST_F(PlannerProperties, ChangeNotifications) {
  auto planner = Make();
  auto& site = Site(*planner);
  site.ClearChangedProperties();
  planner->SetBackColor(0x00C0C0C0);
  planner->SetForeColor(0x00000080);
  planner->SetApptColor(0x0000FF00);
  planner->SetCategoryBar(true);
  planner->SetUseOtherCategories(false);
  planner->SetAutoWidth(false);
  planner->SetRowHeight(30);
  planner->SetMinMaxDate(DateSerial(1999, 1, 1), DateSerial(1999, 3, 1));
  // Only six names are expected although eight setters ran: the RowHeight and SetMinMaxDate writes
  // raise no change notice here.
  EXPECT_EQ(site.ChangedProperties(), (std::vector<std::string>{"BackColor", "ForeColor", "ApptColor", "CategoryBar",
                                                                "UseOtherCategories", "AutoWidth"}));
}

TEST_F(PlannerProperties, ItemsAreCopiedWithoutNotesOrChoices) {
  auto planner = Make();
  auto source = std::make_shared<clsScheduleCol>();
  source->Categories()->Add("Place");
  auto item = source->Add("A", DateSerial(1998, 1, 2), TimeSerial(9, 0, 0), 45, "Dentist", Variant("Red"), "Room 1");
  item->SetNotes("bring forms");
  item->SetPriority(3);
  planner->SetScheduleItems(source);
  ASSERT_EQ(planner->ScheduleItems()->Count(), 1);
  const auto copy = planner->ScheduleItems()->Item(Variant(1));
  // The planner holds its own copy, not the host's object.
  EXPECT_NE(copy, item);
  EXPECT_EQ(copy->Name(), "A");
  EXPECT_EQ(copy->Length(), 45);
  EXPECT_EQ(copy->DisplayText(), "Dentist");
  EXPECT_EQ(copy->Category().AsText(), "Red");
  EXPECT_EQ(copy->Room(), "Room 1");
  // Notes and Priority are not carried over: the copy has an empty note and priority 0.
  EXPECT_EQ(copy->Notes(), "");
  EXPECT_EQ(copy->Priority(), 0);
  // Changing the host's item leaves the copy alone; nothing replaces the own collection.
  item->SetLength(90);
  EXPECT_EQ(copy->Length(), 45);
  // Handing over no collection leaves the planner with an empty one.
  planner->SetScheduleItems(nullptr);
  EXPECT_EQ(planner->ScheduleItems()->Count(), 0);
}

TEST_F(PlannerProperties, PropertyStoreRoundTrip) {
  auto planner = Make();
  planner->Categories()->Add("Red", 0x000000FF);
  planner->Categories()->Add("Green", 0x0000FF00);
  auto group = planner->ScheduleItems()->Categories()->Add("Place");
  group->Add("Home", 0x00808080);
  planner->SetBackColor(0x00C0C0C0);
  planner->SetStartTime(TimeSerial(8, 0, 0));
  planner->SetScheduleIncrement(15);
  platform::MemoryPropertyStore store;
  planner->WriteProperties(store);
  // ForeColor was never changed, so its key is absent from the store.
  EXPECT_FALSE(store.Find("ForeColor"));  // default: not stored
  EXPECT_EQ(store.ReadText("CategoryName(2)", ""), "Green");
  // Group elements are stored under keys nesting the element index inside the group index, with a
  // count per group.
  EXPECT_EQ(store.ReadText("CategoryOther(1).ElementName(1)", ""), "Home");
  EXPECT_EQ(store.ReadLong("CategoryOtherCount(1)", 0), 1);

  WeekPlanner loaded;
  loaded.ReadProperties(store);
  EXPECT_EQ(loaded.BackColor(), 0x00C0C0C0u);
  EXPECT_EQ(loaded.StartTime(), TimeSerial(8, 0, 0));
  // Only the start time was stored, and reading it shortens the 24-hour day to 24 - 8 = 16.
  EXPECT_EQ(loaded.DayLength(), 16);
  EXPECT_EQ(loaded.ScheduleIncrement(), 15);
  ASSERT_EQ(loaded.Categories()->Count(), 2);
  EXPECT_EQ(loaded.Categories()->Item(Variant(2))->Color(), 0x0000FF00u);
  ASSERT_EQ(loaded.ScheduleItems()->Categories()->Count(), 1);
  EXPECT_EQ(loaded.ScheduleItems()->Categories()->Item(Variant(1))->Item(Variant(1))->Name(), "Home");
  EXPECT_TRUE(ErrorTexts().empty());
}

}  // namespace
}  // namespace vantrel::planner::testing
