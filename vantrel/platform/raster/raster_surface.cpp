/*
 * Draws on pixel images for a surface: drawing goes to Target(), and text goes through the shared
 * FontEngine. stored_ and window_ are two images of the same size; Present copies stored_ into
 * window_ and reports the change. While Banding() holds, lines and rectangles are combined with a
 * dotted pen by exclusive or, so drawing the same shape again restores the pixels. Every drawing
 * call in that mode reports the window change at once through WindowDrawnOn.
 */
#include "vantrel/platform/raster/raster_surface.h"

#include <algorithm>
#include <cstdint>

#include "vantrel/core/text_encoding.h"
#include "vantrel/platform/raster/line_trace.h"
#include "vantrel/platform/raster/text_layout.h"

namespace vantrel::platform::raster {

namespace {
constexpr int kDotPeriod = kDotOnPixels + kDotOffPixels;
constexpr int kMaxCoverage = 255;

// Positions 0 to kDotOnPixels - 1 of each period are on. Callers carry the position from one run
// to the next so the dots stay in phase.
bool DotIsOn(int64_t step) { return step % kDotPeriod < kDotOnPixels; }

// Only the colour bits are flipped, so the alpha byte stays opaque.
void XorPixel(PixelImage& image, int x, int y, Pixel color) { image.At(x, y) ^= RgbFromPixel(color); }

// The dotted exclusive-or pen along a straight run of count pixels starting at
// (x0, y0) and moving by (stepX, stepY); offset is the pattern position of the
// first pixel. Only pixels inside the image are visited.
void XorDottedRun(PixelImage& image, int64_t x0, int64_t y0, int stepX, int stepY, int64_t count, int64_t offset,
                  Pixel color) {
  // k runs over [first, last); the checks below narrow that range instead of testing each pixel.
  if (count <= 0) return;
  int64_t first = 0;
  int64_t last = count;
  // Restrict k so that the moving coordinate stays inside the image.
  const auto restrict = [&](int64_t start, int step, int limit) {
    // With a positive step, start + k must lie in [0, limit). For example, start -3 and limit 10
    // give k from 3 up to 13.
    if (step > 0) {
      first = std::max(first, -start);
      last = std::min(last, limit - start);
    } else if (step < 0) {
      // With a negative step, start - k must lie in [0, limit), so k runs from start - limit + 1
      // to start.
      first = std::max(first, start - limit + 1);
      last = std::min(last, start + 1);
    } else if (start < 0 || start >= limit) {
      // A fixed coordinate outside the image leaves no pixel to visit.
      last = first;
    }
  };
  restrict(x0, stepX, image.Width());
  restrict(y0, stepY, image.Height());
  for (int64_t k = first; k < last; ++k) {
    if (!DotIsOn(offset + k)) continue;
    XorPixel(image, static_cast<int>(x0 + stepX * k), static_cast<int>(y0 + stepY * k), color);
  }
}

uint32_t BlendChannel(uint32_t source, uint32_t target, uint32_t alpha) {
  // Rounded weighted average. For example, source 255, target 0 and alpha 128 give (32640 + 127) /
  // 255 = 128.
  return (source * alpha + target * (kMaxCoverage - alpha) + kMaxCoverage / 2) / kMaxCoverage;
}

Pixel Blend(Pixel source, Pixel target, uint32_t alpha) {
  const uint32_t red = BlendChannel((source >> 16) & 0xFF, (target >> 16) & 0xFF, alpha);
  const uint32_t green = BlendChannel((source >> 8) & 0xFF, (target >> 8) & 0xFF, alpha);
  const uint32_t blue = BlendChannel(source & 0xFF, target & 0xFF, alpha);
  return kOpaque | (red << 16) | (green << 8) | blue;
}
}  // namespace

RasterSurface::RasterSurface(std::shared_ptr<FontEngine> fonts, SystemColorTable colors, int width, int height)
    : fonts_(std::move(fonts)), colors_(colors), font_(MakeAmbientFont()) {
  // The bold flag starts from the font's own flag.
  bold_ = font_->Bold();
  stored_.Resize(width, height, Resolve(backColor_));
  // window_ starts as a copy, so both images begin equal and filled with the back colour.
  window_ = stored_;
}

void RasterSurface::Resize(int width, int height) {
  // Both images keep their overlapping pixels; any new area takes the current back colour.
  stored_.Resize(width, height, Resolve(backColor_));
  window_.Resize(width, height, Resolve(backColor_));
}

void RasterSurface::SetFont(FontPtr font) {
  // A surface always has a font; dropping it falls back to the ambient one.
  font_ = font ? std::move(font) : MakeAmbientFont();
  // A new font resets bold_ to that font's own flag.
  bold_ = font_->Bold();
}

void RasterSurface::WindowDrawnOn() {
  // Outside banding, changes reach the window only through Present.
  if (Banding()) WindowChanged();
}

void RasterSurface::Clear() {
  Target().Fill(Resolve(backColor_));
  WindowDrawnOn();
}

void RasterSurface::Line(int x1, int y1, int x2, int y2) {
  PixelImage& image = Target();
  const Pixel color = Resolve(drawColor_);
  if (Banding()) {
    TraceLine(x1, y1, x2, y2, image.Width(), image.Height(), [&](int x, int y, int64_t step) {
      // The dot pattern is counted from the start point, so the same line traced again flips the
      // same pixels.
      if (DotIsOn(step)) XorPixel(image, x, y, color);
    });
    WindowDrawnOn();
    return;
  }
  // Straight lines, nearly all the grid draws, are plain spans.
  if (y1 == y2) {
    // Like the traced lines, the end pixel is excluded. Going left, (10,5) to (3,5) fills columns
    // 4 to 10. The 64-bit bounds avoid overflow at INT_MAX + 1.
    if (x2 > x1) image.FillRect(x1, y1, x2, int64_t{y1} + 1, color);
    if (x2 < x1) image.FillRect(int64_t{x2} + 1, y1, int64_t{x1} + 1, int64_t{y1} + 1, color);
    return;
  }
  if (x1 == x2) {
    // The same rule applies vertically: going up, the rows run from y2 + 1 through y1.
    if (y2 > y1) image.FillRect(x1, y1, int64_t{x1} + 1, y2, color);
    if (y2 < y1) image.FillRect(x1, int64_t{y2} + 1, int64_t{x1} + 1, int64_t{y1} + 1, color);
    return;
  }
  TraceLine(x1, y1, x2, y2, image.Width(), image.Height(), [&](int x, int y, int64_t) { image.At(x, y) = color; });
}

void RasterSurface::Rectangle(int left, int top, int right, int bottom) {
  // The rectangle covers columns [left, right) and rows [top, bottom). Zero width or height draws
  // nothing.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (left == right || top == bottom) return;
  if (Banding()) {
    BandRectangle(left, top, right, bottom);
    WindowDrawnOn();
  } else {
    PlainRectangle(left, top, right, bottom);
  }
}

void RasterSurface::PlainRectangle(int left, int top, int right, int bottom) {
  PixelImage& image = Target();
  const int64_t l = left;
  const int64_t t = top;
  const int64_t r = right;
  const int64_t b = bottom;
  // The fill excludes the one-pixel border and is drawn before it. In this plain mode, the sides
  // may overlap at the corners because pixels are set, not flipped.
  if (fillMode_ == platform::FillMode::Solid) image.FillRect(l + 1, t + 1, r - 1, b - 1, Resolve(fillColor_));
  const Pixel pen = Resolve(drawColor_);
  image.FillRect(l, t, r, t + 1, pen);
  image.FillRect(l, b - 1, r, b, pen);
  image.FillRect(l, t, l + 1, b, pen);
  image.FillRect(r - 1, t, r, b, pen);
}

void RasterSurface::BandRectangle(int left, int top, int right, int bottom) {
  PixelImage& image = Target();
  const int64_t l = left;
  const int64_t t = top;
  const int64_t r = right;
  const int64_t b = bottom;
  const int64_t width = r - l;
  const int64_t height = b - t;
  // The interior stops inside the border, so no pixel is flipped by both the fill and the outline.
  if (fillMode_ == platform::FillMode::Solid) image.XorRect(l + 1, t + 1, r - 1, b - 1, Resolve(fillColor_));
  // The outline is walked once around, clockwise from the top-left corner, so
  // that every pixel is combined exactly once and the dots run on round corners.
  const Pixel pen = Resolve(drawColor_);
  int64_t offset = 0;
  // For example, width 4 and height 3 at (0,0) give runs of 4, 2, 3 and 1 pixels at offsets 0, 4,
  // 6 and 9: ten pixels, the whole perimeter.
  XorDottedRun(image, l, t, 1, 0, width, offset, pen);
  offset += width;
  // A one-row rectangle is complete after the top run.
  if (height < 2) return;
  XorDottedRun(image, r - 1, t + 1, 0, 1, height - 1, offset, pen);
  offset += height - 1;
  // A one-column rectangle is complete after the right run; stopping here keeps those pixels from
  // being flipped twice.
  if (width < 2) return;
  XorDottedRun(image, r - 2, b - 1, -1, 0, width - 1, offset, pen);
  offset += width - 1;
  XorDottedRun(image, l, b - 2, 0, -1, height - 2, offset, pen);
}

void RasterSurface::EdgeRing(int64_t left, int64_t top, int64_t right, int64_t bottom, Pixel topLeft,
                             Pixel bottomRight) {
  // The inner ring of a rectangle that is too thin comes out empty here.
  if (right <= left || bottom <= top) return;
  PixelImage& image = Target();
  // The light sides stop one pixel short, so the dark sides own the top-right
  // and bottom-left corners.
  image.FillRect(left, top, right - 1, top + 1, topLeft);
  image.FillRect(left, top, left + 1, bottom - 1, topLeft);
  image.FillRect(left, bottom - 1, right, bottom, bottomRight);
  image.FillRect(right - 1, top, right, bottom, bottomRight);
}

void RasterSurface::RaisedEdge(int left, int top, int right, int bottom) {
  const int64_t l = left;
  const int64_t t = top;
  const int64_t r = right;
  const int64_t b = bottom;
  // Two rings: the outer ring uses the light and dark-shadow colours, and the ring one pixel
  // inside uses the highlight and button-shadow colours.
  EdgeRing(l, t, r, b, Resolve(syscolor::kLight3D), Resolve(syscolor::kDarkShadow3D));
  EdgeRing(l + 1, t + 1, r - 1, b - 1, Resolve(syscolor::kHighlight3D), Resolve(syscolor::kButtonShadow));
  WindowDrawnOn();
}

// The request is rebuilt on each call from the current font and bold_; the engine's cache returns
// the same instance for an equal request.
FaceInstance& RasterSurface::CurrentFace() const { return fonts_->Instance(RequestFor(*font_, bold_)); }

void RasterSurface::DrawGlyph(const Glyph& glyph, int64_t x, int64_t y, const Span& columns, const Span& rows,
                              Pixel color) {
  PixelImage& image = Target();
  // The glyph box is intersected with the clip spans. Coverage is read row-major with stride
  // glyph.width at (row - y, column - x).
  const int64_t firstColumn = std::max<int64_t>(x, columns.begin);
  const int64_t lastColumn = std::min<int64_t>(x + glyph.width, columns.end);
  const int64_t firstRow = std::max<int64_t>(y, rows.begin);
  const int64_t lastRow = std::min<int64_t>(y + glyph.height, rows.end);
  for (int64_t row = firstRow; row < lastRow; ++row) {
    const uint8_t* coverage = glyph.coverage.data() + (row - y) * glyph.width;
    Pixel* target = image.Row(static_cast<int>(row));
    for (int64_t column = firstColumn; column < lastColumn; ++column) {
      const uint32_t alpha = coverage[column - x];
      if (alpha == 0) continue;
      // Full coverage writes the colour directly, and partial coverage blends it over the pixel
      // below.
      target[column] = alpha == kMaxCoverage ? color : Blend(color, target[column], alpha);
    }
  }
}

void RasterSurface::DrawText(std::string_view text, int left, int top, int right, int bottom, TextFlags flags) {
  PixelImage& image = Target();
  const Span columns = image.ClipColumns(left, right);
  const Span rows = image.ClipRows(top, bottom);
  // Nothing visible remains, so the call returns before any font is resolved.
  if (columns.Empty() || rows.Empty()) return;
  FaceInstance& face = CurrentFace();
  const FontMetrics& metrics = face.Metrics();
  const std::u32string codes = DecodeUtf8(text);
  std::vector<int> advances(codes.size());
  // Measuring here renders each glyph once; the drawing loop below reuses the cached glyphs.
  for (size_t i = 0; i < codes.size(); ++i) advances[i] = face.Advance(codes[i]);
  const int64_t width = int64_t{right} - left;
  // The width is clamped to [0, INT32_MAX], so right < left gives 0.
  const auto lines = LayoutLines(codes, advances, static_cast<int>(std::clamp<int64_t>(width, 0, INT32_MAX)),
                                 (flags & DT_WORDBREAK) != 0);
  const Pixel color = Resolve(drawColor_);
  int64_t lineTop = top;
  for (const LaidLine& line : lines) {
    // Lines that start below the clip are not drawn.
    if (lineTop >= rows.end) break;
    int64_t x = left;
    if (flags & DT_CENTER) {
      // For example, left 0, right 100 and line width 30 give x = 35; the division truncates
      // toward zero.
      x = (int64_t{left} + right - line.width) / 2;
    } else if (flags & DT_RIGHT) {
      x = int64_t{right} - line.width;
    }
    // Glyph tops are measured upward from the baseline, so a bitmap starts at baseline - top.
    const int64_t baseline = lineTop + metrics.ascent;
    int64_t pen = x;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Glyph& glyph = face.GlyphFor(codes[i]);
      // Glyphs without coverage, such as spaces, only move the pen.
      if (!glyph.coverage.empty()) DrawGlyph(glyph, pen + glyph.left, baseline - glyph.top, columns, rows, color);
      pen += glyph.advance;
    }
    const auto rule = [&](int offset, int thickness) {
      // A rule runs from the line's start to the final pen position, clipped to the clip spans.
      const Span ruleColumns = image.ClipColumns(std::max<int64_t>(x, columns.begin), std::min<int64_t>(pen, columns.end));
      const Span ruleRows = image.ClipRows(std::max<int64_t>(baseline + offset, rows.begin),
                                           std::min<int64_t>(baseline + offset + thickness, rows.end));
      image.FillRect(ruleColumns.begin, ruleRows.begin, ruleColumns.end, ruleRows.end, color);
    };
    if (font_->Underline()) rule(metrics.underlineOffset, metrics.underlineThickness);
    if (font_->Strikethrough()) rule(metrics.strikeoutOffset, metrics.strikeoutThickness);
    // Each laid-out line moves down one lineHeight, even when it has no glyphs.
    lineTop += metrics.lineHeight;
  }
  WindowDrawnOn();
}

