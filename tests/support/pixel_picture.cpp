/*
 * Turns an image into text rows with one character per pixel, and gives gtest a short printer for
 * images.
 */
#include "support/pixel_picture.h"

#include "vantrel/platform/system_colors.h"

namespace vantrel::testing {

std::vector<std::string> Picture(const platform::raster::PixelImage& image, const std::map<Color, char>& legend) {
  std::vector<std::string> rows;
  // Rows go from top to bottom and characters from left to right, so rows[y][x] is the pixel at
  // (x, y).
  for (int y = 0; y < image.Height(); ++y) {
    std::string row;
    for (int x = 0; x < image.Width(); ++x) {
      const Color color = platform::ColorFromRgb(platform::raster::RgbFromPixel(image.At(x, y)));
      const auto found = legend.find(color);
      row.push_back(found == legend.end() ? '?' : found->second);
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace vantrel::testing

namespace vantrel::platform::raster {

// Prints only the size. gtest finds this overload through argument-dependent lookup, which is why
// it sits in the image's namespace.
void PrintTo(const PixelImage& image, std::ostream* out) {
  *out << image.Width() << "x" << image.Height() << " image";
}

}  // namespace vantrel::platform::raster
