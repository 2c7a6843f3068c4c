// StartTime, MinDate and MaxDate take only what a serial date-time can hold;
// a refused value raises Overflow before the control, its settings record or
// its host hear of it. A day range of any length is stored: one longer than
// the scroll bar can reach is reported by the scroll set-up, once per range.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/grid_fixture.h"
#include "support/error_expectations.h"
#include "support/serial_date_limits.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/model/globals.h"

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

TEST_F(DatePropertiesRangeTest, SpansWhoseScrollRangeFitsAreTakenQuietly) {
  auto schedule = MakeSchedule();
  GridEngine& engine = EngineOf(*schedule);
  const Date first = DateSerial(1900, 1, 1);
  // The bar reaches two columns past the last full screen of days.
  const int64_t longestFitting = 32767 - 2 + engine.GetVisibleDayCount();
  for (const int64_t span : {int64_t{32765}, int64_t{32766}, int64_t{32767}, int64_t{32768}, longestFitting}) {
    SCOPED_TRACE(span);
    const Date last = AddDays(first, static_cast<double>(span));
    schedule->SetMinMaxDate(first, last);
    EXPECT_EQ(schedule->MinDate(), first);
    EXPECT_EQ(schedule->MaxDate(), last);
    EXPECT_EQ(engine.Settings()->MaxDate(), last);
    EXPECT_EQ(engine.HScroll().Max(), span - engine.GetVisibleDayCount() + 2);
    EXPECT_TRUE(engine.HScroll().Enabled());
  }
  EXPECT_TRUE(ErrorTexts().empty());
}

TEST_F(DatePropertiesRangeTest, ALongerRangeIsStoredAndItsScrollLimitReportedOncePerRange) {
  auto schedule = MakeSchedule();
  GridEngine& engine = EngineOf(*schedule);
  const std::string limit = ErrorBoxText(6, "Overflow", "Schedule.SetupScroll");
  const Date first = DateSerial(1900, 1, 1);
  const Date century = DateSerial(2000, 1, 1);
  Site(engine).ClearChangedProperties();

  schedule->SetMinMaxDate(first, century);
  EXPECT_EQ(schedule->MinDate(), first);
  EXPECT_EQ(schedule->MaxDate(), century);
  EXPECT_EQ(engine.Settings()->MinDate(), first);
  EXPECT_EQ(engine.Settings()->MaxDate(), century);
  EXPECT_EQ(ErrorTexts(), std::vector<std::string>{limit});

  // Repaints of the same range, at any size, report nothing more.
  Screen(engine).ClearLog();
  schedule->Refresh();
  schedule->Resize(640, 480);
  schedule->Refresh();
  EXPECT_GE(RepaintCount(engine), 3u);
  EXPECT_EQ(ErrorTexts().size(), 1u);
  // The rest of the grid is drawn, scrolled as far as the bar reaches.
  EXPECT_TRUE(engine.HScroll().Visible());
  EXPECT_FALSE(Screen(engine).OpsOf(SurfaceOp::RaisedEdge).empty());

  // Each further range is a change: the single write of an end is stored too.
  const Date later = DateSerial(2001, 1, 1);
  schedule->SetMaxDate(later);
  EXPECT_EQ(schedule->MaxDate(), later);
  EXPECT_EQ(ErrorTexts(), (std::vector<std::string>{limit, limit}));
  EXPECT_EQ(Site(engine).ChangedProperties(), std::vector<std::string>{"MaxDate"});

  // A range the bar takes forgets the report; the long one comes back with a new one.
  schedule->SetMinMaxDate(DateSerial(2000, 1, 1), DateSerial(2000, 12, 31));
  EXPECT_EQ(engine.HScroll().Max(), 365 - engine.GetVisibleDayCount() + 2);
  schedule->SetMinMaxDate(first, century);
  EXPECT_EQ(ErrorTexts(), (std::vector<std::string>{limit, limit, limit}));
}

TEST_F(DatePropertiesRangeTest, MoreRoomsThanTheBarReachesAreReportedOncePerCount) {
  constexpr int32_t kRooms = 33000;
  auto rooms = MakeRoomSchedule();
  rooms->Rooms()->Internal().SetNoRefresh(true);
  for (int32_t i = 1; i <= kRooms; ++i) rooms->Rooms()->Add("R" + std::to_string(i));
  rooms->Rooms()->Internal().SetNoRefresh(false);
  const std::string limit = ErrorBoxText(6, "Overflow", "RoomSchedule.SetupScroll");
  rooms->Refresh();
  rooms->Refresh();
  EXPECT_EQ(ErrorTexts(), std::vector<std::string>{limit});
  rooms->Rooms()->Add("One more");
  EXPECT_EQ(ErrorTexts(), (std::vector<std::string>{limit, limit}));
}

}  // namespace
}  // namespace vantrel::grid::testing
