#pragma once
// A 32-bit pixel image: rows top to bottom, each pixel 0xFFRRGGBB in a 32-bit
// word (blue first in memory on little-endian machines), the layout a window
// system can show without conversion.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "vantrel/platform/system_colors.h"

namespace vantrel::platform::raster {

using Pixel = uint32_t;

inline constexpr Pixel kOpaque = 0xFF000000u;
inline constexpr Pixel PixelFromRgb(Rgb24 rgb) { return kOpaque | (rgb & 0x00FFFFFFu); }
inline constexpr Rgb24 RgbFromPixel(Pixel pixel) { return pixel & 0x00FFFFFFu; }

// A half-open span [begin, end) of columns or rows.
struct Span {
  int begin = 0;
  int end = 0;
  bool Empty() const { return end <= begin; }
};

class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, Pixel fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Pixel At(int x, int y) const { return pixels_[Offset(x, y)]; }
  Pixel& At(int x, int y) { return pixels_[Offset(x, y)]; }
  Pixel* Row(int y) { return pixels_.data() + Offset(0, y); }
  const Pixel* Row(int y) const { return pixels_.data() + Offset(0, y); }
  const std::vector<Pixel>& Pixels() const { return pixels_; }
  std::vector<Pixel>& Pixels() { return pixels_; }

  // The columns or rows of [begin, end) that lie inside the image.
  Span ClipColumns(int64_t begin, int64_t end) const;
  Span ClipRows(int64_t begin, int64_t end) const;

  // New size; the overlapping part keeps its pixels, the rest takes fill.
  void Resize(int width, int height, Pixel fill);
  void Fill(Pixel pixel);
  // Fills columns [left, right) of rows [top, bottom), clipped to the image.
  void FillRect(int64_t left, int64_t top, int64_t right, int64_t bottom, Pixel pixel);
  // Combines the pixels of the rectangle with pixel by exclusive or.
  void XorRect(int64_t left, int64_t top, int64_t right, int64_t bottom, Pixel pixel);

  bool operator==(const PixelImage&) const = default;

 private:
  size_t Offset(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace vantrel::platform::raster
