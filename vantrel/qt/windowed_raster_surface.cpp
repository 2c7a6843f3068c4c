/*
 * Each drawing override calls the raster base and then marks the stored image as changed.
 * StoredChanged is raised only for the first change after a Present, because presentPending_ stays
 * set until Present clears it. Drawing in band mode is not counted. A resize always raises the
 * event.
 */
#include "vantrel/qt/windowed_raster_surface.h"

namespace vantrel::qt {

void WindowedRasterSurface::StoredDrawnOn() {
  // Band drawing goes to the window image only and needs no present.
  if (DrawMode() == platform::DrawMode::Band || presentPending_) return;
  // The flag is set before raising, so a handler that draws again returns early instead of raising
  // the event again.
  presentPending_ = true;
  StoredChanged.Raise();
}

void WindowedRasterSurface::Resize(int width, int height) {
  RasterSurface::Resize(width, height);
  // A resize raises the event even when a present is already pending.
  presentPending_ = true;
  StoredChanged.Raise();
}

void WindowedRasterSurface::Clear() {
  RasterSurface::Clear();
  StoredDrawnOn();
}

void WindowedRasterSurface::Line(int x1, int y1, int x2, int y2) {
  RasterSurface::Line(x1, y1, x2, y2);
  StoredDrawnOn();
}

void WindowedRasterSurface::Rectangle(int left, int top, int right, int bottom) {
  RasterSurface::Rectangle(left, top, right, bottom);
  StoredDrawnOn();
}

void WindowedRasterSurface::RaisedEdge(int left, int top, int right, int bottom) {
  RasterSurface::RaisedEdge(left, top, right, bottom);
  StoredDrawnOn();
}

void WindowedRasterSurface::DrawText(std::string_view text, int left, int top, int right, int bottom,
                                     platform::TextFlags flags) {
  RasterSurface::DrawText(text, left, top, right, bottom, flags);
  StoredDrawnOn();
}

void WindowedRasterSurface::Present() {
  // The flag is cleared first, so any drawing after this raises the event again.
  presentPending_ = false;
  RasterSurface::Present();
}

std::shared_ptr<platform::Surface> WindowedRasterSurfaceFactory::CreateSurface(int width, int height) {
  // Every surface from this factory shares the font engine of fonts_.
  return std::make_shared<WindowedRasterSurface>(fonts_.Fonts(), platform::SystemColorTable::Classic(), width,
                                                 height);
}

}  // namespace vantrel::qt
