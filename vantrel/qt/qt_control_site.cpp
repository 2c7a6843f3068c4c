/*
 * Builds a host container around a QWidget, owned by the site or lent by the host. Size changes
 * reach ReportSizeIfChanged both from Move and from a ResizeWatch event filter on the widget, and
 * Resized is raised only when the size differs from the last reported one. The ambient font is the
 * host's chosen one when set, else the widget's font described through DescriptionOf.
 */
#include "vantrel/qt/qt_control_site.h"

#include <QEvent>

namespace vantrel::qt {

platform::FontDescription DescriptionOf(const QFont& font) {
  platform::FontDescription description;
  description.face = ToStdString(font.family());
  description.size = font.pointSizeF();
  description.bold = font.bold();
  description.italic = font.italic();
  description.underline = font.underline();
  description.strikethrough = font.strikeOut();
  // Qt 6 weights are on the same 100..900 scale.
  description.weight = static_cast<int32_t>(font.weight());
  return description;
}

// Raises Resized when the site widget's size changes, by the host's layout or by Move.
class QtControlSite::ResizeWatch : public QObject {
 public:
  ResizeWatch(QtControlSite& site, QWidget* widget) : site_(site) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) site_.ReportSizeIfChanged();
    // Returning false lets the resize event go on to the widget as usual.
    return false;
  }

 private:
  QtControlSite& site_;
};

QtControlSite::QtControlSite(QWidget* parent, std::string name)
    : QtControlSite(new QWidget(parent), std::move(name), SiteWidget::Owned) {}

// The size known at construction counts as reported, so Resized is raised only after a later
// change.
QtControlSite::QtControlSite(QWidget* widget, std::string name, SiteWidget ownership)
    : QtWidget(widget, std::move(name), ownership == SiteWidget::Owned),
      reportedSize_(widget->size()),
      resizeWatch_(std::make_unique<ResizeWatch>(*this, Handle())) {}

std::unique_ptr<QtControlSite> QtControlSite::ForHostWidget(QWidget* hostWidget, std::string name) {
  return std::unique_ptr<QtControlSite>(new QtControlSite(hostWidget, std::move(name), SiteWidget::Hosts));
}

QtControlSite::~QtControlSite() { resizeWatch_.reset(); }

void QtControlSite::Move(const platform::TwipsRect& geometry) {
  QtWidget::Move(geometry);
  ReportSizeIfChanged();
}

void QtControlSite::ReportSizeIfChanged() {
  // Also covers a Move whose resize event was already reported: the size then equals reportedSize_
  // and nothing is raised twice.
  if (!Handle() || Handle()->size() == reportedSize_) return;
  reportedSize_ = Handle()->size();
  Resized.Raise();
}

platform::FontDescription QtControlSite::AmbientFont() const {
  // A font the host set through SetAmbientFont wins over the widget's own.
  if (ambientFont_) return *ambientFont_;
  return Handle() ? DescriptionOf(Handle()->font()) : platform::FontDescription{};
}

void QtControlSite::PropertyChanged(const std::string& propertyName) { PropertyChangedReported.Raise(propertyName); }

}  // namespace vantrel::qt
