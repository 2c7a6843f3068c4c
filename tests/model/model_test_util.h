#pragma once
// Small helpers shared by the model tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/error_expectations.h"
#include "vantrel/core/error.h"
#include "vantrel/core/variant.h"

namespace vantrel::testing {

// The names of a list's elements in order, read through its public Count and Item.
template <class List>
std::vector<std::string> NamesOf(const List& list) {
  std::vector<std::string> names;
  for (int32_t i = 1; i <= list.Count(); ++i) names.push_back(list.Item(Variant(i))->Name());
  return names;
}

using Names = std::vector<std::string>;

}  // namespace vantrel::testing
