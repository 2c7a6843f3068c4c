#pragma once
// The one place where texts change encoding. The library holds texts as UTF-8;
// schedule files and a few computations (the room hash, typed-text clean-up)
// work on Windows-1252, the code page of United States English; drawing and
// the text boxes count characters. Every reader of UTF-8 steps through it with
// DecodeUtf8At, so all of them agree on what a character is, also in malformed
// text: each byte that does not start a well-formed sequence is one character
// of its own.

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
// The code page's stand-in for a character it cannot hold, as the platform's
// own conversion writes it.
inline constexpr char kUnmappableCode = '?';

struct Utf8Character {
  char32_t codePoint;  // kReplacementCharacter when not valid
  size_t length;       // bytes taken; 1 for a malformed byte
  bool valid;
};

// The character starting at text[at] (at < text.size()). Overlong forms,
// surrogates, values beyond U+10FFFF and truncated sequences are malformed.
Utf8Character DecodeUtf8At(std::string_view text, size_t at);

// Code points, each malformed byte replaced by U+FFFD, so hostile text still
// draws something and never reads past its end.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(char32_t codePoint, std::string& utf8);

// Characters in the text, and the byte offset where the character at a
// position starts (the text's size for positions at or past its end).
size_t Utf8CharacterCount(std::string_view text);
size_t Utf8CharacterOffset(std::string_view text, size_t position);

// Every byte maps to one character. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the
// same number, so that they survive a load and a save unchanged.
void AppendWindows1252AsUtf8(std::string_view bytes, std::string& utf8);
std::string Windows1252ToUtf8(std::string_view bytes);

// One byte per character. A character the code page cannot hold, and every
// malformed byte, becomes kUnmappableCode.
void AppendUtf8AsWindows1252(std::string_view utf8, std::string& bytes);
std::string Utf8ToWindows1252(std::string_view utf8);

}  // namespace vantrel
