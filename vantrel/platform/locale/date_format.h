#pragma once
// Date-time format patterns, read the way the classic Format function reads
// them, with the names and markers of one locale.
//
// Tokens (letters in any case):
//   d dd ddd dddd   day, two-digit day, abbreviated and full weekday name
//   ddddd dddddd    the locale's short date and long date
//   m mm mmm mmmm   month, two-digit month, abbreviated and full month name; m and mm mean
//                   minutes when the token before them (literals aside) is an hour, or the
//                   token after them is a second, as in "hh:mm" and "mm:ss"
//   yy yyyy         two-digit and full year
//   h hh            hour, two-digit hour: 1..12 when the pattern has a morning/afternoon
//                   marker, otherwise 0..23
//   n nn s ss       minute, second, without and with a leading zero
//   AM/PM  A/P      marker of the 12-hour clock; each half is written exactly as the pattern
//                   spells it, so "AM/PM" gives AM or PM, "am/pm" am or pm, "a/p" a or p, and
//                   the mixed "Am/PM" gives Am in the morning and PM in the afternoon
//   AMPM            the locale's own morning or afternoon marker
// Text in double quotes and a character after a backslash are copied as they are; so is
// every other character (a carriage return, "-", ":" and "/" included).
// A whole pattern that names a format ("General Date", "Long Date", "Medium Date",
// "Short Date", "Long Time", "Medium Time", "Short Time", in any case) uses the locale's
// format of that name; the empty pattern is "General Date".

#include <string>
#include <string_view>

#include "vantrel/core/serial_date.h"
#include "vantrel/platform/locale/locale_conventions.h"

namespace vantrel::platform {

// Raises Overflow (6) for a value that is not a date-time of the years 100..9999.
std::string FormatDateTime(Date value, std::string_view pattern, const LocaleConventions& conventions);

// The standard conversion of a date-time to text ("General Date"): the short date unless the
// date part is zero, then the long time unless the value is midnight of a day that is not zero.
std::string StandardDateText(Date value, const LocaleConventions& conventions);

}  // namespace vantrel::platform
