/*
 * Converts schedule-file text between Windows-1252 bytes and UTF-8. Loading maps each byte to a
 * character, through a 32-entry table for 0x80..0x9F and by its own value otherwise, and writes it
 * with a local encoder that emits at most three bytes. Saving copies ASCII bytes as they are and
 * decodes every other character with a local decoder over the rest of the text. It maps that
 * character back through the same table, writing "?" for what the code page lacks and for each
 * malformed byte.
 */
#include "vantrel/core/windows1252_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vantrel::files {

namespace {

constexpr char kUnmappable = '?';
constexpr uint32_t kFirstHighByte = 0x80;
constexpr uint32_t kFirstLatin1Byte = 0xA0;
constexpr uint32_t kLastByte = 0xFF;

// The characters of bytes 0x80..0x9F; the code page's holes keep their own number.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char32_t CharacterOfByte(uint8_t byte) {
  if (byte >= kFirstHighByte && byte < kFirstLatin1Byte) return kHighControlRange[byte - kFirstHighByte];
  return byte;
}

// In this file AppendUtf8 is called only with CharacterOfByte results. U+00E9 comes out here as C3
// A9, and U+1234 takes the last branch as E1 88 B4.
void AppendUtf8(char32_t character, std::string& out) {
  if (character < 0x80) {
    out.push_back(static_cast<char>(character));
  } else if (character < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (character >> 6)));
    out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else {
    // Every character of the code page lies in the Basic Multilingual Plane.
    out.push_back(static_cast<char>(0xE0 | (character >> 12)));
    out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  }
}

// The byte for a character, or the "?" when the code page cannot hold it.
char ByteOfCharacter(char32_t character) {
  // Byte values below 0x80, and from 0xA0 to 0xFF, are their own character. For the rest, the
  // match's offset in the table is the byte's distance from 0x80.
  if (character < kFirstHighByte || (character >= kFirstLatin1Byte && character <= kLastByte))
    return static_cast<char>(character);
  const auto found = std::find(kHighControlRange.begin(), kHighControlRange.end(), character);
  if (found == kHighControlRange.end()) return kUnmappable;
  return static_cast<char>(kFirstHighByte + (found - kHighControlRange.begin()));
}

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

struct Decoded {
  char32_t character;
  size_t length;  // bytes consumed; 1 for a malformed sequence
  bool valid;
};

// One character of UTF-8 at the start of text (which is not empty). Overlong
// forms, surrogates and values beyond U+10FFFF are malformed.
Decoded DecodeUtf8(std::string_view text) {
  const auto lead = static_cast<uint8_t>(text[0]);
  size_t length = 0;
  char32_t character = 0;
  char32_t smallest = 0;
  if (lead < 0x80) return {lead, 1, true};
  // 110xxxxx leads a 2-byte form, 1110xxxx a 3-byte form and 11110xxx a 4-byte form; each check
  // excludes the shorter forms before it.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, character = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, character = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, character = lead & 0x07, smallest = 0x10000;
  } else {
    // A continuation byte, or a byte from 0xF8 to 0xFF, cannot begin a sequence.
    return {0, 1, false};
  }
  // A sequence truncated by the end of the text is malformed, and only one byte is consumed.
  if (text.size() < length) return {0, 1, false};
  for (size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<uint8_t>(text[i]);
    if (!IsContinuation(byte)) return {0, 1, false};
    character = (character << 6) | (byte & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // C0 80 decodes to 0, which is below the two-byte minimum 0x80, so it is refused as overlong.
  if (character < smallest || character > 0x10FFFF || surrogate) return {0, 1, false};
  return {character, length, true};
}

}  // namespace

void AppendWindows1252AsUtf8(std::string_view bytes, std::string& utf8) {
  utf8.reserve(utf8.size() + bytes.size());
  for (const char byte : bytes) {
    const auto value = static_cast<uint8_t>(byte);
    // ASCII is identical in both encodings and is copied byte for byte.
    if (value < kFirstHighByte)
      utf8.push_back(byte);
    else
      AppendUtf8(CharacterOfByte(value), utf8);
  }
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string utf8;
  AppendWindows1252AsUtf8(bytes, utf8);
  return utf8;
}

void AppendUtf8AsWindows1252(std::string_view utf8, std::string& bytes) {
  bytes.reserve(bytes.size() + utf8.size());
  size_t position = 0;
  while (position < utf8.size()) {
    const auto value = static_cast<uint8_t>(utf8[position]);
    if (value < kFirstHighByte) {
      bytes.push_back(static_cast<char>(value));
      ++position;
      continue;
    }
    // The view starting at `position` lets the decoder index from 0. A malformed result moves
    // `position` by one, so the bytes after a bad lead are read afresh, and each stray
    // continuation byte becomes its own "?".
    const Decoded decoded = DecodeUtf8(utf8.substr(position));
    bytes.push_back(decoded.valid ? ByteOfCharacter(decoded.character) : kUnmappable);
    position += decoded.length;
  }
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string bytes;
  AppendUtf8AsWindows1252(utf8, bytes);
  return bytes;
}

}  // namespace vantrel::files
