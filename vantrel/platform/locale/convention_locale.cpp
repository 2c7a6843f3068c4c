/*
 * Implements Locale by passing the stored conventions table to shared helpers. Date and time
 * output goes to FormatDateTime or StandardDateText, and date reading goes to ParseDateTimeText.
 * Numbers go to FormatNumberText and ParseNumberText, which receive only the decimal and thousands
 * separators from the table. The class holds no other state, so each result depends only on the
 * arguments and on the table fixed at construction.
 */
#include "vantrel/platform/locale/convention_locale.h"

#include <utility>

#include "vantrel/core/number_rules.h"
#include "vantrel/platform/locale/date_format.h"
#include "vantrel/platform/locale/date_time_parse.h"

namespace vantrel::platform {

namespace {
// Number formatting and parsing need only these two separators, not the rest of the table.
NumberSeparators SeparatorsOf(const LocaleConventions& conventions) {
  return {conventions.decimalSeparator, conventions.thousandsSeparator};
}
}  // namespace

// Takes the table by value and moves it in, so a caller passing a temporary avoids a copy.
ConventionLocale::ConventionLocale(LocaleConventions conventions) : conventions_(std::move(conventions)) {}

// Each named format is FormatDateTime applied to the matching pattern string from the table.
std::string ConventionLocale::ShortDate(Date value) const { return FormatDateTime(value, conventions_.shortDate, conventions_); }
std::string ConventionLocale::LongDate(Date value) const { return FormatDateTime(value, conventions_.longDate, conventions_); }
std::string ConventionLocale::ShortTime(Date value) const { return FormatDateTime(value, conventions_.shortTime, conventions_); }
std::string ConventionLocale::MediumTime(Date value) const { return FormatDateTime(value, conventions_.mediumTime, conventions_); }
std::string ConventionLocale::LongTime(Date value) const { return FormatDateTime(value, conventions_.longTime, conventions_); }
std::string ConventionLocale::DateText(Date value) const { return StandardDateText(value, conventions_); }

std::string ConventionLocale::Format(Date value, std::string_view pattern) const {
  return FormatDateTime(value, pattern, conventions_);
}

std::string ConventionLocale::FormatNumber(double value, std::string_view pattern) const {
  return FormatNumberText(value, pattern, SeparatorsOf(conventions_));
}

std::string ConventionLocale::DayName(int weekday, bool abbreviated) const {
  // Maps weekday 1..kDaysPerWeek onto indexes 0..6 of the chosen name array; weekday 1 reads
  // element 0. Any value outside that range returns an empty string instead of indexing the array.
  if (weekday < 1 || weekday > kDaysPerWeek) return {};
  return (abbreviated ? conventions_.abbreviatedDayNames : conventions_.dayNames)[weekday - 1];
}

std::string ConventionLocale::MonthName(int month, bool abbreviated) const {
  // The same mapping for months: 1..kMonthsPerYear map onto indexes 0..11, and anything else gives
  // an empty string.
  if (month < 1 || month > kMonthsPerYear) return {};
  return (abbreviated ? conventions_.abbreviatedMonthNames : conventions_.monthNames)[month - 1];
}

std::optional<Date> ConventionLocale::ParseDateTime(std::string_view text) const {
  return ParseDateTimeText(text, conventions_);
}

std::optional<double> ConventionLocale::ParseNumber(std::string_view text) const {
  return ParseNumberText(text, SeparatorsOf(conventions_));
}

}  // namespace vantrel::platform
