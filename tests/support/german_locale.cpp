/*
 * Fills a LocaleConventions with German date and time patterns, separators and day and month
 * names. Fields not set here keep the struct's defaults.
 */
#include "support/german_locale.h"

namespace vantrel::testing {

platform::LocaleConventions GermanConventions() {
  platform::LocaleConventions c;
  c.shortDate = "d.M.yyyy";
  c.mediumDate = "dd. MMM yy";
  c.longDate = "dddd, d. MMMM yyyy";
  c.shortTime = "HH:mm";
  c.mediumTime = "HH:mm";
  c.longTime = "HH:mm:ss";
  c.dateSeparator = ".";
  c.timeSeparator = ":";
  c.decimalSeparator = ",";
  c.thousandsSeparator = ".";
  // Both day lists start with Sunday.
  c.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  c.abbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  // The escapes keep the umlaut out of the source bytes while the string still holds UTF-8.
  c.monthNames = {"Januar", "Februar", "M\u00e4rz",    "April",   "Mai",      "Juni",
                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  c.abbreviatedMonthNames = {"Jan", "Feb", "M\u00e4r", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  return c;
}

}  // namespace vantrel::testing
