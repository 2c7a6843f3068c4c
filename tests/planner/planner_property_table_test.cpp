// Every property of the week planner over its property table: the keys in
// store order, the value a new instance has, what a write causes and in which
// order, and what a write refuses (with nothing changed).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "planner/planner_fixture.h"
#include "support/error_expectations.h"
#include "vantrel/core/error_numbers.h"
#include "vantrel/planner/planner_property_table.h"
#include "vantrel/platform/memory_property_store.h"

namespace vantrel::planner::testing {
namespace {

using grid::PropertyId;
using grid::SettingValue;
using platform::ControlKind;

// Runs checks over every row of the planner's property table, each on a fresh planner from the
// fixture.
class PlannerPropertyTable : public PlannerFixture {
 protected:
  // Counts Clear operations in the surface log as repaints; callers clear the log first, so the
  // count starts at the write under test.
  size_t Repaints(WeekPlanner& planner) { return Screen(planner).OpsOf(SurfaceOp::Clear).size(); }
};

// A value other than the new instance's, that the property accepts.
SettingValue OtherValue(PropertyId id) {
  switch (id) {
    case PropertyId::BackColor:
    case PropertyId::ForeColor:
    case PropertyId::ApptColor:
      return Color{0x00123456};
    case PropertyId::Font:
      return std::make_shared<platform::Font>("DejaVu Sans", 12);
    case PropertyId::RowHeight:
      return int32_t{40};
    case PropertyId::MinDate:
      return Date{DateSerial(1998, 3, 1)};
    case PropertyId::MaxDate:
      return Date{DateSerial(1999, 6, 30)};
    case PropertyId::StartTime:
      return Date{TimeSerial(6, 0, 0)};
    case PropertyId::DayLength:
      return int32_t{10};
    case PropertyId::ScheduleIncrement:
      return int32_t{15};
    default:
      return false;
  }
}

// The table's order is the order keys go to the store, and each row must point at the very
// descriptor the grid registry returns for its id, marked as used by the week planner.
TEST_F(PlannerPropertyTable, KeysInStoreOrderOnTheControlsDescriptors) {
  std::vector<std::string> keys;
  for (const PlannerProperty& property : PlannerProperties()) {
    keys.emplace_back(property.descriptor->key);
    EXPECT_EQ(property.descriptor, &grid::DescriptorOf(property.id));
    EXPECT_TRUE(property.descriptor->Has(ControlKind::WeekPlanner)) << keys.back();
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"BackColor", "ForeColor", "Enabled", "Font", "RowHeight", "MinDate",
                                            "StartTime", "MaxDate", "DayLength", "ApptColor", "ScheduleIncrement",
                                            "CategoryBar", "UseOtherCategories", "AutoWidth"}));
  // Shared with the grids: the very descriptor the day grid has.
  EXPECT_EQ(&grid::DescriptorOf(PropertyId::DayLength), &grid::GridPropertyOf(PropertyId::DayLength).descriptor);
}

// Only rows whose default comes from a fixed value are compared with that value converted from its
// store form; the explicit checks that follow cover the defaults set up by InitProperties.
TEST_F(PlannerPropertyTable, ANewInstanceHasTheDefaultOfEveryProperty) {
  auto planner = std::make_unique<WeekPlanner>();
  planner->SetFont(TestFont());
  planner->InitProperties();
  PlannerEngine& engine = Engine(*planner);
  for (const PlannerProperty& property : PlannerProperties()) {
    const platform::PropertyDescriptor& d = *property.descriptor;
    if (d.defaultSource != platform::DefaultSource::Fixed) continue;
    SCOPED_TRACE(std::string(d.name));
    EXPECT_EQ(property.get(engine), grid::FromStoreValue(d.type, d.defaultValue));
  }
  EXPECT_EQ(planner->ApptColor(), 0x00FF0000u);
  EXPECT_EQ(planner->BackColor(), 0x0080FFFFu);
  EXPECT_EQ(planner->MinDate(), DateSerial(1998, 1, 1));
  EXPECT_EQ(planner->MaxDate(), DateSerial(1998, 12, 31));
  EXPECT_EQ(planner->RowHeight(), kRowHeight);
  EXPECT_TRUE(planner->AutoWidth());
  // Created but not newly placed, the planner does not size itself.
  WeekPlanner created;
  EXPECT_FALSE(created.AutoWidth());
  EXPECT_EQ(created.DayLength(), 24);
}

