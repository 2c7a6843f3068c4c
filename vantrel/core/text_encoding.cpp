/*
 * Converts between UTF-8, code points and Windows-1252, all built on one decoder, DecodeUtf8At.
 * The decoder reads the character at a byte offset and returns its code point, byte length and
 * validity without moving anything, so every caller advances by the returned length. A malformed
 * byte yields U+FFFD with length 1, which keeps counting, offsetting and conversion in step over
 * bad input. AppendUtf8 is the encoder. The two Windows-1252 helpers map single bytes to
 * characters and back through one 32-entry table for bytes 0x80..0x9F.
 */
#include "vantrel/core/text_encoding.h"

#include <array>
#include <cstdint>

namespace vantrel {

namespace {

// ---- UTF-8

constexpr uint8_t kFirstNonAscii = 0x80;
constexpr uint8_t kContinuationMask = 0xC0;
constexpr uint8_t kContinuationTag = 0x80;
constexpr uint8_t kContinuationPayload = 0x3F;
constexpr int kBitsPerContinuation = 6;
constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

// The lead byte of each sequence length: the high bits that mark it (mask and
// tag) and the smallest value that needs that length (below it the form is overlong).
struct LeadForm {
  uint8_t mask;
  uint8_t tag;
  // This is the whole sequence length with the lead byte included, which is why the continuation
  // loop starts at 1.
  size_t length;
  char32_t smallest;
};
constexpr std::array<LeadForm, 3> kLeadForms = {{
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
}};

// The largest value each encoded length holds, and the tag of its lead byte.
constexpr char32_t kLargestOneByte = 0x7F;
constexpr char32_t kLargestTwoBytes = 0x7FF;
constexpr char32_t kLargestThreeBytes = 0xFFFF;
constexpr uint8_t kTwoByteTag = 0xC0;
constexpr uint8_t kThreeByteTag = 0xE0;
constexpr uint8_t kFourByteTag = 0xF0;

// Every failure takes exactly one byte, so the next call starts on the byte that follows.
constexpr Utf8Character kMalformed = {kReplacementCharacter, 1, false};

// The number of ASCII bytes from text[at] on.
size_t AsciiRun(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && static_cast<uint8_t>(text[end]) < kFirstNonAscii) ++end;
  return end - at;
}

// This puts six payload bits of codePoint, starting at bit `shift`, under the 10 tag. For U+1234
// and a shift of 6 it gives 0x80 | 0x08 = 0x88.
char ContinuationByte(char32_t codePoint, int shift) {
  return static_cast<char>(kContinuationTag | ((codePoint >> shift) & kContinuationPayload));
}

// ---- Windows-1252

constexpr char32_t kFirstSpecialCode = 0x80;
constexpr char32_t kFirstLatin1Code = 0xA0;
constexpr char32_t kLastSingleByteCode = 0xFF;

// The characters of bytes 0x80..0x9F; the code page's holes keep their own number.
constexpr std::array<char32_t, kFirstLatin1Code - kFirstSpecialCode> kSpecialCodes = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80..0x87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88..0x8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90..0x97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98..0x9F
};

// Only bytes 0x80..0x9F differ from their number; every other byte is the character of the same
// value.
char32_t CharacterOfCode(uint8_t code) {
  if (code >= kFirstSpecialCode && code < kFirstLatin1Code) return kSpecialCodes[code - kFirstSpecialCode];
  return code;
}

char CodeOfCharacter(char32_t character) {
  // Characters below U+0080, or from U+00A0 to U+00FF, keep their number. The rest are looked up
  // in the table, and one found at index i becomes byte 0x80 + i, so the hole 0x81 comes back as
  // 0x81.
  if (character < kFirstSpecialCode || (character >= kFirstLatin1Code && character <= kLastSingleByteCode))
    return static_cast<char>(character);
  for (size_t i = 0; i < kSpecialCodes.size(); ++i)
    if (kSpecialCodes[i] == character) return static_cast<char>(kFirstSpecialCode + i);
  return kUnmappableCode;
}

}  // namespace

