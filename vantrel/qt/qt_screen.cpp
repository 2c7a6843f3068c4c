/*
 * Floating tip windows and the screen queries of the Qt front end. QtTipWindow owns a TipWidget,
 * which paints its text line by line. MeasureText splits text into lines the same way the painting
 * does, so the size it gives matches the painted lines. QtScreen reports the primary screen's
 * size, finds the platform widget that holds the focus, and turns the wait cursor on and off.
 */
#include "vantrel/qt/qt_screen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <algorithm>

#include "vantrel/qt/qt_colors.h"
#include "vantrel/qt/qt_text.h"
#include "vantrel/qt/qt_widget.h"

namespace vantrel::qt {

namespace {
// The text starts this far inside the tip's top-left corner.
constexpr int kTipTextInset = 2;

// "\r\n" is replaced first so it counts as one break and not two. Example: "a\r\nb\rc" gives a, b,
// c. Empty text gives one empty line.
QStringList LinesOf(const QString& text) {
  QString normalised = text;
  normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return normalised.split(QLatin1Char('\n'));
}
}  // namespace

TipWidget::TipWidget()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  // Showing the tip does not activate it, so the focus stays where it was.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
}

void TipWidget::SetText(const QString& text) {
  text_ = text;
  update();
}

void TipWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(syscolor::kWindowBackground));
  painter.setPen(ToQColor(syscolor::kWindowText));
  // A one-pixel frame in the text colour sets the tip off whatever lies below it.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QFontMetrics metrics(font());
  int top = kTipTextInset;
  for (const QString& line : LinesOf(text_)) {
    // drawText takes the baseline, so each line is drawn one ascent below its top.
    painter.drawText(kTipTextInset, top + metrics.ascent(), line);
    top += metrics.height();
  }
}

QtTipWindow::QtTipWindow() : window_(std::make_unique<TipWidget>()) {}

QtTipWindow::~QtTipWindow() = default;

platform::ScreenRect QtTipWindow::Bounds() const {
  const QRect bounds = window_->geometry();
  return {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

void QtTipWindow::SetBounds(const platform::ScreenRect& bounds) {
  // Negative sizes are clamped to 0.
  window_->setGeometry(bounds.left, bounds.top, std::max(0, bounds.width), std::max(0, bounds.height));
}

std::string QtTipWindow::Text() const { return ToStdString(window_->Text()); }

void QtTipWindow::SetText(const std::string& text) { window_->SetText(ToQString(text)); }

platform::ScreenSize QtTipWindow::MeasureText(std::string_view text) const {
  const QFontMetrics metrics(window_->font());
  const QStringList lines = LinesOf(ToQString(text));
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  // Height is the line count times the line height; for example, 3 lines at 15 pixels give 45.
  return {width, metrics.height() * static_cast<int>(lines.size())};
}

void QtTipWindow::ShowOnTop() {
  window_->show();
  window_->raise();
  // Painted at once: the tip follows a drag that keeps the event loop busy.
  window_->repaint();
}

void QtTipWindow::Hide() { window_->hide(); }

bool QtTipWindow::Visible() const { return window_->isVisible(); }

platform::ScreenSize QtScreen::Size() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the size is empty.
  if (!screen) return {};
  const QSize size = screen->geometry().size();
  return {size.width(), size.height()};
}

const platform::Widget* QtScreen::Focused() const {
  // Walks up the parents, so focus on an inner Qt child is reported as the platform widget that
  // contains it.
  for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
    if (const platform::Widget* widget = PlatformWidgetOf(w)) return widget;
  }
  return nullptr;
}

void QtScreen::SetBusyPointer(bool busy) {
  // Each setOverrideCursor is paired with exactly one restoreOverrideCursor, which keeps Qt's
  // cursor stack balanced.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

std::unique_ptr<platform::TipWindow> QtScreen::CreateTipWindow() { return std::make_unique<QtTipWindow>(); }

}  // namespace vantrel::qt
