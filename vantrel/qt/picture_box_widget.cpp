#include "vantrel/qt/picture_box_widget.h"

#include <QImage>
#include <QPainter>
#include <QTimer>

#include "vantrel/qt/no_modal_loop_scope.h"
#include "vantrel/qt/windowed_raster_surface.h"

namespace vantrel::qt {

namespace {
// A view of the surface's window image without copying it; valid until the image changes.
QImage ImageOf(const platform::raster::PixelImage& image) {
  const auto* bits = reinterpret_cast<const uchar*>(image.Pixels().data());
  const qsizetype bytesPerLine = static_cast<qsizetype>(image.Width()) * sizeof(platform::raster::Pixel);
  return QImage(bits, image.Width(), image.Height(), bytesPerLine, QImage::Format_RGB32);
}
}  // namespace

PictureBoxWidget::PictureBoxWidget(QWidget* parent) : QWidget(parent) {
  // The whole widget is painted here every time.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureBoxWidget::~PictureBoxWidget() = default;

void PictureBoxWidget::SetBackColor(const QColor& color) {
  backColor_ = color;
  update();
}

void PictureBoxWidget::ShowSurface(platform::raster::RasterSurface* surface) {
  windowChanged_.Disconnect();
  storedChanged_.Disconnect();
  surface_ = surface;
  if (surface_) {
    windowChanged_ = surface_->WindowChanged.Connect([this] { update(); });
    if (auto* windowed = dynamic_cast<WindowedRasterSurface*>(surface_)) {
      storedChanged_ = windowed->StoredChanged.Connect(
          [this] { QTimer::singleShot(0, this, [this] { PresentPending(); }); });
      PresentPending();
    }
  }
  update();
}

void PictureBoxWidget::PresentPending() {
  auto* windowed = dynamic_cast<WindowedRasterSurface*>(surface_);
  if (windowed && windowed->PresentPending()) windowed->Present();
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
  const NoModalLoopScope painting;
  QPainter painter(this);
  if (!surface_) {
    painter.fillRect(rect(), backColor_);
    return;
  }
  const platform::raster::PixelImage& image = surface_->WindowImage();
  if (image.Width() > 0 && image.Height() > 0) painter.drawImage(0, 0, ImageOf(image));
  // The widget may briefly be larger than the bitmap while a resize is on its way.
  const QRect covered(0, 0, image.Width(), image.Height());
  const QRegion uncovered = QRegion(rect()) - QRegion(covered);
  for (const QRect& part : uncovered) painter.fillRect(part, backColor_);
}

}  // namespace vantrel::qt
