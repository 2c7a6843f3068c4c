/*
 * Implements PropertyValue's checks and conversions over its variant storage. Most conversions go
 * through NumericValue, which maps each alternative to a double: booleans become -1 or 0, and
 * texts go through ParseNumber. The result is then narrowed with WholeInRange or a finiteness
 * check. Colours, texts and fonts take their own paths where a numeric detour would lose bits or
 * has no meaning. SameValueAs uses the same numeric view, so equal numbers of different kinds
 * match.
 */
#include "vantrel/platform/property_value.h"

#include <cmath>
#include <limits>

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/error.h"
#include "vantrel/core/number_text.h"
#include "vantrel/core/text_compare.h"
#include "vantrel/core/variant.h"

namespace vantrel::platform {

namespace {
constexpr double kTrueAsNumber = -1;  // the platform stores True as -1

template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// Rounds half to even before the range check, so 2.5 becomes 2, and 32767.5 becomes 32768 and
// overflows an Integer.
double WholeInRange(double number, double low, double high) {
  if (!std::isfinite(number)) throw Error::Overflow();
  const double whole = RoundHalfEven(number);
  if (whole < low || whole > high) throw Error::Overflow();
  return whole;
}
}  // namespace

bool PropertyValue::IsStorable() const {
  return std::visit(Overloaded{
                        [](float v) { return std::isfinite(v); },
                        [](double v) { return std::isfinite(v); },
                        [](const StoredDate& d) { return IsHoldableSerialDate(d.value); },
                        [](const FontDescription& f) {
                          return f.size > 0 && f.size <= kFontSizeMaxPoints && f.weight >= 0 &&
                                 f.weight <= kFontWeightMax;
                        },
                        [](const auto&) { return true; },
                    },
                    value_);
}

// Text "12.5" gives 12.5, while "abc" or any font raises Type mismatch; the other alternatives
// never throw here.
double PropertyValue::NumericValue() const {
  return std::visit(Overloaded{
                        [](bool v) { return v ? kTrueAsNumber : 0.0; },
                        [](int16_t v) { return static_cast<double>(v); },
                        [](int32_t v) { return static_cast<double>(v); },
                        [](float v) { return static_cast<double>(v); },
                        [](double v) { return v; },
                        [](const StoredDate& d) { return d.value; },
                        [](const std::string& text) {
                          const auto number = ParseNumber(text);
                          if (!number) throw Error::TypeMismatch();
                          return *number;
                        },
                        [](const StoredColor& c) { return static_cast<double>(c.value); },
                        [](const FontDescription&) -> double { throw Error::TypeMismatch(); },
                    },
                    value_);
}

// Long 16 and Double 16.0 are both numeric and compare as 16 == 16; Text "16" against Long 16
// falls to operator==, which differs by kind.
bool PropertyValue::SameValueAs(const PropertyValue& other) const {
  const auto isNumeric = [](Kind kind) { return kind != Kind::Text && kind != Kind::Font; };
  if (isNumeric(GetKind()) && isNumeric(other.GetKind())) return NumericValue() == other.NumericValue();
  return *this == other;
}

// Text "true" in any case reads as true; other text must parse as a number, which is true when
// nonzero.
bool PropertyValue::ToBoolean() const {
  if (const auto* text = std::get_if<std::string>(&value_)) {
    if (EqualsIgnoreCase(*text, "True")) return true;
    if (EqualsIgnoreCase(*text, "False")) return false;
  }
  return NumericValue() != 0;
}

// Colours are first taken as signed 32-bit patterns, so 0xFFFFFFFF reads as -1, while 0x0080FFFF
// overflows.
int16_t PropertyValue::ToInteger() const {
  if (const auto* colour = std::get_if<StoredColor>(&value_)) {
    return static_cast<int16_t>(WholeInRange(static_cast<int32_t>(colour->value), INT16_MIN, INT16_MAX));
  }
  return static_cast<int16_t>(WholeInRange(NumericValue(), INT16_MIN, INT16_MAX));
}

// A colour's bits carry over without a range check: 0xFFFFFFFF gives -1.
int32_t PropertyValue::ToLong() const {
  if (const auto* colour = std::get_if<StoredColor>(&value_)) return static_cast<int32_t>(colour->value);
  return static_cast<int32_t>(WholeInRange(NumericValue(), INT32_MIN, INT32_MAX));
}

float PropertyValue::ToSingle() const {
  const double number = NumericValue();
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) throw Error::Overflow();
  return static_cast<float>(number);
}

double PropertyValue::ToDouble() const {
  const double number = NumericValue();
  if (!std::isfinite(number)) throw Error::Overflow();
  return number;
}

Date PropertyValue::ToDate() const {
  // Texts would need the host locale's date rules, which a store does not know.
  if (std::holds_alternative<std::string>(value_) || std::holds_alternative<bool>(value_)) {
    throw Error::TypeMismatch();
  }
  return RequireSerialDate(NumericValue());
}

std::string PropertyValue::ToText() const {
  return std::visit(Overloaded{
                        [](bool v) { return std::string(v ? "True" : "False"); },
                        [](const std::string& text) { return text; },
                        [](const FontDescription&) -> std::string { throw Error::TypeMismatch(); },
                        [this](const auto&) { return Variant(NumericValue()).AsText(); },
                    },
                    value_);
}

Color PropertyValue::ToColor() const {
  if (const auto* colour = std::get_if<StoredColor>(&value_)) return colour->value;
  // Accepts the union of signed and unsigned 32-bit ranges, so both -1 and 4294967295 reach the
  // same colour, 0xFFFFFFFF.
  const double whole = WholeInRange(NumericValue(), INT32_MIN, UINT32_MAX);
  // Negative 32-bit numbers carry the colour's bit pattern.
  return whole < 0 ? static_cast<Color>(static_cast<int32_t>(whole)) : static_cast<Color>(whole);
}

FontDescription PropertyValue::ToFont() const {
  if (const auto* font = std::get_if<FontDescription>(&value_)) return *font;
  throw Error::TypeMismatch();
}

}  // namespace vantrel::platform
