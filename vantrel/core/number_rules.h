#pragma once
// Numbers as texts with one locale's decimal and thousands separators: reading
// what a user typed, and writing a number through a number pattern. The rules
// are the same in every locale; only the separators differ.

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The separators of one locale; views of texts that outlive the call.
struct NumberSeparators {
  std::string_view decimal;
  std::string_view thousands;
};

// Leading and trailing spaces, an optional sign, digits with thousands separators (each after a
// digit, before the decimal separator), one decimal separator and an optional exponent
// ("1e3", "2.5E-2"). Nothing else; a result that is not finite is refused.
std::optional<double> ParseNumberText(std::string_view text, NumberSeparators separators);

// Number patterns: "0" is a digit always shown, "#" a digit shown when significant, "." the
// decimal separator and "," between digit placeholders asks for thousands grouping; the locale's
// separators are written in their place. Text before and after the placeholders is copied
// (quoted text and a character after a backslash as well). Digits beyond the pattern are
// rounded half away from zero on the number's shortest decimal form, so 2.5 with "0" gives 3
// and 0.125 with "0.00" gives 0.13. The empty pattern writes the number in its shortest form.
std::string FormatNumberText(double value, std::string_view pattern, NumberSeparators separators);

}  // namespace vantrel
