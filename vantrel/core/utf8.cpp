/*
 * Turns UTF-8 into code points for drawing, replacing each malformed byte with U+FFFD and resuming
 * at the next byte. ReadLead classifies the lead byte. DecodeUtf8 then checks the continuation
 * bytes, and checks the decoded value against the lead's minimum, U+10FFFF and the surrogate
 * range.
 */
#include "vantrel/core/utf8.h"

#include <cstdint>

namespace vantrel::platform::raster {

namespace {
constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kSurrogateLast = 0xDFFF;

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Length of the sequence a lead byte starts, its payload bits, and the smallest
// code point that needs that length (shorter encodings are malformed).
struct Lead {
  int length;
  char32_t bits;
  char32_t minimum;
};

Lead ReadLead(uint8_t byte) {
  if (byte < 0x80) return {1, byte, 0};
  if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
  if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
  if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
  // Length 0 marks a byte that cannot start a sequence: a continuation byte, or a byte from 0xF8
  // to 0xFF.
  return {0, 0, 0};
}
}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  result.reserve(text.size());
  size_t position = 0;
  while (position < text.size()) {
    const Lead lead = ReadLead(static_cast<uint8_t>(text[position]));
    if (lead.length == 0 || position + static_cast<size_t>(lead.length) > text.size()) {
      result.push_back(kReplacementCharacter);
      ++position;
      continue;
    }
    char32_t codePoint = lead.bits;
    bool wellFormed = true;
    // The loop stops after the first byte that is not a continuation, and the check below then
    // discards the value built so far.
    for (int k = 1; k < lead.length && wellFormed; ++k) {
      const auto byte = static_cast<uint8_t>(text[position + static_cast<size_t>(k)]);
      wellFormed = IsContinuation(byte);
      codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    if (!wellFormed || codePoint < lead.minimum || codePoint > kMaxCodePoint ||
        (codePoint >= kSurrogateFirst && codePoint <= kSurrogateLast)) {
      result.push_back(kReplacementCharacter);
      // Only the lead is consumed, so the following bytes are examined again, each as a possible
      // start.
      ++position;
      continue;
    }
    result.push_back(codePoint);
    position += static_cast<size_t>(lead.length);
  }
  return result;
}

}  // namespace vantrel::platform::raster
