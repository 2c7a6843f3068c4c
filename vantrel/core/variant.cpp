#include "vantrel/core/variant.h"

#include <charconv>
#include <cmath>

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/error.h"
#include "vantrel/core/number_format.h"
#include "vantrel/core/number_text.h"

namespace vantrel {

namespace {
// Up to this magnitude every whole double is exact and prints in at most 15 digits.
constexpr double kPlainDigitsLimit = 1e15;
constexpr size_t kPlainDigitsBuffer = 24;
}  // namespace

std::optional<double> Variant::NumericValue() const {
  if (const double* number = std::get_if<double>(&value_)) return *number;
  if (const std::string* text = std::get_if<std::string>(&value_)) return ParseNumber(*text);
  return std::nullopt;
}

double Variant::AsNumber() const {
  const auto number = NumericValue();
  if (!number) throw Error::TypeMismatch();
  return *number;
}

int32_t Variant::AsLong() const { return ToLong(AsNumber()); }
int16_t Variant::AsInteger() const { return ToInteger(AsNumber()); }

std::string Variant::AsText() const {
  if (const std::string* text = std::get_if<std::string>(&value_)) return *text;
  if (const double* number = std::get_if<double>(&value_)) {
    // Whole numbers (positions, above all) read as plain digits, never as 1e+05;
    // any other number takes the locale's decimal separator, so that the text
    // converts back to the same number under the locale's rules.
    if (std::trunc(*number) == *number && std::fabs(*number) < kPlainDigitsLimit) {
      char buffer[kPlainDigitsBuffer];
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, *number + 0.0, std::chars_format::fixed);
      return std::string(buffer, result.ptr);
    }
    return CurrentNumberFormat().FormatNumber(*number, "");
  }
  return {};
}

}  // namespace vantrel
