// Reading typed dates, times and numbers back with the locale's rules.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/german_locale.h"
#include "support/headless_fixture.h"
#include "vantrel/core/number_text.h"
#include "vantrel/core/variant.h"
#include "vantrel/platform/locale/us_locale.h"

namespace vantrel {
namespace {

using platform::ConventionLocale;
using platform::UnitedStatesLocale;

const Date kSaturday = DateSerial(2000, 5, 6);

// A `value` of nullopt means the text must be rejected.
struct ParseCase {
  std::string text;
  std::optional<Date> value;
};

// Checks for each text that `ParseDateTime` gives the expected value and that `IsDate` is true
// exactly when a value is expected, so the two methods never disagree.
void ExpectParses(const platform::Locale& locale, const std::vector<ParseCase>& cases) {
  for (const ParseCase& c : cases) {
    const std::optional<Date> parsed = locale.ParseDateTime(c.text);
    EXPECT_EQ(parsed, c.value) << '"' << c.text << '"';
    EXPECT_EQ(locale.IsDate(c.text), c.value.has_value()) << '"' << c.text << '"';
  }
}

// Two-digit years 0–29 are read as 2000–2029 and 30–99 as 1900–1999; see the last four cases.
// Month names match in any case and may be abbreviated with a period. A leading weekday must match
// the date it goes with.
TEST(UnitedStatesLocale, ParsesDatesAsTyped) {
  ExpectParses(UnitedStatesLocale(), {
                                         {"5/6/2000", kSaturday},
                                         {"05/06/2000", kSaturday},
                                         {" 5/6/2000 ", kSaturday},
                                         {"5-6-2000", kSaturday},
                                         {"5/6/00", kSaturday},
                                         {"2000-05-06", kSaturday},  // a long first number is the year
                                         {"2000/5/6", kSaturday},
                                         {"May 6, 2000", kSaturday},
                                         {"may 6 2000", kSaturday},
                                         {"6 May 2000", kSaturday},
                                         {"06-May-2000", kSaturday},
                                         {"Jan. 6, 2000", DateSerial(2000, 1, 6)},
                                         {"December 25, 1998", DateSerial(1998, 12, 25)},
                                         {"Saturday, May 6, 2000", kSaturday},
                                         {"Saturday\r06-May-2000", kSaturday},  // a day header reads back
                                         {"sat 5/6/2000", kSaturday},
                                         {"2/29/2000", DateSerial(2000, 2, 29)},
                                         {"1/1/100", DateSerial(100, 1, 1)},
                                         {"12/31/9999", DateSerial(9999, 12, 31)},
                                         // the two-digit year window
                                         {"1/1/0", DateSerial(2000, 1, 1)},
                                         {"1/1/29", DateSerial(2029, 1, 1)},
                                         {"1/1/30", DateSerial(1930, 1, 1)},
                                         {"1/1/99", DateSerial(1999, 1, 1)},
                                     });
}

// 12 AM is midnight (0.0) and 12 PM is noon. A marker may be the full or one-letter form, in any
// case, with or without a blank before it.
TEST(UnitedStatesLocale, ParsesTimesAsTyped) {
  ExpectParses(UnitedStatesLocale(), {
                                         {"9:30", TimeSerial(9, 30, 0)},
                                         {"9:30 PM", TimeSerial(21, 30, 0)},
                                         {"9:30pm", TimeSerial(21, 30, 0)},
                                         {"9:30 a", TimeSerial(9, 30, 0)},
                                         {"7 pm", TimeSerial(19, 0, 0)},
                                         {"7PM", TimeSerial(19, 0, 0)},
                                         {"7 p", TimeSerial(19, 0, 0)},
                                         {"19:00", TimeSerial(19, 0, 0)},
                                         {"9:30:45", TimeSerial(9, 30, 45)},
                                         {"9:30:45 PM", TimeSerial(21, 30, 45)},
                                         {"09:05", TimeSerial(9, 5, 0)},
                                         {"9:5", TimeSerial(9, 5, 0)},
                                         {"0:00", 0.0},
                                         {"12:00 AM", 0.0},
                                         {"12:15 AM", TimeSerial(0, 15, 0)},
                                         {"12:15 PM", TimeSerial(12, 15, 0)},
                                         {"23:59:59", TimeSerial(23, 59, 59)},
                                         {"07:00 Pm", TimeSerial(19, 0, 0)},
                                         {"08:00 Am", TimeSerial(8, 0, 0)},
                                     });
}

// The date and the time may come in either order. A value before the epoch has a negative day but
// a positive time of day: -1.25 is 29 Dec 1899 at 6:00.
TEST(UnitedStatesLocale, ParsesDateAndTimeTogether) {
  const Date evening = kSaturday + TimeSerial(21, 30, 0);
  ExpectParses(UnitedStatesLocale(), {
                                         {"5/6/2000 9:30 PM", evening},
                                         {"9:30 PM 5/6/2000", evening},
                                         {"May 6, 2000 21:30", evening},
                                         {"5/6/2000 9:30:00 PM", evening},
                                         {"12/29/1899 6:00:00 AM", -1.25},  // before the epoch
                                     });
}

// The list covers out-of-range fields, a nonexistent 29 Feb 1900, incomplete dates, mixed
// separators, repeated or misplaced markers, two dates or two times, a weekday that does not match
// (6 May 2000 is a Saturday), control and invalid bytes, an embedded NUL kept by the length-9
// string constructor, and leading signs.
TEST(UnitedStatesLocale, RejectsWhatIsNoDateOrTime) {
  const std::vector<std::string> invalid = {
      "", "   ", "xyz", "25:00", "24:00", "9:60", "9:30:60", "2/30/2000", "13/45/2000", "13/5/2000", "0/5/2000",
      "5/0/2000", "2/29/1900", "1/1/99999", "12345678901234567890", "1/1/0099",
      "9",               // a bare number is neither
      "9.30", "5.6.2000",  // "." is no separator here (the dialogs turn it into ":" or "/" first)
      "5/6", "May 6", "May 2000", "May 32, 2000", "Mai 6, 2000", "5/6/2000/7", "5/6-2000", "5//6/2000",
      "13:00 PM", "0:30 AM", "0 AM", "AM", "7 pm pm", "9:30 xyz", "9 30", "9::30", "009:30", "9:030",
      "5/6/2000 5/7/2000", "9:30 10:30", "Friday, May 6, 2000", "Saturday", "Saturday 9:30",
      "5/6/2000\x01", "\xff\xfe", std::string("5/6/2000\0", 9), "-5/6/2000", "+9:30", "9:30:45:10",
  };
  const UnitedStatesLocale us;
  for (const std::string& text : invalid) {
    // The outer `EXPECT_NO_THROW` makes a throw on bad input a failure of its own, separate from
    // returning nullopt.
    EXPECT_NO_THROW(EXPECT_EQ(us.ParseDateTime(text), std::nullopt) << '"' << text << '"');
    EXPECT_FALSE(us.IsDate(text)) << '"' << text << '"';
  }
}

// The grid turns a row into a time by formatting it with the short time format and reading it
// back; that must give exactly the time of the row, every minute of the day, also when the value
// carries a date and the rounding noise of summed minutes.
TEST(UnitedStatesLocale, ShortTimeReadsBackAsTheSameTimeForEveryMinute) {
  const UnitedStatesLocale us;
  // A date plus minutes summed one at a time, so floating-point error builds up over the 1440
  // steps.
  Date summed = kSaturday;
  for (int minute = 0; minute < kMinutesPerDay; ++minute) {
    const Date exact = TimeSerial(0, minute, 0);
    EXPECT_EQ(us.ParseDateTime(us.ShortTime(exact)), exact) << us.ShortTime(exact);
    // `ShortTime` shows only the time, so the summed value, noise and date included, must read
    // back as the exact time-only value of the same minute.
    EXPECT_EQ(us.ParseDateTime(us.ShortTime(summed)), exact) << us.ShortTime(summed);
    // This pattern writes "Am" before noon, as the format tests show, and parsing must accept that
    // mixed case.
    EXPECT_EQ(us.ParseDateTime(us.Format(exact, "hh:mm Am/PM")), exact) << us.Format(exact, "hh:mm Am/PM");
    EXPECT_EQ(us.ParseDateTime(us.MediumTime(exact)), exact) << us.MediumTime(exact);
    summed += 1.0 / kMinutesPerDay;
  }
}

// What the start time fields show after the user leaves them.
TEST(UnitedStatesLocale, TypedTimesReformatAsTheFieldsShowThem) {
  const UnitedStatesLocale us;
  // "7 pm" reads as 19:00, and the field pattern pads it to 07:00 PM.
  EXPECT_EQ(us.Format(us.ParseDateTime("7 pm").value(), "hh:mm Am/PM"), "07:00 PM");
  EXPECT_EQ(us.Format(us.ParseDateTime("10:00 PM").value(), "medium time"), "10:00 PM");
  EXPECT_EQ(us.ShortTime(us.ParseDateTime("9:30").value()), "9:30 AM");  // typed as 9.30, normalised to 9:30
  EXPECT_EQ(us.ShortDate(us.ParseDateTime("5/6/2000").value()), "5/6/2000");  // typed as 5-6-2000
}

// Text from `DateText` must parse back to the very same value, with or without a time part,
// including 100 AD and the edges of the two-digit year window.
TEST(UnitedStatesLocale, StandardTextReadsBack) {
  const UnitedStatesLocale us;
  for (const Date value : {kSaturday, kSaturday + TimeSerial(13, 14, 15), TimeSerial(9, 30, 0), DateSerial(1930, 1, 1),
                           DateSerial(2029, 12, 31) + TimeSerial(0, 0, 1), DateSerial(100, 1, 1)})
    EXPECT_EQ(us.ParseDateTime(us.DateText(value)), value) << us.DateText(value);
}

// ',' is read as a digit-grouping separator without checking where it stands, so "12,5" is 125.
// "1e400" overflows a double and is rejected, as are a second decimal point and an inner blank.
// `IsNumeric` agrees with `ParseNumber`.
TEST(UnitedStatesLocale, ReadsNumbers) {
  const UnitedStatesLocale us;
  struct Case { const char* text; std::optional<double> value; };
  for (const Case& c : std::vector<Case>{{"12", 12.0}, {" -7 ", -7.0}, {"12.6", 12.6}, {"1,234.5", 1234.5},
                                         {"1e3", 1000.0}, {"", std::nullopt}, {"12,5", 125.0}, {"1.2.3", std::nullopt},
                                         {"1e400", std::nullopt}, {"12 5", std::nullopt}}) {
    EXPECT_EQ(us.ParseNumber(c.text), c.value) << c.text;
    EXPECT_EQ(us.IsNumeric(c.text), c.value.has_value()) << c.text;
  }
}

// Dates are day first, so "5/13/2000" fails on month 13. "/" is still accepted because the field's
// normaliser produces it. Month names match case-insensitively, even with "Ä", and English names
// and 12-hour markers are refused.
TEST(SecondLocale, ReadsWithItsOwnOrderSeparatorsAndNames) {
  const ConventionLocale german(testing::GermanConventions());
  ExpectParses(german, {
                           {"6.5.2000", kSaturday},
                           {"6/5/2000", kSaturday},  // what the date field's normaliser makes of 6.5.2000
                           {"13.5.2000", DateSerial(2000, 5, 13)},
                           {"6. Mai 2000", kSaturday},
                           {"6 M\u00c4RZ 2000", DateSerial(2000, 3, 6)},
                           {"Samstag, 6.5.2000", kSaturday},
                           {"19:00", TimeSerial(19, 0, 0)},
                           {"6.5.2000 09:30:00", kSaturday + TimeSerial(9, 30, 0)},
                           {"7 pm", std::nullopt},  // no 12-hour clock here
                           {"5/13/2000", std::nullopt},
                           {"May 6, 2000", std::nullopt},
                       });
  // Every minute of the day must survive a round trip through the German short time.
  for (int minute = 0; minute < kMinutesPerDay; ++minute)
    EXPECT_EQ(german.ParseDateTime(german.ShortTime(TimeSerial(0, minute, 0))), TimeSerial(0, minute, 0));
  EXPECT_EQ(german.ParseNumber("1.234,5"), 1234.5);
  EXPECT_EQ(german.ParseNumber("12,6"), 12.6);
  // Here ',' is the decimal mark, so a '.' after it cannot be read.
  EXPECT_EQ(german.ParseNumber("1,234.5"), std::nullopt);
}

// The model's number test follows the locale in force, so every numeric-text rule of the
// collections and dialogs changes with the host.
TEST(LocaleService, ModelNumberTextFollowsTheInstalledLocale) {
  {
    // Inside this scope the installed services use the German locale. The free functions
    // `ParseNumber`, `ReadsAsNumber` and `Variant`'s conversions all read through the installed
    // locale.
    testing::ScopedHeadlessPlatform platform;
    // Only the locale is replaced; the other services are copied unchanged before `Install`.
    platform::Services services = platform::Current();
    services.locale = std::make_shared<ConventionLocale>(testing::GermanConventions());
    platform::Install(services);
    EXPECT_EQ(ParseNumber("1.234,5"), 1234.5);
    EXPECT_EQ(Variant("2,5").AsNumber(), 2.5);
    // `AsText` writes 2.5 with the German decimal comma, and `AsNumber` reads that same text back.
    EXPECT_EQ(Variant(Variant(2.5).AsText()).AsNumber(), 2.5);  // a number's text reads back as that number
    // Under German rules this text has two decimal commas, so it is not a number.
    EXPECT_FALSE(ReadsAsNumber("2,5,1"));
  }
  // A fresh headless platform restores the United States rules, so '.' is the decimal mark again.
  testing::ScopedHeadlessPlatform platform;
  EXPECT_EQ(ParseNumber("1,234.5"), 1234.5);
  EXPECT_EQ(Variant("2.5").AsNumber(), 2.5);
}

}  // namespace
}  // namespace vantrel
