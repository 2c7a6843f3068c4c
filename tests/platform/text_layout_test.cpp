// Line layout rules, with every character 10 pixels wide.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantrel/core/text_encoding.h"
#include "vantrel/platform/raster/text_layout.h"

namespace vantrel::platform::raster {
namespace {

// Lays out text at 10 pixels per code point and returns each line's text. Line begin and end are
// code point indexes, so slicing the byte string with them is correct only for ASCII input, as
// every case below is.
std::vector<std::string> Lines(const std::string& text, int maxWidth, bool wordBreak) {
  const std::u32string codes = DecodeUtf8(text);
  const std::vector<int> advances(codes.size(), 10);
  std::vector<std::string> lines;
  for (const LaidLine& line : LayoutLines(codes, advances, maxWidth, wordBreak)) {
    // Each line's width must be 10 pixels for each code point it covers, so spaces dropped at a
    // break add nothing to it.
    EXPECT_EQ(line.width, static_cast<int>(line.end - line.begin) * 10);
    lines.push_back(text.substr(line.begin, line.end - line.begin));  // ASCII only here
  }
  return lines;
}

TEST(TextLayout, LineBreaksAndWordBreaks) {
  using L = std::vector<std::string>;
  struct Case {
    std::string text;
    int width;
    bool wordBreak;
    L lines;
  };
  // A CR, an LF or a CRLF each end one line, and an LF followed by a CR counts as two breaks that
  // leave an empty line. Without word break a line is never wrapped. A width of 0 still gives one
  // word per line. An empty or all-space text yields a single empty line.
  const std::vector<Case> cases = {
      {"", 100, true, L{""}},
      {"ab cd ef", 50, false, L{"ab cd ef"}},
      {"ab\rcd\ne\r\nf\n\rg", 100, false, L{"ab", "cd", "e", "f", "", "g"}},
      {"ab cd ef", 50, true, L{"ab cd", "ef"}},
      {"ab cd ef", 49, true, L{"ab", "cd", "ef"}},
      {"ab    cd", 50, true, L{"ab", "cd"}},            // the spaces at a break are dropped
      {"  ab cd", 50, true, L{"  ab", "cd"}},           // leading spaces of a paragraph stay
      {"abcdefgh ij", 30, true, L{"abcdefgh", "ij"}},   // a long word keeps its own line
      {"ab cd   ", 50, true, L{"ab cd"}},               // trailing spaces add no line
      {"   ", 50, true, L{""}},
      {"ab cd\ref gh", 50, true, L{"ab cd", "ef gh"}},
      {"ab cd", 0, true, L{"ab", "cd"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width, c.wordBreak), c.lines) << c.text << " / " << c.width;
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), (std::u32string{U'a', 0xE9, 0x20AC, 0x1F600}));
  const std::u32string bad = {kReplacementCharacter};
  // Each malformed input must decode to at least one character, and every one of them must be the
  // replacement character, so no bad byte is dropped silently or passed through.
  for (const std::string text : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    const std::u32string decoded = DecodeUtf8(text);
    ASSERT_FALSE(decoded.empty());
    for (char32_t c : decoded) EXPECT_EQ(c, kReplacementCharacter) << text.size();
  }
  // The byte that cannot begin a complete sequence becomes one replacement character, and the A
  // after it still comes through.
  EXPECT_EQ(DecodeUtf8("\xC3" "A"), (std::u32string{kReplacementCharacter, U'A'}));
}

}  // namespace
}  // namespace vantrel::platform::raster
