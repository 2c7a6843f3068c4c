// The number format in force: United States rules by default, any format a
// host puts in force for every text-to-number conversion of the library.

#include "vantrel/core/number_format.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vantrel/core/number_rules.h"
#include "vantrel/core/number_text.h"
#include "vantrel/core/variant.h"

namespace vantrel {
namespace {

// Decimal comma, thousands dot.
class CommaDecimals final : public NumberFormat {
 public:
  std::optional<double> ParseNumber(std::string_view text) const override {
    return ParseNumberText(text, kSeparators);
  }
  std::string FormatNumber(double value, std::string_view pattern) const override {
    return FormatNumberText(value, pattern, kSeparators);
  }

 private:
  static constexpr NumberSeparators kSeparators{",", "."};
};

// Puts a format in force for one test and restores the default afterwards.
class NumberFormatTest : public ::testing::Test {
 protected:
  ~NumberFormatTest() override { SetNumberFormat(nullptr); }
};

TEST_F(NumberFormatTest, TheUnitedStatesRulesAreTheDefault) {
  EXPECT_EQ(&CurrentNumberFormat(), &UnitedStatesNumberFormat());
  EXPECT_EQ(ParseNumber(" 1,234.5 "), 1234.5);
  EXPECT_FALSE(ReadsAsNumber("1.234,5"));
  EXPECT_EQ(UnitedStatesNumberFormat().FormatNumber(1234.5, "#,##0.00"), "1,234.50");
}

TEST_F(NumberFormatTest, TheFormatInForceDecidesWhatReadsAsANumber) {
  SetNumberFormat(std::make_shared<CommaDecimals>());
  EXPECT_EQ(ParseNumber("1.234,5"), 1234.5);
  EXPECT_FALSE(ReadsAsNumber("1,234.5"));
  EXPECT_EQ(Variant("2,5").AsNumber(), 2.5);
  EXPECT_EQ(Variant(2.5).AsText(), "2,5");
  EXPECT_EQ(Variant(Variant(0.125).AsText()).AsNumber(), 0.125);
}

TEST_F(NumberFormatTest, ClearingTheFormatRestoresTheUnitedStatesRules) {
  SetNumberFormat(std::make_shared<CommaDecimals>());
  SetNumberFormat(nullptr);
  EXPECT_EQ(&CurrentNumberFormat(), &UnitedStatesNumberFormat());
  EXPECT_EQ(Variant("2.5").AsNumber(), 2.5);
  EXPECT_EQ(Variant(2.5).AsText(), "2.5");
}

}  // namespace
}  // namespace vantrel
