#pragma once
// Schedule files hold their texts as Windows-1252 bytes (the code page of the
// Western systems the format comes from); the library holds texts as UTF-8.
// These two conversions are the only place where the two meet.

#include <string>
#include <string_view>

namespace vantrel::files {

// Every byte maps to one character. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the
// same number, so that they survive a load and a save unchanged.
void AppendWindows1252AsUtf8(std::string_view bytes, std::string& utf8);
std::string Windows1252ToUtf8(std::string_view bytes);

// A character the code page cannot hold, and every byte of malformed UTF-8,
// becomes "?".
void AppendUtf8AsWindows1252(std::string_view utf8, std::string& bytes);
std::string Utf8ToWindows1252(std::string_view utf8);

}  // namespace vantrel::files
