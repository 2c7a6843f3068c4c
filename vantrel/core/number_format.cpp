#include "vantrel/core/number_format.h"

#include <utility>

namespace vantrel {

namespace {
// Constant-initialised, so that the default is in force before any other
// static object of the program could read a number.
constinit const SeparatorNumberFormat gUnitedStates(NumberSeparators{".", ","});
constinit const NumberFormat* gInForce = &gUnitedStates;
constinit std::shared_ptr<const NumberFormat> gInstalled;
}  // namespace

std::optional<double> SeparatorNumberFormat::ParseNumber(std::string_view text) const {
  return ParseNumberText(text, separators_);
}

std::string SeparatorNumberFormat::FormatNumber(double value, std::string_view pattern) const {
  return FormatNumberText(value, pattern, separators_);
}

const NumberFormat& UnitedStatesNumberFormat() { return gUnitedStates; }

const NumberFormat& CurrentNumberFormat() { return *gInForce; }

void SetNumberFormat(std::shared_ptr<const NumberFormat> format) {
  gInstalled = std::move(format);
  gInForce = gInstalled ? gInstalled.get() : &gUnitedStates;
}

}  // namespace vantrel
