#pragma once
// Colour values: 0x00BBGGRR for a literal colour, or kSystemColorFlag plus a
// system colour index, which the platform resolves when drawing.

#include <cstdint>

namespace vantrel {

using Color = uint32_t;

inline constexpr Color kSystemColorFlag = 0x80000000u;

// The system colour indexes the library refers to.
namespace syscolor {
inline constexpr Color kWindowBackground = kSystemColorFlag + 5;
inline constexpr Color kWindowText = kSystemColorFlag + 8;
inline constexpr Color kButtonFace = kSystemColorFlag + 15;
inline constexpr Color kButtonShadow = kSystemColorFlag + 16;
inline constexpr Color kGrayText = kSystemColorFlag + 17;
inline constexpr Color kButtonText = kSystemColorFlag + 18;
inline constexpr Color kHighlight3D = kSystemColorFlag + 20;
// The outer ring of a raised 3-D edge.
inline constexpr Color kDarkShadow3D = kSystemColorFlag + 21;
inline constexpr Color kLight3D = kSystemColorFlag + 22;
}  // namespace syscolor

inline constexpr bool IsSystemColor(Color value) { return (value & kSystemColorFlag) != 0; }
inline constexpr Color Rgb(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<Color>(red) | (static_cast<Color>(green) << 8) | (static_cast<Color>(blue) << 16);
}

}  // namespace vantrel
