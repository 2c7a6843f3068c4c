#pragma once
// Checks on the errors the library raises to its callers.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "vantrel/core/error.h"

namespace vantrel::testing {

// The number of the vantrel::Error that call raises, 0 when it raises none.
inline int32_t ErrorNumberOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& error) {
    return error.Number();
  }
  return 0;
}

// Runs call and checks that it raises vantrel::Error with this number (and,
// when given, this description).
inline void ExpectError(int32_t number, const std::function<void()>& call, const std::string& description = {}) {
  try {
    call();
    ADD_FAILURE() << "expected error " << number;
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), number) << e.Description();
    if (!description.empty()) {
      EXPECT_EQ(e.Description(), description);
    }
  }
}

}  // namespace vantrel::testing
