#pragma once
// Where printed pages go: a printer, a PDF or SVG file, a preview, or a test's
// recording. Each page is painted through an ordinary drawing surface, in
// pixels of 1/96 inch from the paper's top-left corner.

#include <optional>

#include "vantrel/platform/surface.h"
#include "vantrel/print/recorded_drawing.h"

namespace vantrel::print {

class PageCanvas {
 public:
  virtual ~PageCanvas() = default;
  // Starts page `index` (0-based) of `count`; everything drawn until the next
  // call belongs to that page.
  virtual void BeginPage(int index, int count) = 0;
  virtual platform::Surface& PageSurface() = 0;
  // Limits drawing to the rectangle, or lifts the limit.
  virtual void SetClip(const std::optional<PixelRect>& clip) = 0;
};

}  // namespace vantrel::print
