/*
 * Clipping, resizing and rectangle operations for PixelImage. Each rectangle operation clips its
 * 64-bit bounds to the image through ClipColumns and ClipRows before touching a pixel, so
 * coordinates far outside the image or in reverse order simply become empty spans.
 */
#include "vantrel/platform/raster/pixel_image.h"

#include <algorithm>
#include <cstddef>

namespace vantrel::platform::raster {

namespace {
// Clamps to [0, limit). For example, begin -5, end 3, limit 10 gives [0, 3). Any inverted or fully
// outside range becomes the empty span {0, 0}.
Span Clip(int64_t begin, int64_t end, int limit) {
  const int64_t first = std::max<int64_t>(begin, 0);
  const int64_t last = std::min<int64_t>(end, limit);
  if (last <= first) return {};
  return {static_cast<int>(first), static_cast<int>(last)};
}
}  // namespace

PixelImage::PixelImage(int width, int height, Pixel fill) { Resize(width, height, fill); }

Span PixelImage::ClipColumns(int64_t begin, int64_t end) const { return Clip(begin, end, width_); }
Span PixelImage::ClipRows(int64_t begin, int64_t end) const { return Clip(begin, end, height_); }

void PixelImage::Resize(int width, int height, Pixel fill) {
  // Negative sizes are treated as zero.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  std::vector<Pixel> resized(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
  const int keptWidth = std::min(width, width_);
  const int keptHeight = std::min(height, height_);
  // The new buffer has the new row stride, so the overlapping top-left block is copied row by row.
  for (int y = 0; y < keptHeight; ++y)
    std::copy_n(Row(y), keptWidth, resized.begin() + static_cast<ptrdiff_t>(y) * width);
  pixels_ = std::move(resized);
  width_ = width;
  height_ = height;
}

void PixelImage::Fill(Pixel pixel) { std::fill(pixels_.begin(), pixels_.end(), pixel); }

void PixelImage::FillRect(int64_t left, int64_t top, int64_t right, int64_t bottom, Pixel pixel) {
  const Span columns = ClipColumns(left, right);
  const Span rows = ClipRows(top, bottom);
  if (columns.Empty() || rows.Empty()) return;
  // A span covering full rows makes the rectangle one contiguous block of memory.
  if (columns.begin == 0 && columns.end == width_) {
    // Whole rows are one contiguous run.
    std::fill(Row(rows.begin), Row(rows.begin) + static_cast<ptrdiff_t>(rows.end - rows.begin) * width_, pixel);
    return;
  }
  for (int y = rows.begin; y < rows.end; ++y) std::fill(Row(y) + columns.begin, Row(y) + columns.end, pixel);
}

void PixelImage::XorRect(int64_t left, int64_t top, int64_t right, int64_t bottom, Pixel pixel) {
  const Span columns = ClipColumns(left, right);
  const Span rows = ClipRows(top, bottom);
  // Only the colour bits are combined, so the alpha byte stays 0xFF. Empty spans make the loops
  // below do nothing.
  const Pixel bits = RgbFromPixel(pixel);
  for (int y = rows.begin; y < rows.end; ++y) {
    Pixel* row = Row(y);
    for (int x = columns.begin; x < columns.end; ++x) row[x] ^= bits;
  }
}

}  // namespace vantrel::platform::raster
