// The one table of error numbers: an entry reads as its number, and an error
// made from it carries the standard description.

#include "vantrel/core/error_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantrel/core/error.h"

namespace vantrel {
namespace {

TEST(ErrorNumbers, AnErrorFromTheTableCarriesItsNumberAndStandardText) {
  struct Case {
    ErrorCode code;
    int32_t number;
    std::string description;
  };
  const std::vector<Case> cases = {
      {errnum::kOverflow, 6, "Overflow"},
      {errnum::kPathFileAccessError, 75, "Path/File access error"},
      {errnum::kObjectNotSet, 91, "Object variable or With block variable not set"},
      {errnum::kInvalidFileFormat, 321, "Invalid file format"},
      {errnum::kInvalidPropertyValue, 380, "Invalid property value"},
      {errnum::kKeyNotUnique, 35602, "Key is not unique in collection"},
      {errnum::kMaxDateBeforeMinDate, static_cast<int32_t>(0x80040039u),
       "MaxDate must be greater than or equal to MinDate"},
  };
  for (const Case& c : cases) {
    const Error error(c.code);
    EXPECT_EQ(error.Number(), c.number);
    EXPECT_EQ(error.Description(), c.description);
    EXPECT_STREQ(error.what(), c.description.c_str());
  }
}

TEST(ErrorNumbers, AnEntryComparesAsItsNumber) {
  EXPECT_EQ(errnum::kSubscriptOutOfRange, 9);
  EXPECT_EQ(Error::SubscriptOutOfRange().Number(), errnum::kSubscriptOutOfRange);
  // One component number may carry different texts; the number is what a host compares.
  EXPECT_EQ(errnum::kEmptyName, errnum::kMaxDateBeforeMinDate);
  EXPECT_NE(std::string(errnum::kEmptyName.description), errnum::kMaxDateBeforeMinDate.description);
  // A text of its own keeps the number of the entry.
  const Error detailed(errnum::kInvalidFileFormat, "Invalid file format (line 3: no value)");
  EXPECT_EQ(detailed.Number(), 321);
}

}  // namespace
}  // namespace vantrel
