#pragma once
// Case-insensitive comparison of UTF-8 texts, as keys and names are compared
// throughout the library.

#include <string>
#include <string_view>

namespace vantrel {

// Lower-cases ASCII and the Latin-1 letters; other characters pass unchanged.
std::string FoldCase(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace vantrel