Utf8Character DecodeUtf8At(std::string_view text, size_t at) {
  const auto lead = static_cast<uint8_t>(text[at]);
  if (lead < kFirstNonAscii) return {lead, 1, true};
  for (const LeadForm& form : kLeadForms) {
    if ((lead & form.mask) != form.tag) continue;
    // The precondition at < text.size() keeps this subtraction from wrapping; a sequence that runs
    // past the end is malformed.
    if (form.length > text.size() - at) return kMalformed;
    char32_t value = lead & static_cast<uint8_t>(~form.mask);
    for (size_t i = 1; i < form.length; ++i) {
      const auto next = static_cast<uint8_t>(text[at + i]);
      if ((next & kContinuationMask) != kContinuationTag) return kMalformed;
      value = (value << kBitsPerContinuation) | (next & kContinuationPayload);
    }
    // ED A0 80 has the right shape in every byte, yet it builds 0xD800, a surrogate, so it is
    // refused.
    if (value < form.smallest || value > kMaxCodePoint || (value >= kFirstSurrogate && value <= kLastSurrogate))
      return kMalformed;
    return {value, form.length, true};
  }
  return kMalformed;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  codePoints.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const Utf8Character character = DecodeUtf8At(text, at);
    codePoints.push_back(character.codePoint);
    at += character.length;
  }
  return codePoints;
}

void AppendUtf8(char32_t codePoint, std::string& utf8) {
  // Values that no UTF-8 sequence can hold become U+FFFD, so the branches below never emit a
  // surrogate or a lead byte above F4.
  if (codePoint > kMaxCodePoint || (codePoint >= kFirstSurrogate && codePoint <= kLastSurrogate))
    codePoint = kReplacementCharacter;
  if (codePoint <= kLargestOneByte) {
    utf8.push_back(static_cast<char>(codePoint));
  } else if (codePoint <= kLargestTwoBytes) {
    // For U+00E9, 0xE9 >> 6 = 3 gives the lead C3, and 0xE9 & 0x3F then gives A9.
    utf8.push_back(static_cast<char>(kTwoByteTag | (codePoint >> kBitsPerContinuation)));
    utf8.push_back(ContinuationByte(codePoint, 0));
  } else if (codePoint <= kLargestThreeBytes) {
    utf8.push_back(static_cast<char>(kThreeByteTag | (codePoint >> (2 * kBitsPerContinuation))));
    utf8.push_back(ContinuationByte(codePoint, kBitsPerContinuation));
    utf8.push_back(ContinuationByte(codePoint, 0));
  } else {
    utf8.push_back(static_cast<char>(kFourByteTag | (codePoint >> (3 * kBitsPerContinuation))));
    utf8.push_back(ContinuationByte(codePoint, 2 * kBitsPerContinuation));
    utf8.push_back(ContinuationByte(codePoint, kBitsPerContinuation));
    utf8.push_back(ContinuationByte(codePoint, 0));
  }
}

size_t Utf8CharacterCount(std::string_view text) {
  size_t count = 0;
  // Each malformed byte counts as one character, matching what DecodeUtf8 produces for the same
  // text.
  for (size_t at = 0; at < text.size(); at += DecodeUtf8At(text, at).length) ++count;
  return count;
}

size_t Utf8CharacterOffset(std::string_view text, size_t position) {
  size_t at = 0;
  // The loop stops at the end of the text, so a position past the last character returns
  // text.size().
  for (size_t seen = 0; seen < position && at < text.size(); ++seen) at += DecodeUtf8At(text, at).length;
  return at;
}

void AppendWindows1252AsUtf8(std::string_view bytes, std::string& utf8) {
  utf8.reserve(utf8.size() + bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    // Most text is ASCII, the same in both: copied a run at a time.
    const size_t run = AsciiRun(bytes, at);
    utf8.append(bytes.substr(at, run));
    at += run;
    // When the text ends in ASCII this break prevents reading bytes[at] at size().
    if (at == bytes.size()) break;
    // Each non-ASCII byte becomes exactly one character, encoded in two or three UTF-8 bytes.
    AppendUtf8(CharacterOfCode(static_cast<uint8_t>(bytes[at])), utf8);
    ++at;
  }
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string utf8;
  AppendWindows1252AsUtf8(bytes, utf8);
  return utf8;
}

void AppendUtf8AsWindows1252(std::string_view utf8, std::string& bytes) {
  bytes.reserve(bytes.size() + utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    const size_t run = AsciiRun(utf8, at);
    bytes.append(utf8.substr(at, run));
    at += run;
    if (at == utf8.size()) break;
    // Here `at` points at a non-ASCII byte, which meets DecodeUtf8At's precondition. An invalid
    // sequence yields one question mark and moves on by a single byte.
    const Utf8Character character = DecodeUtf8At(utf8, at);
    bytes.push_back(character.valid ? CodeOfCharacter(character.codePoint) : kUnmappableCode);
    at += character.length;
  }
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string bytes;
  AppendUtf8AsWindows1252(utf8, bytes);
  return bytes;
}

}  // namespace vantrel
