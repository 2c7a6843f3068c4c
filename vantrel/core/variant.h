#pragma once
// The value of the variant arguments of the public members (Index, Key,
// Category, ...): omitted, a number or a text. Each member decides how a text
// that reads as a number is treated; the helpers here give it the pieces.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace vantrel {

class Variant {
 public:
  enum class Kind { Empty, Number, Text };

  Variant() = default;
  Variant(double number) : value_(number) {}
  Variant(int number) : value_(static_cast<double>(number)) {}
  Variant(int64_t number) : value_(static_cast<double>(number)) {}
  Variant(std::string text) : value_(std::move(text)) {}
  Variant(const char* text) : value_(std::string(text)) {}

  Kind GetKind() const { return static_cast<Kind>(value_.index()); }
  bool IsEmpty() const { return GetKind() == Kind::Empty; }
  bool IsNumber() const { return GetKind() == Kind::Number; }
  bool IsText() const { return GetKind() == Kind::Text; }

  // A number, or a text that converts to one.
  bool ReadsAsNumber() const { return NumericValue().has_value(); }
  std::optional<double> NumericValue() const;

  // The number (or the numeric text's value); anything else raises Type mismatch (13).
  double AsNumber() const;
  // AsNumber rounded to the nearest whole number (halves to even); Overflow (6) when out of range.
  int32_t AsLong() const;
  int16_t AsInteger() const;
  // The text; a whole number in plain digits, any other number in its shortest
  // round-trip form with the locale's decimal separator; "" when empty.
  std::string AsText() const;

  bool operator==(const Variant&) const = default;

 private:
  std::variant<std::monostate, double, std::string> value_;
};

}  // namespace vantrel
