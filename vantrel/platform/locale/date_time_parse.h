#pragma once
// Lenient reading of dates and times as a user types them, with one locale's
// date order, separators, names and markers.
//
// A text holds a date, a time or both, in either order, separated by blanks or commas:
//   dates  three numbers joined by one separator ("/", "-" or the locale's own), read in the
//          order of the locale's short date, or year first when the first number has three or
//          four digits (2000-05-06); or a month name, full or abbreviated, with a day and a
//          year ("May 6, 2000", "6 May 2000", "06-May-2000"); a weekday name may lead and must
//          then fit the date
//   times  hours with minutes and seconds joined by ":" or the locale's time separator, and an
//          optional marker of the 12-hour clock ("9:30", "9:30:45", "9:30 PM", "19:00"); or
//          hours and a marker alone ("7 pm")
// Two-digit years (and one-digit ones) mean 2000..2029 for 0..29 and 1930..1999 for 30..99.
// Letters compare without regard to case. A date needs its year; the result must be a real
// calendar day of the years 100..9999 and a real time of day (hours 1..12 with a marker).

#include <optional>
#include <string_view>

#include "vantrel/core/serial_date.h"
#include "vantrel/platform/locale/locale_conventions.h"

namespace vantrel::platform {

// The serial date-time, with a zero date part for a time alone; nothing when the text is no
// date or time. Never throws.
std::optional<Date> ParseDateTimeText(std::string_view text, const LocaleConventions& conventions);

}  // namespace vantrel::platform
