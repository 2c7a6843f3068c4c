#pragma once
// Text-to-number conversion with the number format in force (United States
// English unless the host installs another locale). Everything in the model
// that asks "does this text read as a number?" comes here, so the whole
// library follows the locale in force.

#include <optional>
#include <string_view>

namespace vantrel {

// Leading and trailing spaces, an optional sign, digits with the locale's thousands separators,
// its decimal separator and an optional exponent. Nothing else.
std::optional<double> ParseNumber(std::string_view text);
inline bool ReadsAsNumber(std::string_view text) { return ParseNumber(text).has_value(); }

}  // namespace vantrel
