/*
 * Each drawing call on a RecordingSurface is logged, with the state read from the inner raster
 * surface, and then forwarded to it. Getters and setters pass straight through without being
 * logged. The factory wraps every raster surface it creates and keeps a pointer to each one, so a
 * test can find the surfaces a control drew on.
 */
#include "support/recording_surface.h"

namespace vantrel::testing {

RecordingSurface::RecordingSurface(std::shared_ptr<platform::raster::RasterSurface> inner) : inner_(std::move(inner)) {
  // Whoever watches this surface's window sees the inner surface's changes.
  windowChanged_ = inner_->WindowChanged.Connect([this] { WindowChanged(); });
}

// The state is read before the call is forwarded, so it is the state in force when the call was
// issued. The font is kept both as a pointer and as a copied value, so later changes to a shared
// font leave the record unchanged; a font must therefore be set, since it is dereferenced.
void RecordingSurface::Record(SurfaceOp op, int a, int b, int c, int d, std::string text, platform::TextFlags flags) {
  DrawingState state{inner_->DrawColor(), inner_->FillColor(), inner_->FillMode(), inner_->Font(),
                     *inner_->Font(),       inner_->Bold(),      inner_->DrawMode()};
  ops_.push_back({op, a, b, c, d, std::move(text), flags, std::move(state)});
}

void RecordingSurface::Clear() {
  Record(SurfaceOp::Clear, 0, 0, 0, 0);
  inner_->Clear();
}

void RecordingSurface::Line(int x1, int y1, int x2, int y2) {
  Record(SurfaceOp::Line, x1, y1, x2, y2);
  inner_->Line(x1, y1, x2, y2);
}

void RecordingSurface::Rectangle(int left, int top, int right, int bottom) {
  Record(SurfaceOp::Rectangle, left, top, right, bottom);
  inner_->Rectangle(left, top, right, bottom);
}

void RecordingSurface::RaisedEdge(int left, int top, int right, int bottom) {
  Record(SurfaceOp::RaisedEdge, left, top, right, bottom);
  inner_->RaisedEdge(left, top, right, bottom);
}

void RecordingSurface::DrawText(std::string_view text, int left, int top, int right, int bottom,
                                platform::TextFlags flags) {
  // The text is copied because the view may not outlive this call.
  Record(SurfaceOp::Text, left, top, right, bottom, std::string(text), flags);
  inner_->DrawText(text, left, top, right, bottom, flags);
}

void RecordingSurface::Present() {
  Record(SurfaceOp::Present, 0, 0, 0, 0);
  inner_->Present();
}

// Returns copies in log order, so ClearLog does not affect a result already taken.
std::vector<RecordedOp> RecordingSurface::OpsOf(SurfaceOp op) const {
  std::vector<RecordedOp> matching;
  for (const RecordedOp& recorded : ops_)
    if (recorded.op == op) matching.push_back(recorded);
  return matching;
}

RecordingSurfaceFactory::RecordingSurfaceFactory() = default;

std::shared_ptr<platform::Surface> RecordingSurfaceFactory::CreateSurface(int width, int height) {
  auto surface = std::make_shared<RecordingSurface>(raster_.CreateRasterSurface(width, height));
  // Holding the pointer keeps every surface alive for as long as the factory, even after the
  // control drops it.
  created_.push_back(surface);
  return surface;
}

}  // namespace vantrel::testing
