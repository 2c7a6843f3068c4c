/*
 * Wraps a FreeType face at one pixel size and style, computing line metrics once at construction
 * and rasterizing glyphs into 8-bit coverage bitmaps on demand. Each instance caches its glyphs:
 * code points below kDirectGlyphs go in the direct_ array and the rest in the others_ map, so
 * Render runs once per code point. Scalable faces take metrics from font units, preferring the
 * OS/2 Windows ascent and descent. Fixed-size faces use the strike that FT_Set_Pixel_Sizes
 * selects.
 */
#include "vantrel/platform/raster/face_instance.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <stdexcept>

namespace vantrel::platform::raster {

namespace {
constexpr int kFixedPointShift = 6;  // FreeType's 26.6 fixed point
constexpr FT_Pos kFixedPointHalf = 32;
constexpr uint8_t kFullCoverage = 255;

// Adds half a pixel before shifting out the fraction: 1000 (15.625 px) becomes 1032 >> 6 = 16.
int RoundFixed(FT_Pos value) { return static_cast<int>((value + kFixedPointHalf) >> kFixedPointShift); }

// Font units to whole pixels, halves rounded up, as the classic metrics do.
int ScaleRounded(long fontUnits, int pixelSize, int unitsPerEm) {
  // With 1854 units at 16 px on a 2048-unit em: 29664 / 2048 = 14.48, plus 0.5, floors to 14.
  return static_cast<int>(std::floor(static_cast<double>(fontUnits) * pixelSize / unitsPerEm + 0.5));
}
}  // namespace

FaceInstance::FaceInstance(FT_FaceRec_* face, std::string filePath, FaceStyle style)
    : face_(face), filePath_(std::move(filePath)), style_(style) {
  metrics_ = ComputeMetrics();
}

FontMetrics FaceInstance::ComputeMetrics() const {
  FontMetrics metrics;
  const int size = style_.pixelSize;
  if (FT_IS_SCALABLE(face_) && face_->units_per_EM > 0) {
    const int upem = face_->units_per_EM;
    long ascent = face_->ascender;
    long descent = -face_->descender;
    long strikeoutPosition = face_->ascender / 3;
    long strikeoutSize = face_->underline_thickness;
    // OS/2 values are used only when their Windows ascent and descent sum above zero; otherwise
    // the face's own ascender, descender and underline thickness stand.
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
        os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
      ascent = os2->usWinAscent;
      descent = os2->usWinDescent;
      strikeoutPosition = os2->yStrikeoutPosition;
      strikeoutSize = os2->yStrikeoutSize;
    }
    metrics.ascent = ScaleRounded(ascent, size, upem);
    metrics.descent = ScaleRounded(descent, size, upem);
    // The sign flip turns a position below the baseline into a positive downward offset;
    // thicknesses never fall below one pixel.
    metrics.underlineOffset = -ScaleRounded(face_->underline_position, size, upem);
    metrics.underlineThickness = std::max(1, ScaleRounded(face_->underline_thickness, size, upem));
    metrics.strikeoutThickness = std::max(1, ScaleRounded(strikeoutSize, size, upem));
    metrics.strikeoutOffset = -ScaleRounded(strikeoutPosition, size, upem);
  } else {
    // A bitmap-only face must have a strike at this size, or the instance cannot be built.
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size)) != 0) throw std::runtime_error("font size not available");
    metrics.ascent = RoundFixed(face_->size->metrics.ascender);
    metrics.descent = -RoundFixed(face_->size->metrics.descender);
    metrics.underlineOffset = 1;
    metrics.strikeoutOffset = -metrics.ascent / 3;
  }
  metrics.lineHeight = metrics.ascent + metrics.descent;
  return metrics;
}

// A glyph that failed to render is cached like any other, so it is not retried; the returned
// reference stays tied to this instance's cache.
const Glyph& FaceInstance::GlyphFor(char32_t codePoint) {
  if (codePoint < kDirectGlyphs) {
    auto& slot = direct_[codePoint];
    if (!slot) slot = Render(codePoint);
    return *slot;
  }
  auto found = others_.find(codePoint);
  if (found == others_.end()) found = others_.emplace(codePoint, Render(codePoint)).first;
  return found->second;
}

Glyph FaceInstance::Render(char32_t codePoint) const {
  Glyph glyph;
  // Every instance of a face shares the FreeType face, so the size is set
  // before each render; renders happen only on a cache miss.
  if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(style_.pixelSize)) != 0) return glyph;
  const FT_UInt index = FT_Get_Char_Index(face_, codePoint);
  if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0) return glyph;
  FT_GlyphSlot slot = face_->glyph;
  if (style_.syntheticItalic) FT_GlyphSlot_Oblique(slot);
  if (style_.syntheticBold) FT_GlyphSlot_Embolden(slot);
  // The advance is read after the synthetic styles touch the slot; if rendering then fails, the
  // glyph keeps this advance but has no bitmap.
  glyph.advance = RoundFixed(slot->advance.x);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
  for (int row = 0; row < glyph.height; ++row) {
    const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    uint8_t* target = glyph.coverage.data() + static_cast<ptrdiff_t>(row) * glyph.width;
    // Gray bitmaps already hold one coverage byte per pixel; for mono ones, column 10 tests mask
    // 0x80 >> 2 = 0x20 in byte 1.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      std::copy_n(source, glyph.width, target);
    } else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
      // Bitmap-only faces come one bit per pixel, most significant bit first.
      for (int column = 0; column < glyph.width; ++column)
        target[column] = (source[column / 8] & (0x80 >> (column % 8))) ? kFullCoverage : 0;
    }
  }
  return glyph;
}

}  // namespace vantrel::platform::raster
