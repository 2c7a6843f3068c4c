#pragma once
// The host locale: how dates, times and numbers are shown to the user and how
// the texts a user types are read back. Every date, time or number the library
// puts into a label, a header or a text box goes through this service, so the
// controls follow the host's conventions instead of hard-wiring any country's.

#include <optional>
#include <string>
#include <string_view>

#include "vantrel/core/number_format.h"
#include "vantrel/core/serial_date.h"

namespace vantrel::platform {

// Its numbers (ParseNumber, FormatNumber) are the core's NumberFormat, which
// the locale installed with the services puts in force for the whole library.
class Locale : public NumberFormat {
 public:
  // Named formats of a serial date-time (e.g. 5/6/2000, 9:30 AM, 9:30:00 AM, 09:30 AM in the
  // United States). Values outside the years 100..9999 raise Overflow (6).
  virtual std::string ShortDate(Date value) const = 0;
  virtual std::string LongDate(Date value) const = 0;
  virtual std::string ShortTime(Date value) const = 0;
  virtual std::string MediumTime(Date value) const = 0;
  virtual std::string LongTime(Date value) const = 0;

  // The standard conversion of a date-time to text: the short date (left out when the date part
  // is zero), then the long time (left out at midnight of a day that is not zero).
  virtual std::string DateText(Date value) const = 0;

  // A date-time through a format pattern: day, month, year, hour, minute, second and morning /
  // afternoon tokens, or a named format such as "Short Date" or "medium time"; every other
  // character is copied. Out-of-range values raise Overflow (6).
  virtual std::string Format(Date value, std::string_view pattern) const = 0;

  // weekday: 1 = Sunday .. 7 = Saturday; month: 1..12. Out of range gives an empty text.
  virtual std::string DayName(int weekday, bool abbreviated) const = 0;
  virtual std::string MonthName(int month, bool abbreviated) const = 0;

  // Reads a date, a time or both as a user types them ("5/6/2000", "May 6, 2000", "9:30 PM",
  // "7 pm", "5/6/2000 9:30"). A time alone has a zero date part. Nothing for a text that is no
  // valid date or time; never throws for any input.
  virtual std::optional<Date> ParseDateTime(std::string_view text) const = 0;

  bool IsDate(std::string_view text) const { return ParseDateTime(text).has_value(); }
  bool IsNumeric(std::string_view text) const { return ParseNumber(text).has_value(); }
};

}  // namespace vantrel::platform
