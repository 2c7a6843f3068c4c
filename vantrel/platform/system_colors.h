#pragma once
// Resolution of colour values to the 24-bit colours a surface draws with. A
// literal colour is 0x00BBGGRR; a system colour (kSystemColorFlag + index) is
// looked up when drawing, so a surface always uses the current scheme.

#include <array>
#include <cstdint>

#include "vantrel/core/color.h"

namespace vantrel::platform {

// A resolved colour as red, green and blue bytes in 0x00RRGGBB order, the order
// of 32-bit pixels in memory.
using Rgb24 = uint32_t;

inline constexpr Rgb24 RgbFromColor(Color literal) {
  return ((literal & 0xFFu) << 16) | (literal & 0xFF00u) | ((literal >> 16) & 0xFFu);
}
inline constexpr Color ColorFromRgb(Rgb24 rgb) { return RgbFromColor(rgb); }

// The system colour indexes the controls name, with their slot in the table.
inline constexpr int kMaxSystemColorIndex = 30;

class SystemColorTable {
 public:
  // The classic Windows standard scheme: button face 0xC0C0C0 light grey, button
  // shadow 0x808080, 3-D light equal to the face, 3-D dark shadow black.
  static SystemColorTable Classic();

  // The table entry for a system colour index; indexes the table does not know
  // resolve to black, the colour of text and frames in every scheme.
  Rgb24 Lookup(int index) const;
  void Set(int index, Color literal);

  // Any colour value to the colour to draw: system colours through the table,
  // literal colours with their top byte ignored.
  Rgb24 Resolve(Color value) const;

 private:
  std::array<Rgb24, kMaxSystemColorIndex + 1> entries_{};
};

}  // namespace vantrel::platform
