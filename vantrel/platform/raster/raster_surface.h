#pragma once
// The software grid surface: 32-bit pixels drawn by the classic GDI rules (see
// surface.h). It keeps two images apart: the stored image, which all normal
// drawing goes into and which survives anything shown over it, and the window
// image, which is what the window shows. Present copies the stored image to the
// window image; band mode draws on the window image only.

#include <memory>
#include <string>

#include "vantrel/platform/raster/font_engine.h"
#include "vantrel/platform/raster/pixel_image.h"
#include "vantrel/platform/surface.h"
#include "vantrel/platform/system_colors.h"

namespace vantrel::platform::raster {

// The dotted pen of band mode: runs of this many pixels on, then off.
inline constexpr int kDotOnPixels = 3;
inline constexpr int kDotOffPixels = 3;

class RasterSurface : public Surface {
 public:
  RasterSurface(std::shared_ptr<FontEngine> fonts, SystemColorTable colors, int width, int height);

  int Width() const override { return stored_.Width(); }
  int Height() const override { return stored_.Height(); }
  void Resize(int width, int height) override;

  Color DrawColor() const override { return drawColor_; }
  void SetDrawColor(Color color) override { drawColor_ = color; }
  Color FillColor() const override { return fillColor_; }
  void SetFillColor(Color color) override { fillColor_ = color; }
  platform::FillMode FillMode() const override { return fillMode_; }
  void SetFillMode(platform::FillMode mode) override { fillMode_ = mode; }
  FontPtr Font() const override { return font_; }
  void SetFont(FontPtr font) override;
  bool Bold() const override { return bold_; }
  void SetBold(bool bold) override { bold_ = bold; }
  Color BackColor() const override { return backColor_; }
  void SetBackColor(Color color) override { backColor_ = color; }
  platform::DrawMode DrawMode() const override { return drawMode_; }
  void SetDrawMode(platform::DrawMode mode) override { drawMode_ = mode; }

  void Clear() override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void RaisedEdge(int left, int top, int right, int bottom) override;
  void DrawText(std::string_view text, int left, int top, int right, int bottom, TextFlags flags) override;
  int TextWidth(std::string_view text) const override;
  int TextHeight(std::string_view text) const override;
  void Present() override;

  const PixelImage& StoredImage() const { return stored_; }
  const PixelImage& WindowImage() const { return window_; }
  // A pixel as a literal colour value (0x00BBGGRR), for comparing with the
  // colours the controls draw with.
  Color StoredPixel(int x, int y) const { return ColorFromRgb(RgbFromPixel(stored_.At(x, y))); }
  Color WindowPixel(int x, int y) const { return ColorFromRgb(RgbFromPixel(window_.At(x, y))); }

  const SystemColorTable& SystemColors() const { return colors_; }
  void SetSystemColors(const SystemColorTable& colors) { colors_ = colors; }
  // The face the current font and bold flag draw with.
  FaceInstance& CurrentFace() const;

 private:
  bool Banding() const { return drawMode_ == platform::DrawMode::Band; }
  PixelImage& Target() { return Banding() ? window_ : stored_; }
  Pixel Resolve(Color color) const { return PixelFromRgb(colors_.Resolve(color)); }
  void WindowDrawnOn();

  void PlainRectangle(int left, int top, int right, int bottom);
  void BandRectangle(int left, int top, int right, int bottom);
  void EdgeRing(int64_t left, int64_t top, int64_t right, int64_t bottom, Pixel topLeft, Pixel bottomRight);
  void DrawGlyph(const Glyph& glyph, int64_t x, int64_t y, const Span& columns, const Span& rows, Pixel color);

  std::shared_ptr<FontEngine> fonts_;
  SystemColorTable colors_;
  PixelImage stored_;
  PixelImage window_;
  Color drawColor_ = syscolor::kButtonText;
  Color fillColor_ = Rgb(0, 0, 0);
  platform::FillMode fillMode_ = platform::FillMode::Hollow;
  FontPtr font_;
  bool bold_ = false;
  Color backColor_ = syscolor::kButtonFace;
  platform::DrawMode drawMode_ = platform::DrawMode::Normal;
};

// Makes raster surfaces that share one font engine and one colour scheme.
class RasterSurfaceFactory : public SurfaceFactory {
 public:
  explicit RasterSurfaceFactory(SystemColorTable colors = SystemColorTable::Classic());
  RasterSurfaceFactory(std::shared_ptr<FontEngine> fonts, SystemColorTable colors);

  std::shared_ptr<Surface> CreateSurface(int width, int height) override;
  std::shared_ptr<RasterSurface> CreateRasterSurface(int width, int height);
  // The engine, started on first use so that a program that never draws text
  // never loads a font configuration.
  const std::shared_ptr<FontEngine>& Fonts();

 private:
  std::shared_ptr<FontEngine> fonts_;
  SystemColorTable colors_;
};

}  // namespace vantrel::platform::raster
