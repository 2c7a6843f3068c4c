/*
 * Wraps Qt widgets as the platform's labels, check boxes, buttons, frames, picture boxes and
 * lines. Each wrapper hands a new Qt widget to its QtWidget base and reaches it again through
 * Handle(), cast back to the type it created. Most wrappers keep property values in fields, so
 * their getters answer without asking the widget. User actions come back as Click, either through
 * a Qt signal or through the ClickableLabel callback. Lines keep their ends in twips and redraw
 * them relative to the line widget's own position.
 */
#include "vantrel/qt/qt_simple_widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cstdlib>

#include "vantrel/qt/picture_box_widget.h"
#include "vantrel/qt/qt_colors.h"

namespace vantrel::qt {

// A click counts only when the left button is released inside the label, so pressing and then
// dragging off before releasing calls nothing. An empty onClick is skipped.
void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick) onClick();
}

QtLabel::QtLabel(QWidget* parent, std::string name) : QtWidget(new ClickableLabel(parent), std::move(name)) {
  auto* label = static_cast<ClickableLabel*>(Handle());
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->onClick = [this] { Click.Raise(); };
  SetForeColor(foreColor_);
}

void QtLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  // Captions are plain text; an ampersand marks no accelerator here.
  if (auto* label = static_cast<QLabel*>(Handle())) label->setText(ToQString(caption));
}

void QtLabel::SetAlignment(platform::LabelAlignment alignment) {
  alignment_ = alignment;
  auto* label = static_cast<QLabel*>(Handle());
  if (!label) return;
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (alignment == platform::LabelAlignment::Right) horizontal = Qt::AlignRight;
  if (alignment == platform::LabelAlignment::Center) horizontal = Qt::AlignHCenter;
  // Only the horizontal part follows the alignment; the vertical part stays at the top for every
  // value, so a Center label is centred across but not down.
  label->setAlignment(horizontal | Qt::AlignTop);
}

void QtLabel::SetForeColor(Color color) {
  foreColor_ = color;
  QWidget* label = Handle();
  if (!label) return;
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ToQColor(color));
  label->setPalette(palette);
}

QtCheckBox::QtCheckBox(QWidget* parent, std::string name) : QtWidget(new QCheckBox(parent), std::move(name)) {
  auto* box = static_cast<QCheckBox*>(Handle());
  // The user's clicks change the value; Click follows every change.
  QObject::connect(box, &QCheckBox::toggled, box, [this](bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    Click.Raise();
  });
}

std::string QtCheckBox::Caption() const {
  const auto* box = static_cast<const QCheckBox*>(Handle());
  return box ? ToStdString(box->text()) : std::string();
}

void QtCheckBox::SetCaption(const std::string& caption) {
  if (auto* box = static_cast<QCheckBox*>(Handle())) box->setText(ToQString(caption));
}

void QtCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  auto* box = static_cast<QCheckBox*>(Handle());
  // With a widget, setChecked fires toggled, and the connected handler updates checked_ and raises
  // Click. Without a widget, the same update and event happen here directly, so Click follows
  // every change either way.
  if (box) {
    box->setChecked(checked);
  } else {
    checked_ = checked;
    Click.Raise();
  }
}

QtButton::QtButton(QWidget* parent, std::string name) : QtWidget(new QPushButton(parent), std::move(name)) {
  auto* button = static_cast<QPushButton*>(Handle());
  // Enter goes to the window, which presses the default button.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, button, [this] { Click.Raise(); });
}

void QtButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (auto* button = static_cast<QPushButton*>(Handle())) button->setText(ToQString(caption));
}

void QtButton::SetDefault(bool isDefault) {
  isDefault_ = isDefault;
  if (auto* button = static_cast<QPushButton*>(Handle())) button->setDefault(isDefault);
}

void QtButton::SetIcon(platform::ButtonIcon icon) {
  icon_ = icon;
  auto* button = static_cast<QPushButton*>(Handle());
  if (!button) return;
  switch (icon) {
    case platform::ButtonIcon::None: button->setIcon(QIcon()); break;
    case platform::ButtonIcon::UpArrow: button->setIcon(button->style()->standardIcon(QStyle::SP_ArrowUp)); break;
    case platform::ButtonIcon::DownArrow:
      button->setIcon(button->style()->standardIcon(QStyle::SP_ArrowDown));
      break;
  }
}

