// StartTime, MinDate and MaxDate take only what a serial date-time can hold;
// a refused value raises Overflow before the control, its settings record or
// its host hear of it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/grid_fixture.h"
#include "support/error_expectations.h"
#include "support/serial_date_limits.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::grid::testing {
namespace {

using vantrel::testing::ErrorNumberOf;
using vantrel::testing::HoldableLimitDates;
using vantrel::testing::NamedDate;
using vantrel::testing::UnholdableDates;

struct DateSetting {
  std::string name;
  std::function<void(GridEngine&, Date)> write;
};

// Each way a date reaches a control; SetMinMaxDate is tried with the
// unholdable value in either place, the other being a plain day.
std::vector<DateSetting> DateSettings() {
  const Date plainDay = DateSerial(1998, 1, 5);
  return {{"StartTime", [](GridEngine& g, Date v) { g.SetStartTime(v); }},
          {"MinDate", [](GridEngine& g, Date v) { g.SetMinDate(v); }},
          {"MaxDate", [](GridEngine& g, Date v) { g.SetMaxDate(v); }},
          {"SetMinMaxDate first", [plainDay](GridEngine& g, Date v) { g.SetMinMaxDate(v, plainDay); }},
          {"SetMinMaxDate second", [plainDay](GridEngine& g, Date v) { g.SetMinMaxDate(plainDay, v); }}};
}

struct DateSnapshot {
  Date startTime, minDate, maxDate, recordStart, recordMin, recordMax;
  bool operator==(const DateSnapshot&) const = default;
};

DateSnapshot SnapshotOf(GridEngine& g) {
  const auto& record = g.Settings();
  return {g.StartTime(), g.MinDate(), g.MaxDate(), record->StartTime(), record->MinDate(), record->MaxDate()};
}

class DatePropertiesRangeTest : public GridFixture {};

TEST_F(DatePropertiesRangeTest, UnholdableDatesAreRefusedAndChangeNothing) {
  auto schedule = MakeSchedule();
  GridEngine& engine = EngineOf(*schedule);
  const DateSnapshot before = SnapshotOf(engine);
  Site(engine).ClearChangedProperties();
  Screen(engine).ClearLog();
  for (const DateSetting& setting : DateSettings()) {
    for (const NamedDate& date : UnholdableDates()) {
      SCOPED_TRACE(setting.name + " = " + date.name);
      EXPECT_EQ(ErrorNumberOf([&] { setting.write(engine, date.value); }), errnum::kOverflow);
      EXPECT_EQ(SnapshotOf(engine), before);
    }
  }
  EXPECT_TRUE(Site(engine).ChangedProperties().empty());
  EXPECT_EQ(RepaintCount(engine), 0u);
  EXPECT_TRUE(ErrorTexts().empty());
}

TEST_F(DatePropertiesRangeTest, TheRoomGridRefusesAnUnholdableStartTime) {
  auto rooms = MakeRoomSchedule();
  for (const NamedDate& date : UnholdableDates()) {
    SCOPED_TRACE(date.name);
    EXPECT_EQ(ErrorNumberOf([&] { rooms->SetStartTime(date.value); }), errnum::kOverflow);
    EXPECT_EQ(rooms->StartTime(), 0);
  }
}

TEST_F(DatePropertiesRangeTest, TheFirstAndLastHoldableDaysAreTaken) {
  struct Stored {
    std::string name;
    std::function<void(GridEngine&, Date)> write;
    std::function<bool(GridEngine&, Date)> holds;
  };
  // A start time is a whole hour of no particular day, so only the day range
  // reaches the limits; each single end is written inside a range that takes it.
  const std::vector<Stored> settings = {
      {"MinDate", [](GridEngine& g, Date v) { g.SetMinMaxDate(v, v); g.SetMinDate(v); },
       [](GridEngine& g, Date v) { return g.MinDate() == v && g.Settings()->MinDate() == v; }},
      {"MaxDate", [](GridEngine& g, Date v) { g.SetMinMaxDate(v, v); g.SetMaxDate(v); },
       [](GridEngine& g, Date v) { return g.MaxDate() == v && g.Settings()->MaxDate() == v; }},
      {"SetMinMaxDate", [](GridEngine& g, Date v) { g.SetMinMaxDate(v, v); },
       [](GridEngine& g, Date v) { return g.MinDate() == v && g.MaxDate() == v; }}};
  auto schedule = MakeSchedule();
  GridEngine& engine = EngineOf(*schedule);
  for (const Stored& setting : settings) {
    for (const NamedDate& date : HoldableLimitDates()) {
      SCOPED_TRACE(setting.name + " = " + date.name);
      setting.write(engine, date.value);
      EXPECT_TRUE(setting.holds(engine, date.value));
    }
  }
}

}  // namespace
}  // namespace vantrel::grid::testing
