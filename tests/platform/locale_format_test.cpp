// Formatting dates, times and numbers with the United States default and with a
// second locale.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/german_locale.h"
#include "support/headless_fixture.h"
#include "vantrel/core/error.h"
#include "vantrel/platform/locale/us_locale.h"

namespace vantrel {
namespace {

using platform::ConventionLocale;
using platform::UnitedStatesLocale;

// 6 May 2000 at midnight, a Saturday with no time part.
const Date kSaturday = DateSerial(2000, 5, 6);
// Hour 19, minute 5 and second 7 all differ from day 9 and month 11, so each case below shows
// which field a token read.
const Date kEvening = DateSerial(2000, 11, 9) + TimeSerial(19, 5, 7);

// The headless platform installs the United States locale as the default, and `Current().locale`
// is the same object the fixture hands out.
TEST(LocaleService, HeadlessDefaultIsUnitedStatesEnglish) {
  testing::ScopedHeadlessPlatform platform;
  EXPECT_EQ(platform.Locale().ShortDate(kSaturday), "5/6/2000");
  EXPECT_EQ(platform::Current().locale.get(), &platform.Locale());
}

TEST(UnitedStatesLocale, NamedFormats) {
  const UnitedStatesLocale us;
  struct Case { Date value; const char* shortDate; const char* shortTime; const char* mediumTime; const char* longTime; };
  // Each value goes through all four named time formats. A value with no whole-day part is on the
  // zero date, so `ShortDate` shows 12/30/1899. Only `MediumTime` pads the hour to two digits.
  for (const Case& c : std::vector<Case>{
           {kSaturday, "5/6/2000", "12:00 AM", "12:00 AM", "12:00:00 AM"},
           {TimeSerial(9, 30, 0), "12/30/1899", "9:30 AM", "09:30 AM", "9:30:00 AM"},
           {TimeSerial(12, 0, 0), "12/30/1899", "12:00 PM", "12:00 PM", "12:00:00 PM"},
           {TimeSerial(23, 59, 59), "12/30/1899", "11:59 PM", "11:59 PM", "11:59:59 PM"},
           {DateSerial(1998, 12, 25) + TimeSerial(10, 30, 0), "12/25/1998", "10:30 AM", "10:30 AM", "10:30:00 AM"},
           {-1.25, "12/29/1899", "6:00 AM", "06:00 AM", "6:00:00 AM"},  // before the epoch the fraction still counts forward
       }) {
    // Streaming `c.value` names the failing case in the message.
    EXPECT_EQ(us.ShortDate(c.value), c.shortDate) << c.value;
    EXPECT_EQ(us.ShortTime(c.value), c.shortTime) << c.value;
    EXPECT_EQ(us.MediumTime(c.value), c.mediumTime) << c.value;
    EXPECT_EQ(us.LongTime(c.value), c.longTime) << c.value;
  }
  EXPECT_EQ(us.LongDate(kSaturday), "Saturday, May 6, 2000");
}

// `DateText` drops the date when the whole-day part is zero and drops the time at exactly
// midnight. A value of 0.0 still shows its time, so the text is never empty. kSaturday +
// 0.999999999 is about 0.0000864 s short of midnight, so it rounds to 5/7/2000 at midnight and
// shows the date alone.
TEST(UnitedStatesLocale, StandardDateTextLeavesOutZeroDateAndMidnight) {
  const UnitedStatesLocale us;
  struct Case { Date value; const char* text; };
  for (const Case& c : std::vector<Case>{
           {kSaturday, "5/6/2000"},
           {kSaturday + TimeSerial(9, 30, 0), "5/6/2000 9:30:00 AM"},
           {TimeSerial(9, 30, 0), "9:30:00 AM"},
           {0.0, "12:00:00 AM"},
           {kSaturday + TimeSerial(23, 59, 59), "5/6/2000 11:59:59 PM"},
           {kSaturday + 0.999999999, "5/7/2000"},  // rounds to the next midnight
           {-1.25, "12/29/1899 6:00:00 AM"},
       })
    EXPECT_EQ(us.DateText(c.value), c.text) << c.value;
}

// Tokens are case-insensitive. "m" means minutes right after an hour token or right before a
// seconds token, and the month elsewhere. So in "dd mm hh" the "mm" is 11, while in "hh:mm" it is
// 05. Without an AM/PM marker the hour runs 0–23.
TEST(UnitedStatesLocale, FormatPatterns) {
  const UnitedStatesLocale us;
  struct Case { Date value; const char* pattern; const char* text; };
  for (const Case& c : std::vector<Case>{
           // day headers: the carriage return and the hyphens are copied
           {kSaturday, "dddd\rdd-mmm-yyyy", "Saturday\r06-May-2000"},
           {kSaturday, "d ddd m mm mmm mmmm yy", "6 Sat 5 05 May May 00"},
           {kSaturday, "DDDD, MMMM D, YYYY", "Saturday, May 6, 2000"},  // tokens in any case
           {kSaturday, "yyyy-mm-dd", "2000-05-06"},                     // mm after a year is the month
           {kSaturday, "ddddd|dddddd", "5/6/2000|Saturday, May 6, 2000"},
           {kSaturday, "(d) \"dd\" \\m", "(6) dd m"},                   // quotes and backslash copy
           {kSaturday, "y-w-q", "y-w-q"},                              // letters that are no token
           // times: m after an hour or before a second is minutes; without a marker the clock has 24 hours
           {kEvening, "hh:mm", "19:05"},
           {kEvening, "h:m:s", "19:5:7"},
           {kEvening, "mm:ss", "05:07"},
           {kEvening, "h:nn:ss", "19:05:07"},
           {kEvening, "dd mm hh", "09 11 19"},
           {kEvening, "hh \"at\" mm", "19 at 05"},  // literals between the hour and mm do not matter
           // the markers keep the letter case the pattern gives each half
           {kEvening, "hh:mm AM/PM", "07:05 PM"},
           {kEvening, "hh:mm am/pm", "07:05 pm"},
           {kEvening, "hh:mm Am/PM", "07:05 PM"},
           {TimeSerial(8, 0, 0), "hh:mm Am/PM", "08:00 Am"},
           {TimeSerial(0, 30, 0), "hh:mm AM/PM", "12:30 AM"},
           {TimeSerial(12, 30, 0), "h:mm a/p", "12:30 p"},
           {TimeSerial(8, 0, 0), "h A/P", "8 A"},
           {kEvening, "h AMPM", "7 PM"},
           // named formats, in any case; the empty pattern is the standard conversion
           {kEvening, "Short Date", "11/9/2000"},
           {kEvening, "medium time", "07:05 PM"},
           {kEvening, "LONG TIME", "7:05:07 PM"},
           {kEvening, "Short Time", "7:05 PM"},
           {kEvening, "Long Date", "Thursday, November 9, 2000"},
           {kEvening, "Medium Date", "09-Nov-00"},
           {kEvening, "General Date", "11/9/2000 7:05:07 PM"},
           {kEvening, "", "11/9/2000 7:05:07 PM"},
           // the limits of the calendar
           {DateSerial(100, 1, 1), "m/d/yyyy", "1/1/100"},
           {DateSerial(9999, 12, 31) + TimeSerial(23, 59, 59), "m/d/yyyy hh:nn:ss", "12/31/9999 23:59:59"},
       })
    EXPECT_EQ(us.Format(c.value, c.pattern), c.text) << c.pattern;
}

// Years outside 100–9999, huge values, NaN and infinity all throw `Error` with number
// `errnum::kOverflow`. `ADD_FAILURE` fires only if `Format` returns instead of throwing.
// `DateText` and `ShortTime` must throw too.
TEST(UnitedStatesLocale, FormatRefusesValuesOutsideTheCalendar) {
  const UnitedStatesLocale us;
  for (const Date value : {DateSerial(10000, 1, 1), DateSerial(99, 12, 31), 1e300, -1e300,
                           std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    try {
      us.Format(value, "dddd\rdd-mmm-yyyy");
      ADD_FAILURE() << value;
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), errnum::kOverflow);
    }
    EXPECT_THROW(us.DateText(value), Error);
    EXPECT_THROW(us.ShortTime(value), Error);
  }
}

// Days are numbered 1 (Sunday) to 7 (Saturday) and months 1 to 12. Numbers outside these ranges
// give an empty string instead of throwing.
TEST(UnitedStatesLocale, DayAndMonthNames) {
  const UnitedStatesLocale us;
  EXPECT_EQ(us.DayName(1, false), "Sunday");
  EXPECT_EQ(us.DayName(7, true), "Sat");
  EXPECT_EQ(us.DayName(4, true).substr(0, 1), "W");  // the week planner's one-letter header
  EXPECT_EQ(us.MonthName(9, false), "September");
  EXPECT_EQ(us.MonthName(12, true), "Dec");
  // For day names, 0, 8 and -1 are outside the range; for month names, 0 and 13 are.
  for (const int outside : {0, 8, -1}) EXPECT_EQ(us.DayName(outside, false), "");
  for (const int outside : {0, 13}) EXPECT_EQ(us.MonthName(outside, true), "");
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Rounding can carry: 9.995 gives
// 10.00. A negative value that rounds to zero loses its sign, so -0.001 gives 0.00. "#.##" leaves
// out the leading zero, and an empty pattern writes the number in general form.
TEST(UnitedStatesLocale, NumberPatterns) {
  const UnitedStatesLocale us;
  struct Case { double value; const char* pattern; const char* text; };
  for (const Case& c : std::vector<Case>{
           {0, "00", "00"}, {5, "00", "05"}, {30, "00", "30"}, {123, "00", "123"}, {-5, "00", "-05"},
           {2.5, "0", "3"}, {3.5, "0", "4"}, {-2.5, "0", "-3"},  // halves away from zero
           {0.125, "0.00", "0.13"}, {9.995, "0.00", "10.00"}, {-0.001, "0.00", "0.00"},
           {1234567.891, "#,##0.00", "1,234,567.89"}, {999.5, "#,##0", "1,000"},
           {0.5, "#.##", ".5"}, {12, "0.0#", "12.0"}, {7, "\"x\"0 \\%", "x7 %"}, {7, "none", "none"},
           {5, "", "5"}, {12.25, "", "12.25"},
       })
    EXPECT_EQ(us.FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

// The same calls follow the supplied conventions: day before month, a 24-hour clock, German names,
// '.' to group digits and ',' for decimals.
TEST(SecondLocale, FormatsWithItsOwnConventions) {
  const ConventionLocale german(testing::GermanConventions());
  EXPECT_EQ(german.ShortDate(kSaturday), "6.5.2000");
  EXPECT_EQ(german.ShortTime(kEvening), "19:05");
  EXPECT_EQ(german.MediumTime(TimeSerial(7, 0, 0)), "07:00");
  EXPECT_EQ(german.DateText(kSaturday + TimeSerial(9, 30, 0)), "6.5.2000 09:30:00");
  EXPECT_EQ(german.Format(kSaturday, "dddd\rdd-mmm-yyyy"), "Samstag\r06-Mai-2000");
  // The test case for March checks that a month name with a non-ASCII letter comes through as
  // UTF-8.
  EXPECT_EQ(german.Format(DateSerial(2000, 3, 1), "mmmm"), "M\u00e4rz");
  EXPECT_EQ(german.LongDate(kSaturday), "Samstag, 6. Mai 2000");
  EXPECT_EQ(german.FormatNumber(1234.5, "#,##0.00"), "1.234,50");
  EXPECT_EQ(german.FormatNumber(12.25, ""), "12,25");
}

}  // namespace
}  // namespace vantrel
