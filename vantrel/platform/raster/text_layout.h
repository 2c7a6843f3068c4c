#pragma once
// Line layout of text in a rectangle, by the rules of the classic text call:
// CR, LF or the pair CR LF end a line; with word breaking, a line ends before
// the word that would pass the right edge, the spaces at the break are dropped,
// and a single word wider than the rectangle keeps its own line (and is clipped
// when drawn) rather than being cut inside the word.

#include <cstddef>
#include <string>
#include <vector>

namespace vantrel::platform::raster {

struct LaidLine {
  size_t begin = 0;  // code point positions in the text, end exclusive
  size_t end = 0;
  int width = 0;     // pixels: the sum of the advances of [begin, end)
};

// advances[i] is the pixel advance of text[i]; maxWidth matters only with
// word breaking. Always at least one line, also for empty text.
std::vector<LaidLine> LayoutLines(const std::u32string& text, const std::vector<int>& advances, int maxWidth,
                                  bool wordBreak);

}  // namespace vantrel::platform::raster
