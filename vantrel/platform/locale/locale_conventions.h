#pragma once
// Everything that makes one locale differ from another, as plain data. The
// formatter and the parser read only this table, so a new locale is a new table.

#include <array>
#include <string>

namespace vantrel::platform {

inline constexpr int kDaysPerWeek = 7;
inline constexpr int kMonthsPerYear = 12;

struct LocaleConventions {
  // Patterns in the format language of Locale::Format (tokens are case-insensitive).
  // The order of day, month and year in shortDate also decides how typed numeric dates are read.
  std::string shortDate;
  std::string mediumDate;
  std::string longDate;
  std::string shortTime;
  std::string mediumTime;
  std::string longTime;

  // Accepted between the numbers of a typed date or time, besides the ones always accepted
  // ("/" and "-" in dates, ":" in times).
  std::string dateSeparator;
  std::string timeSeparator;

  // Markers of the 12-hour clock; empty in a locale that uses the 24-hour clock only.
  std::string morningMarker;
  std::string afternoonMarker;

  std::string decimalSeparator;
  std::string thousandsSeparator;

  // Sunday first.
  std::array<std::string, kDaysPerWeek> dayNames;
  std::array<std::string, kDaysPerWeek> abbreviatedDayNames;
  // January first.
  std::array<std::string, kMonthsPerYear> monthNames;
  std::array<std::string, kMonthsPerYear> abbreviatedMonthNames;
};

}  // namespace vantrel::platform
