/*
 * Runs typed text through the US locale's date and number parsers, and uses it as a format string
 * for both formatters. Only a parsed date that fails to read back from its own DateText is
 * reported.
 */
#include "checks/locale_text_check.h"

#include "vantrel/core/serial_date.h"
#include "vantrel/platform/locale/us_locale.h"

namespace vantrel::fuzzing {

CheckFailure CheckLocaleText(std::string_view text) {
  const platform::UnitedStatesLocale us;
  if (const auto value = us.ParseDateTime(text)) {
    if (us.ParseDateTime(us.DateText(*value)) != value) return "a parsed date does not read back from its own text";
  }
  (void)us.ParseNumber(text);

  const Date someEvening = DateSerial(2000, 5, 6) + TimeSerial(19, 5, 7);
  (void)us.Format(someEvening, text);
  (void)us.FormatNumber(-1234.5678, text);
  return {};
}

}  // namespace vantrel::fuzzing
