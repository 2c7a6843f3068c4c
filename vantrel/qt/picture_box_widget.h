#pragma once
// The window of a picture box: filled with its back colour, or, once it shows
// a grid surface, the surface's window image pixel for pixel. Nothing of the
// grid is drawn here: the bitmap is copied to the screen as it is.

#include <QColor>
#include <QWidget>

#include "vantrel/core/event.h"
#include "vantrel/platform/raster/raster_surface.h"

namespace vantrel::qt {

class PictureBoxWidget : public QWidget {
 public:
  explicit PictureBoxWidget(QWidget* parent);
  ~PictureBoxWidget() override;

  void SetBackColor(const QColor& color);

  // Shows the surface's window image from now on, repainting whenever that
  // image changes; nullptr goes back to the back colour. A surface of the Qt
  // backend (WindowedRasterSurface) is also presented after it was drawn on,
  // once control returns to the event loop.
  void ShowSurface(platform::raster::RasterSurface* surface);
  platform::raster::RasterSurface* ShownSurface() const { return surface_; }

  // Presents the surface's stored image now if it changed since the last present.
  void PresentPending();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor backColor_;
  platform::raster::RasterSurface* surface_ = nullptr;
  Connection windowChanged_;
  Connection storedChanged_;
};

}  // namespace vantrel::qt
