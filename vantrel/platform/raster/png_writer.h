#pragma once
// PNG files of pixel images, for snapshots of the surfaces and for the
// command-line renderer. Images are written as 8-bit RGB.

#include <cstdint>
#include <string>
#include <vector>

#include "vantrel/platform/raster/pixel_image.h"

namespace vantrel::platform::raster {

// Writes the image to path, replacing the file only once the new one is
// complete. Throws std::runtime_error when it cannot be written.
void WritePng(const PixelImage& image, const std::string& path);
// The PNG encoding of the image in memory.
std::vector<uint8_t> EncodePng(const PixelImage& image);
// Reads a PNG file into an opaque image (transparency is dropped). Throws
// std::runtime_error when the file is missing or not a PNG image.
PixelImage ReadPng(const std::string& path);

}  // namespace vantrel::platform::raster
