/*
 * Splits code point text into lines for drawing. LayoutLines first cuts the text into paragraphs
 * at CR, LF or CR LF. Each paragraph then becomes one whole line, or, with word breaking, goes to
 * BreakParagraph, which greedily packs space-separated words up to maxWidth. Lines hold index
 * ranges into the text, with widths summed from the parallel advances vector, which must cover
 * every index used.
 */
#include "vantrel/platform/raster/text_layout.h"

#include <cstdint>

namespace vantrel::platform::raster {

namespace {
constexpr char32_t kCarriageReturn = U'\r';
constexpr char32_t kLineFeed = U'\n';
constexpr char32_t kSpace = U' ';

bool IsLineBreak(char32_t c) { return c == kCarriageReturn || c == kLineFeed; }

int64_t SumAdvances(const std::vector<int>& advances, size_t begin, size_t end) {
  int64_t sum = 0;
  for (size_t i = begin; i < end; ++i) sum += advances[i];
  return sum;
}

LaidLine MakeLine(const std::vector<int>& advances, size_t begin, size_t end) {
  return {begin, end, static_cast<int>(SumAdvances(advances, begin, end))};
}

// Breaks one paragraph [begin, end) between words.
void BreakParagraph(const std::u32string& text, const std::vector<int>& advances, size_t begin, size_t end,
                    int maxWidth, std::vector<LaidLine>& lines) {
  size_t lineStart = begin;
  while (true) {
    size_t lineEnd = lineStart;
    int64_t lineWidth = 0;
    size_t scan = lineStart;
    while (true) {
      size_t wordStart = scan;
      while (wordStart < end && text[wordStart] == kSpace) ++wordStart;
      size_t wordEnd = wordStart;
      while (wordEnd < end && text[wordEnd] != kSpace) ++wordEnd;
      if (wordEnd == wordStart) break;  // only spaces remain
      // The sum runs from the current line end through the new word, so the spaces between words
      // count toward the width: with advance 5 per character, "ab cd" gives 10 for "ab", then 10 +
      // 15 = 25.
      const int64_t candidate = lineWidth + SumAdvances(advances, lineEnd, wordEnd);
      // The first word of a line always stays, however wide it is.
      if (lineEnd != lineStart && candidate > maxWidth) break;
      lineEnd = wordEnd;
      lineWidth = candidate;
      scan = wordEnd;
    }
    // An empty or all-space paragraph still gives one line here: [lineStart, lineStart) with width
    // 0.
    lines.push_back({lineStart, lineEnd, static_cast<int>(lineWidth)});
    size_t next = lineEnd;
    while (next < end && text[next] == kSpace) ++next;
    // Spaces after the last word make no further line.
    if (next >= end) return;
    lineStart = next;
  }
}
}  // namespace

std::vector<LaidLine> LayoutLines(const std::u32string& text, const std::vector<int>& advances, int maxWidth,
                                  bool wordBreak) {
  std::vector<LaidLine> lines;
  size_t paragraphStart = 0;
  while (true) {
    size_t paragraphEnd = paragraphStart;
    while (paragraphEnd < text.size() && !IsLineBreak(text[paragraphEnd])) ++paragraphEnd;
    if (wordBreak) {
      BreakParagraph(text, advances, paragraphStart, paragraphEnd, maxWidth, lines);
    } else {
      lines.push_back(MakeLine(advances, paragraphStart, paragraphEnd));
    }
    // A line break at the very end of the text makes one more, empty, final line.
    if (paragraphEnd >= text.size()) break;
    // CR LF is one line break; a lone CR or LF is one each.
    size_t next = paragraphEnd + 1;
    if (text[paragraphEnd] == kCarriageReturn && next < text.size() && text[next] == kLineFeed) ++next;
    paragraphStart = next;
  }
  return lines;
}

}  // namespace vantrel::platform::raster
