// Dates before 30 December 1899 keep their day and their time through the
// locale's text: a serial value below zero counts its days backwards and its
// time of day forwards (-1.25 is 29 December 1899 at 6:00).

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "vantrel/core/serial_date.h"
#include "vantrel/platform/locale/us_locale.h"

namespace vantrel {
namespace {

struct Moment {
  int year, month, day, hour, minute;
};

const std::vector<Moment> kMoments = {
    {100, 1, 1, 0, 0},     {100, 3, 1, 6, 30},    {1066, 10, 14, 9, 15}, {1582, 10, 15, 12, 0},
    {1850, 6, 15, 18, 30}, {1899, 12, 28, 23, 59}, {1899, 12, 29, 6, 0},  {1899, 12, 29, 18, 0},
    {1899, 12, 30, 0, 0},  {1899, 12, 30, 6, 0},  {1899, 12, 31, 18, 45}, {1900, 1, 1, 0, 1},
};

Date ValueOf(const Moment& m) { return AddMinutes(DateSerial(m.year, m.month, m.day), m.hour * 60 + m.minute); }

TEST(DatesBefore1899, SerialHelpersKeepTheDayAndTheTime) {
  EXPECT_EQ(ValueOf({1899, 12, 29, 6, 0}), -1.25);
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(std::to_string(m.year) + "-" + std::to_string(m.month) + "-" + std::to_string(m.day));
    const Date value = ValueOf(m);
    const DateParts parts = PartsOf(value);
    EXPECT_EQ(parts.year, m.year);
    EXPECT_EQ(parts.month, m.month);
    EXPECT_EQ(parts.day, m.day);
    EXPECT_EQ(parts.hour, m.hour);
    EXPECT_EQ(parts.minute, m.minute);
    EXPECT_EQ(DateOnly(value), DateSerial(m.year, m.month, m.day));
    EXPECT_EQ(MinutesOfDay(value), m.hour * 60 + m.minute);
  }
}

TEST(DatesBefore1899, LocaleTextFormatsAndParsesBackTheSameMoment) {
  const platform::UnitedStatesLocale locale;
  for (const Moment& m : kMoments) {
    const Date value = ValueOf(m);
    const std::string text = locale.Format(value, "mm/dd/yyyy hh:nn");
    SCOPED_TRACE(text);
    // "yyyy" writes the year's own digits: 100, not 0100.
    char expected[32];
    std::snprintf(expected, sizeof expected, "%02d/%02d/%d %02d:%02d", m.month, m.day, m.year, m.hour, m.minute);
    EXPECT_EQ(text, expected);
    const auto parsed = locale.ParseDateTime(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, value);
  }
}

}  // namespace
}  // namespace vantrel