// For each row, a fresh planner takes a value other than its own through the row's setter, and a
// listener on the site's change notice records, at the moment of notice, whether the new value was
// already readable and how many repaints had happened. The row's write effects for the week
// planner decide the expectations: one repaint if it repaints, and a single notice with the
// property's name if it notifies, sent after both the store and the repaint.
TEST_F(PlannerPropertyTable, EveryWriteTakesItsStepsInOrder) {
  for (const PlannerProperty& property : PlannerProperties()) {
    const platform::PropertyDescriptor& d = *property.descriptor;
    SCOPED_TRACE(std::string(d.name));
    auto planner = Make();
    PlannerEngine& engine = Engine(*planner);
    // A later start would cut the whole day short (a write of its own).
    if (property.id == PropertyId::StartTime) planner->SetDayLength(10);
    const SettingValue value = OtherValue(property.id);
    Site(*planner).ClearChangedProperties();
    Screen(*planner).ClearLog();
    bool storedBeforeNotice = false;
    size_t repaintsBeforeNotice = 0;
    auto watch = Site(*planner).PropertyChangedReported.Connect([&](const std::string&) {
      storedBeforeNotice = property.get(engine) == value;
      repaintsBeforeNotice = Repaints(*planner);
    });

    property.set(engine, value);

    const platform::WriteEffects effects = d.EffectsFor(ControlKind::WeekPlanner);
    EXPECT_EQ(property.get(engine), value);
    EXPECT_EQ(Repaints(*planner), (effects & platform::kRepaint) ? 1u : 0u);
    if (effects & platform::kNotify) {
      EXPECT_EQ(Site(*planner).ChangedProperties(), std::vector<std::string>{std::string(d.name)});
      EXPECT_TRUE(storedBeforeNotice);
      EXPECT_EQ(repaintsBeforeNotice, Repaints(*planner));
    } else {
      EXPECT_TRUE(Site(*planner).ChangedProperties().empty());
    }
    EXPECT_TRUE(ErrorTexts().empty());
  }
}

// One refused write: the set-up puts the planner in the state that makes the value invalid, and
// error is the number and description expected.
struct Refusal {
  std::string name;
  std::function<void(WeekPlanner&)> setUp;
  PropertyId id;
  SettingValue value;
  ErrorCode error;
};

std::vector<Refusal> Refusals() {
  const auto none = [](WeekPlanner&) {};
  // Starting at 20:00 shortens the day to 4 hours, so a length of 5 reaches 25:00 and overlaps the
  // next day.
  const auto startAt20 = [](WeekPlanner& p) { p.SetStartTime(TimeSerial(20, 0, 0)); };
  // A January 2000 range makes a March MinDate lie past the maximum and a December 1999 MaxDate
  // lie before the minimum.
  const auto january = [](WeekPlanner& p) { p.SetMinMaxDate(DateSerial(2000, 1, 1), DateSerial(2000, 1, 31)); };
  return {
      {"DayLength 0", none, PropertyId::DayLength, int32_t{0}, errnum::kDayLengthOutOfRange},
      {"DayLength 25", none, PropertyId::DayLength, int32_t{25}, errnum::kDayLengthOutOfRange},
      {"DayLength 5 from 20:00", startAt20, PropertyId::DayLength, int32_t{5}, errnum::kDayLengthOverlapsNextDay},
      {"StartTime 8:30", none, PropertyId::StartTime, Date{TimeSerial(8, 30, 0)}, errnum::kStartTimeNotWholeHour},
      {"StartTime 8:00:15", none, PropertyId::StartTime, Date{TimeSerial(8, 0, 15)},
       errnum::kStartTimeNotWholeHour},
      // The day could not be cut to fit: refused before the start is stored.
      {"StartTime with a date part", none, PropertyId::StartTime, Date{DateSerial(1998, 1, 1) + TimeSerial(9, 0, 0)},
       errnum::kDayLengthOutOfRange},
      {"MinDate past January", january, PropertyId::MinDate, Date{DateSerial(2000, 3, 1)},
       errnum::kMinDateAfterMaxDate},
      {"MaxDate before January", january, PropertyId::MaxDate, Date{DateSerial(1999, 12, 31)},
       errnum::kMaxDateBeforeMinDate},
      {"MinDate 1e300", none, PropertyId::MinDate, Date{1e300}, errnum::kOverflow},
      {"Font none", none, PropertyId::Font, platform::FontPtr{}, errnum::kObjectNotSet},
  };
}

