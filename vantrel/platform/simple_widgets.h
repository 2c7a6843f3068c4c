#pragma once
// The widgets without behaviour of their own: a borderless frame that holds a
// page of widgets, a box filled with one colour (a colour preview, an icon
// slot) and a straight line (etched separators).

#include <cstdint>
#include <memory>

#include "vantrel/core/color.h"
#include "vantrel/platform/surface.h"
#include "vantrel/platform/widget.h"

namespace vantrel::platform {

class Frame : public Container {};

class PictureBox : public Widget {
 public:
  // Initially the system button-face colour.
  virtual Color BackColor() const = 0;
  virtual void SetBackColor(Color color) = 0;

  // From now on the box shows the surface's window image instead of its back
  // colour (nullptr: the colour again). The box keeps the surface alive while
  // it shows it, so whoever draws on the surface may let go of it first.
  virtual void ShowSurface(std::shared_ptr<Surface> surface) = 0;
  virtual const std::shared_ptr<Surface>& ShownSurface() const = 0;
};

struct LineEnds {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const LineEnds&) const = default;
};

class Line : public Widget {
 public:
  // End points in twips in the parent's client area. The geometry is their
  // bounding box; moving the line with Move puts its ends on the corners of the
  // rectangle given (top-left to bottom-right).
  virtual void SetEndpoints(const LineEnds& ends) = 0;
  virtual LineEnds Endpoints() const = 0;
  virtual Color LineColor() const = 0;
  virtual void SetLineColor(Color color) = 0;
};

}  // namespace vantrel::platform
