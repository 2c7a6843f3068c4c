#include "vantrel/qt/qt_dialog_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QScreen>

#include "vantrel/qt/input_codes.h"
#include "vantrel/qt/qt_simple_widgets.h"

namespace vantrel::qt {

namespace {
// The dialogs' layouts in twips were drawn for the classic 8-point dialog font.
constexpr qreal kDialogFontPoints = 8;

Qt::WindowFlags FlagsOf(platform::DialogStyle style) {
  const Qt::WindowFlags common = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  return style == platform::DialogStyle::FixedToolWindow ? (Qt::Tool | common) : (Qt::Dialog | common);
}
}  // namespace

DialogWidget::DialogWidget(Qt::WindowFlags flags) : QDialog(nullptr, flags) {}

void DialogWidget::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (onShown) onShown();
}

void DialogWidget::closeEvent(QCloseEvent* event) {
  // The close box ends the showing the platform's way; the window hides itself there.
  event->ignore();
  if (onCloseBox) onCloseBox();
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if ((isEnter || key == Qt::Key_Escape) && event->modifiers() == Qt::NoModifier) {
    if (onDefaultKey) onDefaultKey(isEnter);
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// With key preview on, sees every key for a widget inside the window before
// that widget does.
class QtDialogWindow::KeyPreviewFilter : public QObject {
 public:
  explicit KeyPreviewFilter(QtDialogWindow& window) : window_(window) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !window_.keyPreview_) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != window_.Handle()) return false;
    // Each key once: when it reaches the focused widget (or the window itself
    // when nothing inside has the focus), not again on its way up.
    const QWidget* focused = QApplication::focusWidget();
    if (target != (focused ? focused : window_.Handle())) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    int16_t code = KeyCodeOf(key->key(), key->modifiers());
    if (code == 0) return false;
    window_.KeyDown.Raise(code, ShiftStateOf(key->modifiers()));
    return code == 0;
  }

 private:
  QtDialogWindow& window_;
};

QtDialogWindow::QtDialogWindow(std::string name, platform::DialogStyle style)
    : QtWidget(new DialogWidget(FlagsOf(style)), std::move(name)), style_(style) {
  DialogWidget* dialog = Dialog();
  dialog->setModal(true);
  QFont font = dialog->font();
  font.setPointSizeF(kDialogFontPoints);
  dialog->setFont(font);
  dialog->onShown = [this] {
    if (!open_ || activatedThisShowing_) return;
    activatedThisShowing_ = true;
    Activated.Raise();
  };
  dialog->onCloseBox = [this] { Close(); };
  dialog->onDefaultKey = [this](bool isEnter) { PressButton(isEnter); };
  previewFilter_ = std::make_unique<KeyPreviewFilter>(*this);
}

QtDialogWindow::~QtDialogWindow() { previewFilter_.reset(); }

std::string QtDialogWindow::Caption() const {
  return Handle() ? ToStdString(Handle()->windowTitle()) : std::string();
}

void QtDialogWindow::SetCaption(const std::string& caption) {
  if (Handle()) Handle()->setWindowTitle(ToQString(caption));
}

void QtDialogWindow::CenterOnScreen() {
  QWidget* dialog = Handle();
  if (!dialog) return;
  const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->geometry();
  const QSize outer = dialog->frameGeometry().size();
  dialog->move(available.x() + (available.width() - outer.width()) / 2,
               available.y() + (available.height() - outer.height()) / 2);
}

void QtDialogWindow::Close() {
  DialogWidget* dialog = Dialog();
  if (!open_) {
    if (dialog) dialog->hide();
    return;
  }
  open_ = false;
  // Ends the modal loop of ExecModal.
  if (dialog) dialog->done(QDialog::Rejected);
  Closed.Raise();
}

void QtDialogWindow::ExecModal() {
  DialogWidget* dialog = Dialog();
  if (!dialog) return;
  open_ = true;
  activatedThisShowing_ = false;
  dialog->exec();
  // Hidden some other way than Close (the application quitting, say).
  if (open_) {
    open_ = false;
    Closed.Raise();
  }
}

QRect QtDialogWindow::PixelGeometry() const {
  const QWidget* dialog = Handle();
  return QRect(dialog->frameGeometry().topLeft(), dialog->size());
}

void QtDialogWindow::ApplyPixelGeometry(const QRect& pixels) {
  QWidget* dialog = Handle();
  dialog->move(pixels.topLeft());
  // The library's windows have a fixed size.
  dialog->setFixedSize(pixels.size());
}

void QtDialogWindow::PressButton(bool isDefault) {
  QWidget* dialog = Handle();
  if (!dialog) return;
  for (QWidget* child : dialog->findChildren<QWidget*>()) {
    auto* button = dynamic_cast<QtButton*>(PlatformWidgetOf(child));
    if (!button || !(isDefault ? button->IsDefault() : button->IsCancel())) continue;
    if (!child->isVisibleTo(dialog) || !child->isEnabled()) continue;
    button->Press();
    return;
  }
}

}  // namespace vantrel::qt
