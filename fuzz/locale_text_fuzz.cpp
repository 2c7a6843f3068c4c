// Typed text is hostile input: whatever a user types into a date, time or number
// field, or into a header format, the locale must answer without crashing, and a
// date or time it accepts must read back the same from its own standard text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "vantrel/core/error.h"
#include "vantrel/platform/locale/us_locale.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vantrel::platform::UnitedStatesLocale us;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const auto value = us.ParseDateTime(text)) {
    if (us.ParseDateTime(us.DateText(*value)) != value) std::abort();
  }
  (void)us.ParseNumber(text);

  const vantrel::Date someEvening = vantrel::DateSerial(2000, 5, 6) + vantrel::TimeSerial(19, 5, 7);
  (void)us.Format(someEvening, text);
  (void)us.FormatNumber(-1234.5678, text);
  return 0;
}
