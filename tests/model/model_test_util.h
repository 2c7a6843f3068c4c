#pragma once
// Small helpers shared by the model tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vantrel/model/error.h"
#include "vantrel/model/variant.h"

namespace vantrel::testing {

// Runs call and checks that it raises vantrel::Error with this number.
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

// The names of a list's elements in order, read through its public Count and Item.
template <class List>
std::vector<std::string> NamesOf(const List& list) {
  std::vector<std::string> names;
  for (int32_t i = 1; i <= list.Count(); ++i) names.push_back(list.Item(Variant(i))->Name());
  return names;
}

using Names = std::vector<std::string>;

}  // namespace vantrel::testing
