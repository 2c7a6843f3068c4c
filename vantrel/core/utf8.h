#pragma once
// UTF-8 to code points for text drawing. Malformed bytes become U+FFFD one by
// one, so hostile text still draws something and never reads past its end.

#include <string>
#include <string_view>

namespace vantrel::platform::raster {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);

}  // namespace vantrel::platform::raster
