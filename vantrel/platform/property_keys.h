#pragma once
// The keys of list entries in a property store: a prefix, the 1-based index as
// plain decimal digits and a closing parenthesis ("CategoryName(" and 3 give
// CategoryName(3)); two-level keys nest two of them
// ("CategoryOther(" 2 ").ElementName(" 5 give CategoryOther(2).ElementName(5)).

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel::platform {

inline std::string IndexedKey(std::string_view prefix, int32_t index) {
  std::string key(prefix);
  key += std::to_string(index);
  key += ')';
  return key;
}

inline std::string NestedKey(std::string_view outerPrefix, int32_t outer, std::string_view innerPrefix,
                             int32_t inner) {
  std::string key(outerPrefix);
  key += std::to_string(outer);
  key += innerPrefix;
  key += std::to_string(inner);
  key += ')';
  return key;
}

}  // namespace vantrel::platform
