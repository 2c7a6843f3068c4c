#pragma once
// Text-to-number conversion with United States English rules, the product's
// default locale. Everything in the model that asks "does this text read as a
// number?" comes here, so a locale service can take the rules over in one place.

#include <optional>
#include <string_view>

namespace vantrel {

// Leading and trailing spaces, an optional sign, digits with "," thousands
// separators, "." as the decimal point and an optional exponent. Nothing else.
std::optional<double> ParseNumber(std::string_view text);
inline bool ReadsAsNumber(std::string_view text) { return ParseNumber(text).has_value(); }

}  // namespace vantrel
