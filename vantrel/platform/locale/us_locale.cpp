#include "vantrel/platform/locale/us_locale.h"

namespace vantrel::platform {

// GCC 12 warns with -Wrestrict about the memcpy inside std::string's own
// inlined code here, for sizes no string can have: a known false positive of
// that compiler (its bug 105329), not an overlap in this code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
LocaleConventions UnitedStatesConventions() {
  LocaleConventions c;
  c.shortDate = "M/d/yyyy";
  c.mediumDate = "dd-MMM-yy";
  c.longDate = "dddd, MMMM d, yyyy";
  c.shortTime = "h:mm AM/PM";
  c.mediumTime = "hh:mm AM/PM";
  c.longTime = "h:mm:ss AM/PM";
  c.dateSeparator = "/";
  c.timeSeparator = ":";
  c.morningMarker = "AM";
  c.afternoonMarker = "PM";
  c.decimalSeparator = ".";
  c.thousandsSeparator = ",";
  c.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  c.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  c.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                  "July",    "August",   "September", "October", "November", "December"};
  c.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return c;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

UnitedStatesLocale::UnitedStatesLocale() : ConventionLocale(UnitedStatesConventions()) {}

}  // namespace vantrel::platform
