#pragma once
// The drawing surface of the controls: a persistent pixel bitmap with a small
// drawing state and the few operations the grids are painted with. The rules
// are the classic GDI ones the pixel layout of the controls was designed
// against, so coordinates computed by the controls land on the same pixels:
// - a rectangle (left, top, right, bottom) covers columns left..right-1 and
//   rows top..bottom-1;
// - a line draws its start point and not its end point;
// - a raised edge is two pixels wide on each side, in the system 3-D colours;
// - text is clipped to its rectangle, starts at the rectangle's top, and breaks
//   lines at CR or LF and, when asked, between words.
// The drawing state stays as it was last set: it is never reset between
// operations or between repaints, and the controls rely on that.

#include <memory>
#include <string>
#include <string_view>

#include "vantrel/core/color.h"
#include "vantrel/core/event.h"
#include "vantrel/platform/font.h"

namespace vantrel::platform {

// How rectangle interiors are painted.
enum class FillMode { Solid, Hollow };

// Normal: drawing goes into the stored image, with a solid copying pen.
// Band: drawing goes straight onto the window image and is never stored; lines
// and rectangles combine their colours with the pixels by exclusive or, with a
// dotted pen, so drawing the same figure twice restores the window image. The
// pointer's rubber band is drawn this way.
enum class DrawMode { Normal, Band };

// Text flags, with the values and meanings of the classic text call.
using TextFlags = unsigned;
inline constexpr TextFlags DT_LEFT = 0x0;
inline constexpr TextFlags DT_TOP = 0x0;
// Centres each line horizontally.
inline constexpr TextFlags DT_CENTER = 0x1;
// Aligns each line to the right edge.
inline constexpr TextFlags DT_RIGHT = 0x2;
// Accepted and without effect: it only acts on single-line text, and text here
// is always laid out as multi-line, starting at the top.
inline constexpr TextFlags DT_VCENTER = 0x4;
// Breaks lines between words so that they fit the rectangle's width.
inline constexpr TextFlags DT_WORDBREAK = 0x10;

class Surface {
 public:
  virtual ~Surface() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // New size in pixels (negative sizes count as 0). The stored image keeps what
  // it had where old and new overlap; new area shows the background colour.
  virtual void Resize(int width, int height) = 0;

  // Drawing state.
  // Colour of lines, rectangle outlines and text; initially button text.
  virtual Color DrawColor() const = 0;
  virtual void SetDrawColor(Color color) = 0;
  // Colour of rectangle interiors when the fill mode is solid.
  virtual Color FillColor() const = 0;
  virtual void SetFillColor(Color color) = 0;
  virtual platform::FillMode FillMode() const = 0;
  virtual void SetFillMode(platform::FillMode mode) = 0;
  // The font (shared by reference); setting it also sets the bold flag to the
  // font's own bold setting.
  virtual FontPtr Font() const = 0;
  virtual void SetFont(FontPtr font) = 0;
  // Bold flag of the text drawn; switching it does not touch the shared font.
  virtual bool Bold() const = 0;
  virtual void SetBold(bool bold) = 0;
  // The colour Clear fills with; initially button face.
  virtual Color BackColor() const = 0;
  virtual void SetBackColor(Color color) = 0;
  virtual platform::DrawMode DrawMode() const = 0;
  virtual void SetDrawMode(platform::DrawMode mode) = 0;

  // Operations.
  // Fills the whole bitmap with the background colour.
  virtual void Clear() = 0;
  // One-pixel line in the drawing colour, start point drawn, end point not.
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // Outline in the drawing colour around columns left..right-1 and rows
  // top..bottom-1; the inside filled with the fill colour when the fill mode is
  // solid. Swapped corners are put in order first.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  // The raised 3-D border, two pixels on each side inside the rectangle; the
  // inside is left untouched.
  virtual void RaisedEdge(int left, int top, int right, int bottom) = 0;
  // UTF-8 text in the drawing colour and the current font, with a transparent
  // background, laid out from the top of the rectangle and clipped to it.
  virtual void DrawText(std::string_view text, int left, int top, int right, int bottom, TextFlags flags) = 0;
  // Width of the widest line and height of all lines (CR or LF start a line) in
  // the current font and bold flag; a one-line string is one line height high.
  virtual int TextWidth(std::string_view text) const = 0;
  virtual int TextHeight(std::string_view text) const = 0;
  // Shows the stored image in the window at once.
  virtual void Present() = 0;

  // Raised whenever the window image changed: after Present and after drawing in
  // band mode. A front end repaints its window from the window image then.
  Event<> WindowChanged;
};

// Creates the surfaces of the controls. Every surface it makes shares the same
// fonts and glyph caches.
class SurfaceFactory {
 public:
  virtual ~SurfaceFactory() = default;
  virtual std::shared_ptr<Surface> CreateSurface(int width, int height) = 0;
};

}  // namespace vantrel::platform
