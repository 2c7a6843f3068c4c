#include "vantrel/core/number_format.h"

#include <utility>

#include "vantrel/core/number_rules.h"

namespace vantrel {

namespace {
class UnitedStatesNumbers final : public NumberFormat {
 public:
  constexpr UnitedStatesNumbers() = default;

  std::optional<double> ParseNumber(std::string_view text) const override {
    return ParseNumberText(text, kSeparators);
  }
  std::string FormatNumber(double value, std::string_view pattern) const override {
    return FormatNumberText(value, pattern, kSeparators);
  }

 private:
  static constexpr NumberSeparators kSeparators{".", ","};
};

// Constant-initialised, so that the default is in force before any other
// static object of the program could read a number.
constinit const UnitedStatesNumbers gUnitedStates;
constinit const NumberFormat* gInForce = &gUnitedStates;
constinit std::shared_ptr<const NumberFormat> gInstalled;
}  // namespace

const NumberFormat& UnitedStatesNumberFormat() { return gUnitedStates; }

const NumberFormat& CurrentNumberFormat() { return *gInForce; }

void SetNumberFormat(std::shared_ptr<const NumberFormat> format) {
  gInstalled = std::move(format);
  gInForce = gInstalled ? gInstalled.get() : &gUnitedStates;
}

}  // namespace vantrel