int RasterSurface::TextWidth(std::string_view text) const {
  FaceInstance& face = CurrentFace();
  const std::u32string codes = DecodeUtf8(text);
  std::vector<int> advances(codes.size());
  for (size_t i = 0; i < codes.size(); ++i) advances[i] = face.Advance(codes[i]);
  int widest = 0;
  // The result is the width of the widest unwrapped line.
  for (const LaidLine& line : LayoutLines(codes, advances, 0, false)) widest = std::max(widest, line.width);
  return widest;
}

int RasterSurface::TextHeight(std::string_view text) const {
  const std::u32string codes = DecodeUtf8(text);
  // Without wrapping, the line count does not depend on the advances, so zeros avoid rendering any
  // glyphs. The height is lines * lineHeight.
  const std::vector<int> noAdvances(codes.size(), 0);
  const auto lineCount = static_cast<int>(LayoutLines(codes, noAdvances, 0, false).size());
  return lineCount * CurrentFace().Metrics().lineHeight;
}

void RasterSurface::Present() {
  // The whole stored image is copied, not just the changed parts.
  window_ = stored_;
  WindowChanged();
}

RasterSurfaceFactory::RasterSurfaceFactory(SystemColorTable colors) : colors_(colors) {}

RasterSurfaceFactory::RasterSurfaceFactory(std::shared_ptr<FontEngine> fonts, SystemColorTable colors)
    : fonts_(std::move(fonts)), colors_(colors) {}

const std::shared_ptr<FontEngine>& RasterSurfaceFactory::Fonts() {
  // The engine is created on first use, and every surface from this factory shares it.
  if (!fonts_) fonts_ = std::make_shared<FontEngine>();
  return fonts_;
}

std::shared_ptr<Surface> RasterSurfaceFactory::CreateSurface(int width, int height) {
  return CreateRasterSurface(width, height);
}

std::shared_ptr<RasterSurface> RasterSurfaceFactory::CreateRasterSurface(int width, int height) {
  return std::make_shared<RasterSurface>(Fonts(), colors_, width, height);
}

}  // namespace vantrel::platform::raster
