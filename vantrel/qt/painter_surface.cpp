/*
 * Implements the controls' drawing surface on a QPainter, in units of 96 per inch. The constructor
 * derives the scale from the device's logical DPI, and ApplyTransform rebuilds scale plus origin
 * whenever the origin moves. Fills, lines and rectangles all end in Fill, which resolves colours
 * through colors_ and skips empty areas. Text rebuilds a QFont from the selected font each time it
 * is drawn or measured, and is clipped to its own box within the current clip.
 */
#include "vantrel/qt/painter_surface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <utility>

#include "vantrel/qt/qt_text.h"

namespace vantrel::qt {

namespace {
// On a 144-dpi device scale_ becomes 144 / 96 = 1.5; with no device it stays 1.
constexpr double kPixelsPerInch = 96.0;

// The classic text call breaks lines at CR, LF and CR LF; Qt at LF.
QString LinesOf(std::string_view text) {
  QString result = ToQString(text);
  // CR LF is replaced before lone CR, or "a\r\nb" would become "a\n\nb" with an empty line
  // between.
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return result;
}

int AlignmentOf(platform::TextFlags flags) {
  // Right wins over center when both flags are set. Without DT_WORDBREAK, text breaks only at its
  // own line ends.
  int alignment = Qt::AlignTop;
  if (flags & platform::DT_RIGHT)
    alignment |= Qt::AlignRight;
  else if (flags & platform::DT_CENTER)
    alignment |= Qt::AlignHCenter;
  else
    alignment |= Qt::AlignLeft;
  if (flags & platform::DT_WORDBREAK) alignment |= Qt::TextWordWrap;
  return alignment;
}
}  // namespace

PainterSurface::PainterSurface(QPainter& painter, int width, int height)
    : painter_(painter),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      scale_(painter.device() ? painter.device()->logicalDpiX() / kPixelsPerInch : 1.0),
      font_(std::make_shared<platform::Font>()) {
  // Applied at once so that drawing before any SetOrigin is already scaled.
  ApplyTransform();
}

void PainterSurface::ApplyTransform() {
  painter_.resetTransform();
  painter_.scale(scale_, scale_);
  // The translation comes after the scale, so the origin is in control units: an origin of 10 at
  // scale 1.5 shifts drawing by 15 device pixels.
  painter_.translate(originX_, originY_);
}

void PainterSurface::SetOrigin(int x, int y) {
  originX_ = x;
  originY_ = y;
  ApplyTransform();
}

void PainterSurface::SetClip(const std::optional<print::PixelRect>& clip) {
  // The clip is kept in clip_ because DrawText replaces the painter's clip and intersects with
  // this one.
  clip_ = clip;
  if (!clip) {
    painter_.setClipping(false);
    return;
  }
  painter_.setClipRect(QRectF(clip->left, clip->top, clip->Width(), clip->Height()));
}

void PainterSurface::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

void PainterSurface::SetFont(platform::FontPtr font) {
  // With a null font, text is not bold and CurrentFont falls back to a default platform::Font's
  // size.
  bold_ = font ? font->Bold() : false;
  font_ = std::move(font);
}

QColor PainterSurface::Resolve(Color color) const { return QColor::fromRgb(colors_.Resolve(color)); }

QFont PainterSurface::CurrentFont() const {
  QFont font(font_ ? ToQString(font_->Name()) : QString());
  // The controls size fonts at 96 pixels per inch; the painter's scale takes
  // that to the device, so the point size is given in the device's own terms.
  const double deviceDpi = painter_.device() ? painter_.device()->logicalDpiY() : kPixelsPerInch;
  const double points = font_ ? font_->Size() : platform::Font().Size();
  // Example: 10 points on a 144-dpi device gives 10 * 96 / 144 = 6.67 points, which is 13.33
  // device pixels. The 1.5 scale brings that to 20, the same as 10 points at 96 per inch scaled
  // up.
  font.setPointSizeF(points * kPixelsPerInch / deviceDpi);
  font.setBold(bold_);
  // No ligatures: a reader searching the PDF for "kickoff" must find the
  // letters, not the single "ff" glyph that shaping would put in.
  font.setStyleStrategy(QFont::PreferNoShaping);
  if (font_) {
    font.setItalic(font_->Italic());
    font.setUnderline(font_->Underline());
    font.setStrikeOut(font_->Strikethrough());
  }
  return font;
}

void PainterSurface::Fill(double left, double top, double right, double bottom, Color color) {
  // Empty or inverted areas draw nothing; coordinates are in control units, under the current
  // transform.
  if (right <= left || bottom <= top) return;
  painter_.fillRect(QRectF(left, top, right - left, bottom - top), Resolve(color));
}

void PainterSurface::Clear() { Fill(0, 0, width_, height_, backColor_); }

void PainterSurface::Line(int x1, int y1, int x2, int y2) {
  // A pixel line covers the pixels from its start up to, not including, its end.
  if (y1 == y2) {
    // Example: Line(5, 0, 2, 0) fills x from 3 to 6, which covers pixels 3, 4 and 5: the start is
    // included and the end is not.
    Fill(x1 <= x2 ? x1 : x2 + 1, y1, x1 <= x2 ? x2 : x1 + 1, y1 + 1, drawColor_);
    return;
  }
  if (x1 == x2) {
    Fill(x1, y1 <= y2 ? y1 : y2 + 1, x1 + 1, y1 <= y2 ? y2 : y1 + 1, drawColor_);
    return;
  }
  QPen pen(Resolve(drawColor_));
  pen.setWidthF(1.0);
  pen.setCapStyle(Qt::FlatCap);
  painter_.setPen(pen);
  // The half-pixel offset centres the one-unit pen on the pixel centres.
  painter_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void PainterSurface::Rectangle(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // Right and bottom are exclusive, so a one-unit-wide rectangle still draws.
  if (right - left < 1 || bottom - top < 1) return;
  // The interior is filled before the border so that the border stays on top. Example:
  // Rectangle(0, 0, 4, 4) fills 1..3 inside and draws the edges at 0 and 3.
  if (fillMode_ == platform::FillMode::Solid) Fill(left + 1, top + 1, right - 1, bottom - 1, fillColor_);
  Fill(left, top, right, top + 1, drawColor_);
  Fill(left, bottom - 1, right, bottom, drawColor_);
  Fill(left, top, left + 1, bottom, drawColor_);
  Fill(right - 1, top, right, bottom, drawColor_);
}

void PainterSurface::RaisedEdge(int left, int top, int right, int bottom) {
  // The light top and left edges stop one short, so the dark bottom and right edges own the
  // corners. The outer ring is drawn first, then the inner ring one unit in.
  const auto ring = [this](int l, int t, int r, int b, Color light, Color dark) {
    Fill(l, t, r - 1, t + 1, light);
    Fill(l, t, l + 1, b - 1, light);
    Fill(l, b - 1, r, b, dark);
    Fill(r - 1, t, r, b, dark);
  };
  ring(left, top, right, bottom, syscolor::kLight3D, syscolor::kDarkShadow3D);
  ring(left + 1, top + 1, right - 1, bottom - 1, syscolor::kHighlight3D, syscolor::kButtonShadow);
}

void PainterSurface::DrawText(std::string_view text, int left, int top, int right, int bottom,
                              platform::TextFlags flags) {
  if (text.empty() || right <= left || bottom <= top) return;
  const QRectF box(left, top, right - left, bottom - top);
  // The text's own rectangle within the page's limit, set as one rectangle:
  // paged devices keep a plain clip rectangle more faithfully than an intersection.
  QRectF limit = box;
  if (clip_) limit = limit.intersected(QRectF(clip_->left, clip_->top, clip_->Width(), clip_->Height()));
  if (limit.isEmpty()) return;
  // save and restore keep this text's clip, font and pen from reaching later drawing, and bring
  // back the clip that SetClip set.
  painter_.save();
  painter_.setClipRect(limit);
  painter_.setFont(CurrentFont());
  painter_.setPen(Resolve(drawColor_));
  // The text is laid out in the whole box, so alignment is unchanged when limit hides part of it.
  painter_.drawText(box, AlignmentOf(flags), LinesOf(text));
  painter_.restore();
}

int PainterSurface::TextWidth(std::string_view text) const {
  const QFontMetricsF metrics(CurrentFont(), painter_.device());
  double widest = 0;
  for (const QString& line : LinesOf(text).split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return static_cast<int>(std::ceil(widest));
}

int PainterSurface::TextHeight(std::string_view text) const {
  const QFontMetricsF metrics(CurrentFont(), painter_.device());
  // Empty text splits into one empty line, so it still measures one line spacing high; "a\r\nb"
  // counts as two lines.
  const auto lines = LinesOf(text).split(QLatin1Char('\n')).size();
  return static_cast<int>(std::ceil(metrics.lineSpacing() * static_cast<double>(lines)));
}

}  // namespace vantrel::qt
