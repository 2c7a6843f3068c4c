/*
 * Unit tests for core helpers: rounding and integer arithmetic, serial dates, whose whole part
 * counts days and whose fraction is the time of day, US-style number parsing, Variant conversions,
 * and the synchronous Event and Connection mechanism. Each test pins known values together with
 * edge cases such as negative serials, out-of-range months and days that carry over, and handlers
 * that disconnect during a raise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/error.h"
#include "vantrel/core/event.h"
#include "vantrel/core/number_text.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/core/variant.h"

namespace vantrel {
namespace {

TEST(Arithmetic, NearestHalvesToEvenTruncatingDivisionSignedMod) {
  struct Case { double in; double out; };
  // Halves go to the even neighbour: 82.5 becomes 82, 49.5 becomes 50, -3.5 becomes -4, 0.5
  // becomes 0.
  for (const Case& c : std::vector<Case>{{82.5, 82}, {49.5, 50}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.6, 3}, {0.5, 0}})
    EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  // IntDiv truncates toward zero, and Mod takes the dividend's sign: -7 mod 2 is -1, 7 mod -2 is
  // 1.
  EXPECT_EQ(IntDiv(-7, 2), -3);
  EXPECT_EQ(Mod(-7, 2), -1);
  EXPECT_EQ(Mod(7, -2), 1);
  EXPECT_THROW(IntDiv(1, 0), Error);
  EXPECT_EQ(ToInteger(32767.4), 32767);
  try {
    // 32767.5 rounds half-even to 32768, past the 16-bit limit, so ToInteger throws.
    ToInteger(32767.5);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), 6);
  }
  EXPECT_THROW(ToLong(3e9), Error);
}

TEST(SerialDate, KnownValuesAndCarryOver) {
  EXPECT_EQ(DateSerial(1980, 1, 1), 29221);
  EXPECT_EQ(DateSerial(1899, 12, 30), 0);
  // Out-of-range parts carry over: month 13 is January of the next year, day 0 is the last day of
  // the previous month, and month 0 is December of the previous year.
  EXPECT_EQ(DateSerial(2000, 13, 1), DateSerial(2001, 1, 1));
  EXPECT_EQ(DateSerial(2000, 3, 0), DateSerial(2000, 2, 29));
  EXPECT_EQ(DateSerial(2000, 0, 1), DateSerial(1999, 12, 1));
  EXPECT_DOUBLE_EQ(TimeSerial(12, 0, 0), 0.5);
  const DateParts p = PartsOf(36526.6);  // 14:24 on 1 January 2000
  EXPECT_EQ(std::vector<int>({p.year, p.month, p.day, p.hour, p.minute, p.second}),
            std::vector<int>({2000, 1, 1, 14, 24, 0}));
  // Friday as 6 puts Sunday at 1.
  EXPECT_EQ(Weekday(DateSerial(2000, 5, 5)), 6);  // a Friday
  // For a negative serial, the fraction still counts forward from the day: -1.25 is day -1 at
  // 6:00, not at 18:00.
  const DateParts before = PartsOf(-1.25);
  EXPECT_EQ(std::vector<int>({before.year, before.month, before.day, before.hour}), std::vector<int>({1899, 12, 29, 6}));
}

TEST(SerialDate, TimeOfDayInWholeMinutes) {
  const Date t = DateSerial(2000, 5, 5) + TimeSerial(9, 30, 45);
  // Seconds are dropped: 9:30:45 gives 570 minutes.
  EXPECT_EQ(MinutesOfDay(t), 9 * 60 + 30);
  EXPECT_DOUBLE_EQ(TimeOfDayWholeMinutes(t), TimeSerial(9, 30, 0));
  // 0.6 of a day is exactly 14:24, so nothing is truncated.
  EXPECT_DOUBLE_EQ(TimeOfDayWholeMinutes(36526.6), 0.6);
  // A value a hair under a minute boundary rounds to the second first.
  EXPECT_EQ(MinutesOfDay(TimeSerial(10, 0, 0) - 1e-9), 600);
}

TEST(SerialDate, BoundariesCrossedAndExactAddition) {
  const Date monday = DateSerial(2000, 5, 1);
  // DaysBetween counts midnights crossed, with sign; staying within one day gives 0.
  EXPECT_EQ(DaysBetween(monday + 0.99, monday + 1.01), 1);
  EXPECT_EQ(DaysBetween(monday + 1.01, monday + 0.99), -1);
  EXPECT_EQ(DaysBetween(monday, monday + 0.9), 0);
  // MinutesBetween counts minute boundaries, so one second across 9:01 counts as 1.
  EXPECT_EQ(MinutesBetween(TimeSerial(9, 0, 59), TimeSerial(9, 1, 0)), 1);
  // The second value carries monday's whole days, so monday*1440 is added to the 60 minutes.
  EXPECT_EQ(MinutesBetween(TimeSerial(8, 0, 0), monday + TimeSerial(9, 0, 0)), static_cast<int64_t>(monday) * 1440 + 60);
  EXPECT_DOUBLE_EQ(AddMinutes(TimeSerial(8, 0, 0), 90), TimeSerial(9, 30, 0));
  EXPECT_EQ(AddDays(monday, 30), DateSerial(2000, 5, 31));
  EXPECT_DOUBLE_EQ(AddDays(0.25, -1), -1.25);  // crossing the epoch keeps the time of day
  EXPECT_DOUBLE_EQ(AddDays(-1.25, 1), 0.25);
}

TEST(NumberText, UnitedStatesRules) {
  struct Case { const char* text; std::optional<double> value; };
  // Spaces, a sign, an exponent and a leading dot are accepted; a comma must follow digits, and an
  // exponent needs digits.
  for (const Case& c : std::vector<Case>{{"12", 12.0}, {" -7 ", -7.0}, {"12.6", 12.6}, {"1,234.5", 1234.5}, {"+3", 3.0},
                                         {"1e3", 1000.0}, {".5", 0.5}, {"", std::nullopt}, {"abc", std::nullopt},
                                         {"12a", std::nullopt}, {"1.2.3", std::nullopt}, {"-", std::nullopt},
                                         {"1e", std::nullopt}, {",5", std::nullopt}})
    EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
}

TEST(Variant, KindsAndConversions) {
  EXPECT_TRUE(Variant().IsEmpty());
  EXPECT_FALSE(Variant().ReadsAsNumber());
  EXPECT_TRUE(Variant("2").ReadsAsNumber());
  EXPECT_TRUE(Variant("2").IsText());
  EXPECT_FALSE(Variant("Red").ReadsAsNumber());
  // Both conversions round half-even: 2.5 becomes 2, "3.5" becomes 4.
  EXPECT_EQ(Variant(2.5).AsLong(), 2);
  EXPECT_EQ(Variant("3.5").AsInteger(), 4);
  struct Case { Variant in; std::string text; };
  // -0.0 prints as "0", very large values use exponent form, and Empty gives "".
  for (const Case& c : std::vector<Case>{{Variant(2.5), "2.5"}, {Variant(100000), "100000"}, {Variant(-2e9), "-2000000000"},
                                         {Variant(-0.0), "0"}, {Variant(1e20), "1e+20"}, {Variant("Red"), "Red"}, {Variant(), ""}})
    EXPECT_EQ(c.in.AsText(), c.text) << c.text;
  // AsNumber throws for non-numeric text and for Empty.
  EXPECT_THROW(Variant("Red").AsNumber(), Error);
  EXPECT_THROW(Variant().AsNumber(), Error);
}

TEST(Event, RaisesSynchronouslyAndDisconnectsWhenTheConnectionDrops) {
  Event<int&> changed;
  std::vector<std::string> calls;
  // Handlers run in connection order, so value goes (1+1)*10 = 20.
  auto first = changed.Connect([&](int& v) { calls.push_back("first"); v += 1; });
  {
    auto second = changed.Connect([&](int& v) { calls.push_back("second"); v *= 10; });
    int value = 1;
    changed.Raise(value);
    EXPECT_EQ(value, 20);  // by-reference arguments reach the source
  }
  // The second connection went out of scope, so only the first runs: 1+1 = 2.
  int value = 1;
  changed(value);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
  // After Release the handler is still registered, so HandlerCount stays 1.
  first.Release();
  EXPECT_EQ(changed.HandlerCount(), 1u);
}

TEST(Event, EveryHandlerReceivesTheSameByValueArgument) {
  Event<std::string> named;
  std::vector<std::string> seen;
  // Each handler gets its own copy, so the first one's move leaves the second one's text intact.
  auto first = named.Connect([&](std::string text) { seen.push_back(std::move(text)); });
  auto second = named.Connect([&](std::string text) { seen.push_back(std::move(text)); });
  named.Raise("Dentist appointment with a long description");
  EXPECT_EQ(seen, (std::vector<std::string>(2, "Dentist appointment with a long description")));
}

TEST(Event, AHandlerMayDisconnectAnotherDuringARaise) {
  Event<> ping;
  int laterCalls = 0;
  Connection later;
  // The first handler disconnects the later one before it is reached in the same raise.
  auto first = ping.Connect([&] { later.Disconnect(); });
  later = ping.Connect([&] { ++laterCalls; });
  ping();
  EXPECT_EQ(laterCalls, 0);
}

}  // namespace
}  // namespace vantrel
