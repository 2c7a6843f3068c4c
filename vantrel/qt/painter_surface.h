#pragma once
// The vector surface: the drawing operations of the grid surface done with a
// QPainter, so that the same drawing procedures that fill the screen's bitmap
// draw onto paper, PDF and SVG. Coordinates are pixels of 1/96 inch; a pixel
// rule of the raster surface (a rectangle covers columns left..right-1, a
// line leaves out its end point) becomes the same area in vector form, so
// printed boxes and lines land where the screen puts them, sharp at any zoom,
// and text stays text.

#include <QFont>
#include <QPainter>
#include <optional>

#include "vantrel/platform/surface.h"
#include "vantrel/platform/system_colors.h"
#include "vantrel/print/recorded_drawing.h"

namespace vantrel::qt {

class PainterSurface : public platform::Surface {
 public:
  // Draws with `painter`, whose device is `width` by `height` pixels of 1/96
  // inch; the painter is scaled to that unit here.
  PainterSurface(QPainter& painter, int width, int height);

  // Limits the drawing to the rectangle, or lifts the limit.
  void SetClip(const std::optional<print::PixelRect>& clip);
  // Moves the origin (pages of an SVG sit one below the other).
  void SetOrigin(int x, int y);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Resize(int width, int height) override;

  Color DrawColor() const override { return drawColor_; }
  void SetDrawColor(Color color) override { drawColor_ = color; }
  Color FillColor() const override { return fillColor_; }
  void SetFillColor(Color color) override { fillColor_ = color; }
  platform::FillMode FillMode() const override { return fillMode_; }
  void SetFillMode(platform::FillMode mode) override { fillMode_ = mode; }
  platform::FontPtr Font() const override { return font_; }
  void SetFont(platform::FontPtr font) override;
  bool Bold() const override { return bold_; }
  void SetBold(bool bold) override { bold_ = bold; }
  Color BackColor() const override { return backColor_; }
  void SetBackColor(Color color) override { backColor_ = color; }
  platform::DrawMode DrawMode() const override { return platform::DrawMode::Normal; }
  // Paper has no window image to draw a band on: the mode is ignored.
  void SetDrawMode(platform::DrawMode) override {}

  void Clear() override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void RaisedEdge(int left, int top, int right, int bottom) override;
  void DrawText(std::string_view text, int left, int top, int right, int bottom, platform::TextFlags flags) override;
  int TextWidth(std::string_view text) const override;
  int TextHeight(std::string_view text) const override;
  void Present() override {}

 private:
  QColor Resolve(Color color) const;
  QFont CurrentFont() const;
  void Fill(double left, double top, double right, double bottom, Color color);
  void ApplyTransform();

  QPainter& painter_;
  int width_;
  int height_;
  // Device units per pixel of 1/96 inch.
  double scale_;
  int originX_ = 0;
  int originY_ = 0;
  platform::SystemColorTable colors_ = platform::SystemColorTable::Classic();
  Color drawColor_ = syscolor::kButtonText;
  Color fillColor_ = syscolor::kButtonFace;
  Color backColor_ = syscolor::kButtonFace;
  platform::FillMode fillMode_ = platform::FillMode::Hollow;
  platform::FontPtr font_;
  bool bold_ = false;
  std::optional<print::PixelRect> clip_;
};

}  // namespace vantrel::qt
