#pragma once
// Typed text is hostile input: whatever a user types into a date, time or number
// field, or into a header format, the locale must answer without crashing, and a
// date or time it accepts must read back the same from its own standard text.

#include <string_view>

#include "checks/check_result.h"

namespace vantrel::fuzzing {

CheckFailure CheckLocaleText(std::string_view text);

}  // namespace vantrel::fuzzing
