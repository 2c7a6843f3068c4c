#pragma once
// Placement units. Widgets are placed in twips, as dialog layouts are given;
// drawing surfaces, pointer positions and the screen work in pixels. At the
// fixed 96 dots per inch one pixel is 15 twips.

#include <cstdint>

namespace vantrel::platform {

inline constexpr int32_t kTwipsPerPixel = 15;

// The standard thickness of a scroll bar at 96 dots per inch.
inline constexpr int32_t kScrollBarThicknessPixels = 17;
inline constexpr int32_t kScrollBarThicknessTwips = kScrollBarThicknessPixels * kTwipsPerPixel;

inline constexpr int32_t PixelsToTwips(int32_t pixels) { return pixels * kTwipsPerPixel; }
// Exact, as a real number: sizes in twips need not be whole pixels.
inline constexpr double TwipsToPixels(int32_t twips) { return static_cast<double>(twips) / kTwipsPerPixel; }

// A rectangle in twips: left and top relative to the parent's client area
// (screen coordinates for a top-level window), width and height never negative.
struct TwipsRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;

  int32_t Right() const { return left + width; }
  int32_t Bottom() const { return top + height; }
  bool operator==(const TwipsRect&) const = default;
};

// Pixels on the screen (for the sizes of screen windows and of text measured for them).
struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

struct ScreenSize {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const ScreenSize&) const = default;
};

struct ScreenRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const ScreenRect&) const = default;
};

}  // namespace vantrel::platform
