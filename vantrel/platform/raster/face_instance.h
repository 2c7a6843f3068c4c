#pragma once
// One font face at one pixel size with one synthetic style: its metrics in the
// conventions of the classic text metrics, and its rendered glyphs, kept once
// rendered. Instances belong to a FontEngine and live as long as it does.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace vantrel::platform::raster {

// Pixel metrics of a face at a size. The line height is ascent + descent with
// each rounded on its own to whole pixels from the face's Windows ascent and
// descent, which is how the classic text metrics report a character cell
// height; offsets are measured downward from the baseline.
struct FontMetrics {
  int ascent = 0;
  int descent = 0;
  int lineHeight = 0;
  int underlineOffset = 0;
  int underlineThickness = 1;
  int strikeoutOffset = 0;
  int strikeoutThickness = 1;
};

// A rendered glyph: an 8-bit coverage bitmap placed relative to the pen
// position on the baseline (left to the right, top upward), and the whole-pixel
// advance to the next pen position.
struct Glyph {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int advance = 0;
  std::vector<uint8_t> coverage;
};

struct FaceStyle {
  int pixelSize = 0;
  bool syntheticBold = false;
  bool syntheticItalic = false;
};

class FaceInstance {
 public:
  FaceInstance(FT_FaceRec_* face, std::string filePath, FaceStyle style);

  const FontMetrics& Metrics() const { return metrics_; }
  const std::string& FilePath() const { return filePath_; }
  int PixelSize() const { return style_.pixelSize; }

  // The glyph of a code point, rendered on first use.
  const Glyph& GlyphFor(char32_t codePoint);
  int Advance(char32_t codePoint) { return GlyphFor(codePoint).advance; }

 private:
  static constexpr size_t kDirectGlyphs = 128;

  FontMetrics ComputeMetrics() const;
  Glyph Render(char32_t codePoint) const;

  FT_FaceRec_* face_;
  std::string filePath_;
  FaceStyle style_;
  FontMetrics metrics_;
  // ASCII is looked up directly since nearly all labels are ASCII.
  std::array<std::optional<Glyph>, kDirectGlyphs> direct_;
  std::unordered_map<char32_t, Glyph> others_;
};

}  // namespace vantrel::platform::raster