void QtButton::Press() {
  if (auto* button = static_cast<QPushButton*>(Handle())) button->click();
}

QtFrame::QtFrame(QWidget* parent, std::string name) : QtWidget(new QFrame(parent), std::move(name)) {
  static_cast<QFrame*>(Handle())->setFrameShape(QFrame::NoFrame);
}

QtPictureBox::QtPictureBox(QWidget* parent, std::string name)
    : QtWidget(new PictureBoxWidget(parent), std::move(name)) {
  SetBackColor(backColor_);
}

void QtPictureBox::SetBackColor(Color color) {
  backColor_ = color;
  if (PictureBoxWidget* picture = Picture()) picture->SetBackColor(ToQColor(color));
}

void QtPictureBox::ShowSurface(std::shared_ptr<platform::Surface> surface) {
  surface_ = std::move(surface);
  if (PictureBoxWidget* picture = Picture()) {
    // dynamic_cast gives null for any surface that is not a RasterSurface, and the widget is
    // handed that null. The shared pointer is still kept, so ShownSurface returns exactly what was
    // given.
    picture->ShowSurface(dynamic_cast<platform::raster::RasterSurface*>(surface_.get()));
  }
}

PictureBoxWidget* QtPictureBox::Picture() const { return static_cast<PictureBoxWidget*>(Handle()); }

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
  // A line lets clicks through to what lies under it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::SetEnds(QPoint from, QPoint to) {
  from_ = from;
  to_ = to;
  update();
}

void LineWidget::SetColor(const QColor& color) {
  color_ = color;
  update();
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(color_);
  painter.drawLine(from_, to_);
}

QtLine::QtLine(QWidget* parent, std::string name) : QtWidget(new LineWidget(parent), std::move(name)) {
  SetLineColor(color_);
}

void QtLine::Move(const platform::TwipsRect& geometry) {
  QtWidget::Move(geometry);
  ends_ = {geometry.left, geometry.top, geometry.Right(), geometry.Bottom()};
  ShowEnds();
}

void QtLine::SetEndpoints(const platform::LineEnds& ends) {
  // The box is the ends' bounding box whatever their order. For example, ends (400, 50) and (100,
  // 250) give a box from (100, 50) that is 300 across and 200 down.
  QtWidget::Move({std::min(ends.x1, ends.x2), std::min(ends.y1, ends.y2), std::abs(ends.x2 - ends.x1),
                  std::abs(ends.y2 - ends.y1)});
  // The base Move is called rather than this class's Move override, which would replace ends_ with
  // the box corners. Setting ends_ afterwards keeps the ends' order and direction.
  ends_ = ends;
  ShowEnds();
}

void QtLine::SetLineColor(Color color) {
  color_ = color;
  if (auto* line = static_cast<LineWidget*>(Handle())) line->SetColor(ToQColor(color));
}

// Reports one pixel less in each direction than the real widget, undoing the extra pixel that
// ApplyPixelGeometry adds, so the base class sees only the ends' box.
QRect QtLine::PixelGeometry() const { return Handle()->geometry().adjusted(0, 0, -1, -1); }

void QtLine::ApplyPixelGeometry(const QRect& pixels) { Handle()->setGeometry(pixels.adjusted(0, 0, 1, 1)); }

void QtLine::ShowEnds() {
  auto* line = static_cast<LineWidget*>(Handle());
  if (!line) return;
  // LineWidget draws in its own coordinates, so each converted end is shifted by the widget's
  // position. For example, an end at pixel (50, 30) in a widget at (40, 20) is drawn at (10, 10).
  const QPoint origin = line->pos();
  line->SetEnds(QPoint(TwipsToQtPixels(ends_.x1), TwipsToQtPixels(ends_.y1)) - origin,
                QPoint(TwipsToQtPixels(ends_.x2), TwipsToQtPixels(ends_.y2)) - origin);
}

}  // namespace vantrel::qt
