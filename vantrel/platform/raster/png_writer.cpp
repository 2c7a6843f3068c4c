/*
 * Converts a PixelImage to and from PNG through libpng's simplified png_image interface. Encoding
 * first packs the pixels into RGB bytes without the alpha byte. It then asks libpng for the
 * encoded size with a null buffer and encodes a second time into a buffer of that size. WritePng
 * encodes everything in memory before handing the bytes to ReplaceFileContents. ReadPng has libpng
 * convert the file to 8-bit RGB and rebuilds each pixel as opaque 0xFFRRGGBB.
 */
#include "vantrel/platform/raster/png_writer.h"

#include <png.h>

#include <stdexcept>
#include <string_view>

#include "vantrel/core/error.h"
#include "vantrel/platform/safe_file_replace.h"

namespace vantrel::platform::raster {

namespace {
constexpr int kRgbBytes = 3;
// Larger images are refused before anything is allocated for them.
constexpr uint64_t kMaxReadPixels = uint64_t{1} << 26;

std::vector<uint8_t> ToRgbBytes(const PixelImage& image) {
  std::vector<uint8_t> bytes;
  bytes.reserve(image.Pixels().size() * kRgbBytes);
  for (const Pixel pixel : image.Pixels()) {
    // The pixel's red, green and blue bytes are written in that order; the top alpha byte is
    // dropped.
    bytes.push_back(static_cast<uint8_t>(pixel >> 16));
    bytes.push_back(static_cast<uint8_t>(pixel >> 8));
    bytes.push_back(static_cast<uint8_t>(pixel));
  }
  return bytes;
}

png_image DescribeRgb(const PixelImage& image) {
  png_image description{};
  description.version = PNG_IMAGE_VERSION;
  description.width = static_cast<png_uint_32>(image.Width());
  description.height = static_cast<png_uint_32>(image.Height());
  description.format = PNG_FORMAT_RGB;
  return description;
}

void CheckNotEmpty(const PixelImage& image) {
  // A PNG image has at least one pixel.
  if (image.Width() == 0 || image.Height() == 0) throw std::runtime_error("an empty image cannot be written as PNG");
}
}  // namespace

std::vector<uint8_t> EncodePng(const PixelImage& image) {
  CheckNotEmpty(image);
  const std::vector<uint8_t> rgb = ToRgbBytes(image);
  png_image description = DescribeRgb(image);
  png_alloc_size_t size = 0;
  // With a null buffer, this call only stores the number of bytes needed in size.
  if (!png_image_write_to_memory(&description, nullptr, &size, 0, rgb.data(), 0, nullptr))
    throw std::runtime_error(std::string("PNG encoding failed: ") + description.message);
  std::vector<uint8_t> encoded(size);
  if (!png_image_write_to_memory(&description, encoded.data(), &size, 0, rgb.data(), 0, nullptr))
    throw std::runtime_error(std::string("PNG encoding failed: ") + description.message);
  // After the second call, size holds the bytes actually written.
  encoded.resize(size);
  return encoded;
}

void WritePng(const PixelImage& image, const std::string& path) {
  const std::vector<uint8_t> encoded = EncodePng(image);
  try {
    // The library's Error is turned into std::runtime_error that names the path.
    ReplaceFileContents(path, std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()));
  } catch (const Error& error) {
    // The renderer's user needs to know which file could not be written.
    throw std::runtime_error("cannot write " + path + ": " + error.Description());
  }
}

PixelImage ReadPng(const std::string& path) {
  png_image description{};
  description.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&description, path.c_str()))
    throw std::runtime_error("cannot read PNG " + path + ": " + description.message);
  // The product is formed in 64 bits so that large dimensions cannot wrap around before the
  // comparison.
  if (uint64_t{description.width} * description.height > kMaxReadPixels) {
    png_image_free(&description);
    throw std::runtime_error("PNG image too large: " + path);
  }
  description.format = PNG_FORMAT_RGB;
  // A row stride of 0 to libpng means packed rows, so the buffer is width * height * 3 bytes.
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(description));
  if (!png_image_finish_read(&description, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&description);
    throw std::runtime_error("cannot decode PNG " + path + ": " + description.message);
  }
  // Each pixel is overwritten from its three RGB bytes in the loop below.
  PixelImage image(static_cast<int>(description.width), static_cast<int>(description.height), kOpaque);
  size_t byte = 0;
  for (Pixel& pixel : image.Pixels()) {
    pixel = kOpaque | (Pixel{rgb[byte]} << 16) | (Pixel{rgb[byte + 1]} << 8) | Pixel{rgb[byte + 2]};
    byte += kRgbBytes;
  }
  return image;
}

}  // namespace vantrel::platform::raster
