#pragma once
// The grid surface of the Qt front end: the same software raster surface the
// headless platform draws on (same fonts, same colours, same pixels), which
// also says when its stored image has been drawn on. A window shows a
// persistent bitmap at its next repaint; the window showing this surface
// uses the signal to present the stored image once the current handler is
// done, instead of after every single drawing operation.

#include <memory>

#include "vantrel/core/event.h"
#include "vantrel/platform/raster/raster_surface.h"

namespace vantrel::qt {

class WindowedRasterSurface : public platform::raster::RasterSurface {
 public:
  using RasterSurface::RasterSurface;

  void Resize(int width, int height) override;
  void Clear() override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void RaisedEdge(int left, int top, int right, int bottom) override;
  void DrawText(std::string_view text, int left, int top, int right, int bottom,
                platform::TextFlags flags) override;
  void Present() override;

  // True when the stored image has changed since it was last presented.
  bool PresentPending() const { return presentPending_; }
  // Raised when the stored image changes for the first time after a Present.
  Event<> StoredChanged;

 private:
  void StoredDrawnOn();

  bool presentPending_ = false;
};

// Makes windowed raster surfaces that share one font engine and the classic colours.
class WindowedRasterSurfaceFactory : public platform::SurfaceFactory {
 public:
  std::shared_ptr<platform::Surface> CreateSurface(int width, int height) override;

 private:
  // Only for its font engine, started on first use and shared by every surface.
  platform::raster::RasterSurfaceFactory fonts_;
};

}  // namespace vantrel::qt
