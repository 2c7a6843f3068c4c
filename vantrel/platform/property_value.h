#pragma once
// One named value of a host's property store. A value keeps the type it was
// written with; reading it as another type converts as the platform's stores
// do (numbers and booleans into each other, numeric texts into numbers), and a
// value that cannot be converted raises 13 (Type mismatch) or 6 (Overflow).

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "vantrel/core/color.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/core/serial_date_range.h"
#include "vantrel/platform/font_description.h"

namespace vantrel::platform {

class PropertyValue {
 public:
  enum class Kind { Boolean, Integer, Long, Single, Double, DateTime, Text, Colour, Font };

  static PropertyValue Boolean(bool value) { return PropertyValue(value); }
  static PropertyValue Integer(int16_t value) { return PropertyValue(value); }
  static PropertyValue Long(int32_t value) { return PropertyValue(value); }
  static PropertyValue Single(float value) { return PropertyValue(value); }
  static PropertyValue Double(double value) { return PropertyValue(value); }
  static PropertyValue DateTime(Date value) { return PropertyValue(StoredDate{value}); }
  static PropertyValue Text(std::string value) { return PropertyValue(std::move(value)); }
  static PropertyValue Colour(Color value) { return PropertyValue(StoredColor{value}); }
  static PropertyValue Font(FontDescription value) { return PropertyValue(std::move(value)); }

  Kind GetKind() const { return static_cast<Kind>(value_.index()); }

  // True for the values a store can keep: floating values finite, dates that a
  // date can hold (IsHoldableSerialDate), fonts with a size above 0 up to
  // kFontSizeMaxPoints and a weight from 0 to kFontWeightMax.
  bool IsStorable() const;

  bool ToBoolean() const;
  int16_t ToInteger() const;
  int32_t ToLong() const;
  float ToSingle() const;
  double ToDouble() const;
  Date ToDate() const;
  std::string ToText() const;
  // Colours are 32-bit patterns: a negative 32-bit number reads as the colour
  // with the same bits (system colours are stored that way by some hosts).
  Color ToColor() const;
  FontDescription ToFont() const;

  // Same kind and same value.
  bool operator==(const PropertyValue&) const = default;
  // The comparison a write with a default makes: numbers, booleans, dates and
  // colours compare by their numeric values whatever their kinds (a row height
  // of 16 equals a default of 16.0); texts and fonts only with their own kind.
  bool SameValueAs(const PropertyValue& other) const;

 private:
  struct StoredDate {
    Date value;
    bool operator==(const StoredDate&) const = default;
  };
  struct StoredColor {
    Color value;
    bool operator==(const StoredColor&) const = default;
  };
  using Storage = std::variant<bool, int16_t, int32_t, float, double, StoredDate, std::string, StoredColor,
                               FontDescription>;

  template <class T>
  explicit PropertyValue(T value) : value_(std::move(value)) {}

  // The value as a number, for the numeric conversions; Type mismatch when it has none.
  double NumericValue() const;

  Storage value_;
};

}  // namespace vantrel::platform
