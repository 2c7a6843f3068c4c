#pragma once
// How numbers read and write as text in the host's locale. The model converts
// texts to numbers (keys that read as numbers, numeric names and fields) with
// the format in force, which the platform sets from the locale it installs;
// until then the United States rules apply.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "vantrel/core/number_rules.h"

namespace vantrel {

class NumberFormat {
 public:
  virtual ~NumberFormat() = default;

  // Reads a number with the locale's decimal and thousands separators. Never throws.
  virtual std::optional<double> ParseNumber(std::string_view text) const = 0;
  // A number through a number pattern such as "00" or "#,##0.00"; the empty
  // pattern writes the number in its shortest form.
  virtual std::string FormatNumber(double value, std::string_view pattern) const = 0;
};

// The rules of number_rules.h with fixed separators, which must outlive the
// format (literals, or texts of the object that owns it).
class SeparatorNumberFormat : public NumberFormat {
 public:
  constexpr explicit SeparatorNumberFormat(NumberSeparators separators) : separators_(separators) {}

  std::optional<double> ParseNumber(std::string_view text) const override;
  std::string FormatNumber(double value, std::string_view pattern) const override;

 private:
  NumberSeparators separators_;
};

// United States English: "." before the fraction and "," between thousands.
const NumberFormat& UnitedStatesNumberFormat();

// The format in force.
const NumberFormat& CurrentNumberFormat();
// Puts a format in force and keeps it alive while it is; nullptr restores the
// United States rules.
void SetNumberFormat(std::shared_ptr<const NumberFormat> format);

}  // namespace vantrel
