#pragma once
// Small images as rows of characters, one per pixel, so that a test states the
// exact pixels it expects in a form a reader can check by eye.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "vantrel/core/color.h"
#include "vantrel/platform/raster/pixel_image.h"

namespace vantrel::testing {

// Each pixel becomes the legend's character for its colour (literal colour
// values, 0x00BBGGRR), or '?' for a colour the legend lacks.
std::vector<std::string> Picture(const platform::raster::PixelImage& image, const std::map<Color, char>& legend);

}  // namespace vantrel::testing

namespace vantrel::platform::raster {
// Lets failing comparisons of whole images print something readable.
void PrintTo(const PixelImage& image, std::ostream* out);
}  // namespace vantrel::platform::raster
