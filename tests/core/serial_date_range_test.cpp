// Which serial date-times a date can hold, and the date helpers refusing the
// rest instead of converting them.

#include "vantrel/core/serial_date_range.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "support/error_expectations.h"
#include "support/serial_date_limits.h"

namespace vantrel {
namespace {

using testing::ErrorNumberOf;
using testing::HoldableLimitDates;
using testing::NamedDate;
using testing::UnholdableDates;

// A name for SCOPED_TRACE and a call that throws away the helper's result; only whether the call
// raises an error is checked.
struct Helper {
  std::string name;
  std::function<void(Date)> call;
};

// Every helper that turns a date into whole numbers; the two-date ones are
// tried with the value in either place.
std::vector<Helper> ConvertingHelpers() {
  // An ordinary date used as the other operand of the two-date helpers, so any error can only come
  // from the value under test.
  const Date plain = DateSerial(2000, 5, 5);
  return {{"PartsOf", [](Date v) { PartsOf(v); }},
          {"Weekday", [](Date v) { Weekday(v); }},
          {"DateOnly", [](Date v) { DateOnly(v); }},
          {"TimeOfDayWholeMinutes", [](Date v) { TimeOfDayWholeMinutes(v); }},
          {"MinutesOfDay", [](Date v) { MinutesOfDay(v); }},
          {"DaysBetween from", [plain](Date v) { DaysBetween(v, plain); }},
          {"DaysBetween to", [plain](Date v) { DaysBetween(plain, v); }},
          {"MinutesBetween from", [plain](Date v) { MinutesBetween(v, plain); }},
          {"MinutesBetween to", [plain](Date v) { MinutesBetween(plain, v); }}};
}

// For every unholdable value, the predicate rejects it and RequireSerialDate and every converting
// helper raise kOverflow. No helper may convert such a value silently.
TEST(SerialDateRange, UnholdableValuesRaiseOverflow) {
  for (const NamedDate& date : UnholdableDates()) {
    SCOPED_TRACE(date.name);
    EXPECT_FALSE(IsHoldableSerialDate(date.value));
    EXPECT_EQ(ErrorNumberOf([&] { RequireSerialDate(date.value); }), errnum::kOverflow);
    for (const Helper& helper : ConvertingHelpers()) {
      SCOPED_TRACE(helper.name);
      EXPECT_EQ(ErrorNumberOf([&] { helper.call(date.value); }), errnum::kOverflow);
    }
  }
}

TEST(SerialDateRange, TheFirstAndLastDaysAreHeldAndConverted) {
  for (const NamedDate& date : HoldableLimitDates()) {
    SCOPED_TRACE(date.name);
    EXPECT_TRUE(IsHoldableSerialDate(date.value));
    EXPECT_EQ(RequireSerialDate(date.value), date.value);
    for (const Helper& helper : ConvertingHelpers()) {
      SCOPED_TRACE(helper.name);
      // ErrorNumberOf gives 0 here: a date at either limit passes through every helper without
      // raising.
      EXPECT_EQ(ErrorNumberOf([&] { helper.call(date.value); }), 0);
    }
  }
  // Half a day before the first day still reads back as the first day at hour 12, and half a day
  // after the last day reads as the last day at hour 12. The fraction is the time within that same
  // day at both ends of the range.
  const DateParts first = PartsOf(DateSerial(100, 1, 1) - 0.5);
  EXPECT_EQ((std::vector<int>{first.year, first.month, first.day, first.hour}), (std::vector<int>{100, 1, 1, 12}));
  const DateParts last = PartsOf(DateSerial(9999, 12, 31) + 0.5);
  EXPECT_EQ((std::vector<int>{last.year, last.month, last.day, last.hour}), (std::vector<int>{9999, 12, 31, 12}));
  // The first and last holdable days are 3615899 days apart.
  EXPECT_EQ(DaysBetween(DateSerial(100, 1, 1), DateSerial(9999, 12, 31)), 3615899);
}

// Day 1 is the base, so day d adds d-1 days. The expected values do that sum in double, where
// INT_MIN - 1 cannot overflow as it would in int.
TEST(SerialDateRange, DateSerialCarriesAnyDayCountWithoutOverflowing) {
  EXPECT_EQ(DateSerial(2000, 1, INT_MIN), DateSerial(2000, 1, 1) + static_cast<double>(INT_MIN) - 1.0);
  EXPECT_EQ(DateSerial(2000, 1, INT_MAX), DateSerial(2000, 1, 1) + static_cast<double>(INT_MAX) - 1.0);
}

}  // namespace
}  // namespace vantrel
