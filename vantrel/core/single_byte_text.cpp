/*
 * Converts UTF-8 text to one byte per character in Windows-1252. ToSingleByteCodePage walks the
 * input with Decode, which reads one character and moves the shared offset past it, then maps each
 * decoded character through CodeOf. A malformed byte and a character the code page lacks both come
 * out as kUnmappableCode. A malformed sequence gives up only its lead byte, so each byte after it
 * is read again; as a lone continuation byte it turns into a question mark of its own.
 */
#include "vantrel/core/single_byte_text.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vantrel {

namespace {

constexpr char32_t kFirstSpecialCode = 0x80;
constexpr char32_t kFirstLatin1Code = 0xA0;
constexpr char32_t kLastSingleByteCode = 0xFF;

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined
// map to the C1 control of the same number, as the platform's conversion does.
constexpr std::array<char32_t, kFirstLatin1Code - kFirstSpecialCode> kSpecialCodes = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80..0x87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88..0x8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90..0x97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98..0x9F
};

// Bytes below 0x80 and from 0xA0 to 0xFF share their number with the character, so they cast
// straight through. Only the 32 bytes between them need the table, which is searched linearly: a
// match at index i becomes byte 0x80 + i. A C1 control that is not one of the holes kept in the
// table finds no entry and becomes the question mark.
unsigned char CodeOf(char32_t character) {
  if (character < kFirstSpecialCode || (character >= kFirstLatin1Code && character <= kLastSingleByteCode))
    return static_cast<unsigned char>(character);
  for (size_t i = 0; i < kSpecialCodes.size(); ++i)
    if (kSpecialCodes[i] == character) return static_cast<unsigned char>(kFirstSpecialCode + i);
  return kUnmappableCode;
}

constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuationTag = 0x80;
constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

struct LeadByte {
  unsigned char mask;
  unsigned char tag;
  int continuationBytes;
  char32_t smallestValue;  // anything below is an overlong form
};
constexpr std::array<LeadByte, 3> kLeadBytes = {{
    {0xE0, 0xC0, 1, 0x80},
    {0xF0, 0xE0, 2, 0x800},
    {0xF8, 0xF0, 3, 0x10000},
}};
constexpr int kBitsPerContinuation = 6;
constexpr unsigned char kContinuationPayload = 0x3F;

// Decodes the character at text[at], advancing `at`; nothing for a malformed
// sequence, of which one byte is consumed.
std::optional<char32_t> Decode(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  // ASCII decodes to itself, and only the one byte is taken.
  if (lead < kContinuationTag) return lead;
  for (const LeadByte& form : kLeadBytes) {
    // The forms are tried from shortest to longest. A lone continuation byte (0x80..0xBF) or a
    // byte from 0xF8 to 0xFF matches none of them and falls through to the final nullopt.
    if ((lead & form.mask) != form.tag) continue;
    // `at` already points past the lead, so this compares the continuation bytes still needed with
    // what is left; a sequence cut off by the end of the text is malformed.
    if (at + static_cast<size_t>(form.continuationBytes) > text.size()) return std::nullopt;
    // For C3 A9 the lead's payload is 0x03, and the loop makes (0x03 << 6) | 0x29 = 0xE9.
    char32_t value = lead & static_cast<unsigned char>(~form.mask);
    for (int i = 0; i < form.continuationBytes; ++i) {
      const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
      if ((next & kContinuationMask) != kContinuationTag) return std::nullopt;
      value = (value << kBitsPerContinuation) | (next & kContinuationPayload);
    }
    // This refuses overlong forms (C0 80 decodes to 0, below 0x80), surrogates and anything past
    // U+10FFFF, and it leaves `at` one past the lead.
    if (value < form.smallestValue || value > kMaxCodePoint || (value >= kFirstSurrogate && value <= kLastSurrogate))
      return std::nullopt;
    at += static_cast<size_t>(form.continuationBytes);
    return value;
  }
  return std::nullopt;
}

}  // namespace

std::string ToSingleByteCodePage(std::string_view utf8) {
  std::string codes;
  codes.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> character = Decode(utf8, at);
    codes.push_back(static_cast<char>(character ? CodeOf(*character) : kUnmappableCode));
  }
  return codes;
}

}  // namespace vantrel