// For each refusal, the row is looked up by id in the property table, its value and the day length
// are taken before the write, and the expected error must also be listed among the refusals the
// row's descriptor declares. Afterwards the value and day length are unchanged, no notice was sent
// and no repaint was started.
TEST_F(PlannerPropertyTable, RefusedWritesRaiseTheirErrorAndChangeNothing) {
  for (const Refusal& refusal : Refusals()) {
    SCOPED_TRACE(refusal.name);
    auto planner = Make();
    refusal.setUp(*planner);
    PlannerEngine& engine = Engine(*planner);
    const auto property = std::find_if(PlannerProperties().begin(), PlannerProperties().end(),
                                       [&](const PlannerProperty& p) { return p.id == refusal.id; });
    ASSERT_NE(property, PlannerProperties().end());
    const SettingValue before = property->get(engine);
    const int32_t dayLengthBefore = planner->DayLength();
    Site(*planner).ClearChangedProperties();
    Screen(*planner).ClearLog();

    vantrel::testing::ExpectError(refusal.error.number, [&] { property->set(engine, refusal.value); },
                                  refusal.error.description);

    const std::vector<ErrorCode>& declared = property->descriptor->refusals;
    EXPECT_TRUE(std::any_of(declared.begin(), declared.end(), [&](const ErrorCode& code) {
      return code.number == refusal.error.number && std::string(code.description) == refusal.error.description;
    }));
    EXPECT_EQ(property->get(engine), before);
    EXPECT_EQ(planner->DayLength(), dayLengthBefore);
    EXPECT_TRUE(Site(*planner).ChangedProperties().empty());
    EXPECT_EQ(Repaints(*planner), 0u);
  }
}

// Keys with their defaults are not written; the others are written in table
// order. The rows' default is the font size times two unrounded (16.5), so
// the 16-pixel rows are written too.
TEST_F(PlannerPropertyTable, TheStoreGetsTheChangedPropertiesInTableOrder) {
  // The setters run in a different order from the expected keys, so the store's order comes from
  // the table and not from the order of writes.
  auto planner = Make();
  planner->SetAutoWidth(false);
  planner->SetApptColor(0x000000FF);
  planner->SetMaxDate(DateSerial(1999, 1, 31));
  planner->SetBackColor(0x00C0C0C0);
  platform::MemoryPropertyStore store;
  planner->WriteProperties(store);
  std::vector<std::string> keys = store.Keys();
  // Drops every key starting with Category (rfind at position 0 is a prefix test), leaving the
  // plain properties.
  keys.erase(std::remove_if(keys.begin(), keys.end(), [](const std::string& k) { return k.rfind("Category", 0) == 0; }),
             keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"BackColor", "RowHeight", "MaxDate", "ApptColor", "AutoWidth"}));

  WeekPlanner loaded;
  loaded.ReadProperties(store);
  EXPECT_FALSE(loaded.AutoWidth());
  EXPECT_EQ(loaded.ApptColor(), 0x000000FFu);
  EXPECT_EQ(loaded.MaxDate(), DateSerial(1999, 1, 31));
  EXPECT_EQ(loaded.BackColor(), 0x00C0C0C0u);
  EXPECT_TRUE(ErrorTexts().empty());
}

// A damaged group count (more groups than the store has keys) is refused before
// a group is added: reported, and the planner still lays itself out.
TEST_F(PlannerPropertyTable, ADamagedGroupCountIsRefusedBeforeAnythingIsAdded) {
  // The store names one category list with one entry but claims 30000 groups, more than it holds
  // keys for.
  platform::MemoryPropertyStore store;
  store.WriteText("CategoryName", "Kinds", "");
  store.WriteLong("CategoryCount", 1, 0);
  store.WriteText("CategoryName(1)", "Red");
  store.WriteInteger("CategoryOtherCount", 30000, 0);
  auto planner = std::make_unique<WeekPlanner>();
  // The planner is sized and its log cleared before reading, so any Clear afterwards comes from
  // the read.
  planner->Resize(0, 300);
  Screen(*planner).ClearLog();
  planner->ReadProperties(store);
  // The first category list is read in full while no group is added; one error is reported, naming
  // UserControl_ReadProperties, and the planner still repaints.
  EXPECT_EQ(planner->ScheduleItems()->Categories()->Count(), 0);
  EXPECT_EQ(planner->Categories()->Name(), "Kinds");
  EXPECT_EQ(planner->Categories()->Count(), 1);
  ASSERT_EQ(ErrorTexts().size(), 1u);
  EXPECT_NE(ErrorTexts()[0].find("UserControl_ReadProperties"), std::string::npos) << ErrorTexts()[0];
  EXPECT_FALSE(Screen(*planner).OpsOf(SurfaceOp::Clear).empty());
}

}  // namespace
}  // namespace vantrel::planner::testing
