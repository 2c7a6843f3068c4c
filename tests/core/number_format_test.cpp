// The number format in force: United States rules by default, any format a
// host puts in force for every text-to-number conversion of the library.

#include "vantrel/core/number_format.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vantrel/core/number_text.h"
#include "vantrel/core/variant.h"

namespace vantrel {
namespace {

// Decimal comma, thousands dot.
std::shared_ptr<const NumberFormat> CommaDecimals() {
  return std::make_shared<SeparatorNumberFormat>(NumberSeparators{",", "."});
}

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
  SetNumberFormat(CommaDecimals());
  EXPECT_EQ(ParseNumber("1.234,5"), 1234.5);
  EXPECT_FALSE(ReadsAsNumber("1,234.5"));
  EXPECT_EQ(Variant("2,5").AsNumber(), 2.5);
  EXPECT_EQ(Variant(2.5).AsText(), "2,5");
  EXPECT_EQ(Variant(Variant(0.125).AsText()).AsNumber(), 0.125);
}

TEST_F(NumberFormatTest, ClearingTheFormatRestoresTheUnitedStatesRules) {
  SetNumberFormat(CommaDecimals());
  SetNumberFormat(nullptr);
  EXPECT_EQ(&CurrentNumberFormat(), &UnitedStatesNumberFormat());
  EXPECT_EQ(Variant("2.5").AsNumber(), 2.5);
  EXPECT_EQ(Variant(2.5).AsText(), "2.5");
}

}  // namespace
}  // namespace vantrel
