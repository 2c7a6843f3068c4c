#pragma once
// Texts are UTF-8 throughout the library, but a few computations are defined on
// the codes of the single-byte system code page (Windows-1252, the code page of
// United States English, the default locale). This converts between the two.

#include <string>
#include <string_view>

namespace vantrel {

// The code used for a character the code page cannot hold (and for bytes that
// are not valid UTF-8): the question mark, as the platform's own conversion does.
inline constexpr unsigned char kUnmappableCode = '?';

// One byte per character: the character's Windows-1252 code.
std::string ToSingleByteCodePage(std::string_view utf8);

}  // namespace vantrel
