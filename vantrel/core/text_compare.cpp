#include "vantrel/core/text_compare.h"

namespace vantrel {

namespace {
constexpr unsigned char kLatin1Lead = 0xC3;         // lead byte of U+00C0..U+00FF
constexpr unsigned char kLatin1UpperFirst = 0x80;   // second byte of U+00C0 (À)
constexpr unsigned char kLatin1UpperLast = 0x9E;    // second byte of U+00DE (Þ)
constexpr unsigned char kLatin1Multiply = 0x97;     // second byte of U+00D7 (×), not a letter
constexpr unsigned char kCaseOffset = 0x20;
}  // namespace

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  for (size_t i = 0; i < folded.size(); ++i) {
    auto& c = reinterpret_cast<unsigned char&>(folded[i]);
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<unsigned char>(c + kCaseOffset);
    } else if (c == kLatin1Lead && i + 1 < folded.size()) {
      auto& next = reinterpret_cast<unsigned char&>(folded[i + 1]);
      if (next >= kLatin1UpperFirst && next <= kLatin1UpperLast && next != kLatin1Multiply)
        next = static_cast<unsigned char>(next + kCaseOffset);
      ++i;
    }
  }
  return folded;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && FoldCase(a) == FoldCase(b);
}

}  // namespace vantrel
