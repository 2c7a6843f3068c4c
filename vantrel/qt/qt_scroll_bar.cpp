#include "vantrel/qt/qt_scroll_bar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cstdlib>

namespace vantrel::qt {

CaptionedScrollBarWidget::CaptionedScrollBarWidget(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void CaptionedScrollBarWidget::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void CaptionedScrollBarWidget::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (caption_.isEmpty()) return;
  // The caption sits on the track between the arrows, over the thumb.
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect track = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(track, Qt::AlignCenter, caption_);
}

template <class Interface>
QtScrollBarOf<Interface>::QtScrollBarOf(QScrollBar* bar, std::string name, platform::Orientation orientation)
    : QtWidget<Interface>(bar, std::move(name)), orientation_(orientation) {
  // With tracking off the QScrollBar's value stays put while the thumb is
  // dragged and moves once on release: that release is the bar's Change.
  bar->setTracking(false);
  // A click gives the bar the focus, as the controls expect (they pass it on).
  bar->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int position) { OnBarValueChanged(position); });
  QObject::connect(bar, &QScrollBar::sliderMoved, bar, [this](int position) { OnThumbMoved(position); });
  QObject::connect(bar, &QScrollBar::sliderReleased, bar, [this] { OnThumbReleased(); });
  ShowModel();
}

template <class Interface>
void QtScrollBarOf<Interface>::SetSmallChange(int32_t change) {
  model_.SetSmallChange(change);
  if (QScrollBar* bar = Bar()) bar->setSingleStep(model_.SmallChange());
}

template <class Interface>
void QtScrollBarOf<Interface>::SetLargeChange(int32_t change) {
  model_.SetLargeChange(change);
  if (QScrollBar* bar = Bar()) bar->setPageStep(model_.LargeChange());
}

template <class Interface>
int QtScrollBarOf<Interface>::ToBar(int16_t value) const {
  return std::abs(int{value} - int{model_.Min()});
}

template <class Interface>
int16_t QtScrollBarOf<Interface>::FromBar(int position) const {
  const int direction = model_.Max() >= model_.Min() ? 1 : -1;
  return model_.Clamped(int{model_.Min()} + direction * position);
}

template <class Interface>
void QtScrollBarOf<Interface>::ShowModel() {
  QScrollBar* bar = Bar();
  if (!bar) return;
  showing_ = true;
  bar->setRange(0, std::abs(int{model_.Max()} - int{model_.Min()}));
  bar->setValue(ToBar(model_.Value()));
  bar->setSingleStep(model_.SmallChange());
  bar->setPageStep(model_.LargeChange());
  showing_ = false;
}

template <class Interface>
void QtScrollBarOf<Interface>::AfterWrite(bool moved) {
  ShowModel();
  if (moved) this->Change.Raise();
}

template <class Interface>
void QtScrollBarOf<Interface>::OnBarValueChanged(int position) {
  if (showing_) return;
  model_.MoveTo(FromBar(position));
  this->Change.Raise();
}

template <class Interface>
void QtScrollBarOf<Interface>::OnThumbMoved(int position) {
  model_.MoveTo(FromBar(position));
  this->Scroll.Raise();
}

template <class Interface>
void QtScrollBarOf<Interface>::OnThumbReleased() {
  // A drag that ends where it started changes nothing; one that ends elsewhere
  // is followed at once by the QScrollBar's value change (and so Change).
  if (QScrollBar* bar = Bar()) model_.MoveTo(FromBar(bar->value()));
}

template class QtScrollBarOf<platform::ScrollBar>;
template class QtScrollBarOf<platform::CaptionedScrollBar>;

QtScrollBar::QtScrollBar(QWidget* parent, std::string name, platform::Orientation orientation)
    : QtScrollBarOf(new QScrollBar(orientation == platform::Orientation::Vertical ? Qt::Vertical : Qt::Horizontal,
                                   parent),
                    std::move(name), orientation) {}

QtCaptionedScrollBar::QtCaptionedScrollBar(QWidget* parent, std::string name)
    : QtScrollBarOf(new CaptionedScrollBarWidget(parent), std::move(name), platform::Orientation::Horizontal) {}

void QtCaptionedScrollBar::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (auto* bar = dynamic_cast<CaptionedScrollBarWidget*>(Handle())) bar->SetCaption(ToQString(caption));
}

}  // namespace vantrel::qt
