/*
 * Converts a Variant's value to a number or to text. A double is used as it is, and a string
 * counts as a number only when ParseNumber accepts it. A double becomes text through
 * std::to_chars, and any other content becomes empty text.
 */
#include "vantrel/model/variant.h"

#include <charconv>

#include "vantrel/model/arithmetic.h"
#include "vantrel/model/error.h"
#include "vantrel/model/number_text.h"

namespace vantrel {

std::optional<double> Variant::NumericValue() const {
  if (const double* number = std::get_if<double>(&value_)) return *number;
  if (const std::string* text = std::get_if<std::string>(&value_)) return ParseNumber(*text);
  return std::nullopt;
}

double Variant::AsNumber() const {
  const auto number = NumericValue();
  // Any other content, or text that does not parse, raises a type-mismatch error instead of giving
  // zero. AsLong and AsInteger inherit that error.
  if (!number) throw Error::TypeMismatch();
  return *number;
}

int32_t Variant::AsLong() const { return ToLong(AsNumber()); }
int16_t Variant::AsInteger() const { return ToInteger(AsNumber()); }

std::string Variant::AsText() const {
  if (const std::string* text = std::get_if<std::string>(&value_)) return *text;
  if (const double* number = std::get_if<double>(&value_)) {
    char buffer[32];
    // With no format argument, std::to_chars writes the shortest text that reads back as the same
    // double, so 0.5 becomes "0.5" and not "0.500000".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *number);
    return std::string(buffer, result.ptr);
  }
  return {};
}

}  // namespace vantrel
