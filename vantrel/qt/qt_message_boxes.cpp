#include "vantrel/qt/qt_message_boxes.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <utility>
#include <vector>

#include "vantrel/qt/no_modal_loop_scope.h"
#include "vantrel/qt/qt_colors.h"
#include "vantrel/qt/qt_text.h"

namespace vantrel::qt {

namespace {
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

struct ButtonChoice {
  QMessageBox::StandardButton button;
  MsgResult result;
};

// The buttons of each set, left to right, as the default button counts them.
std::vector<ButtonChoice> ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OK: return {{QMessageBox::Ok, MsgResult::OK}};
    case MsgButtons::OKCancel: return {{QMessageBox::Ok, MsgResult::OK}, {QMessageBox::Cancel, MsgResult::Cancel}};
    case MsgButtons::AbortRetryIgnore:
      return {{QMessageBox::Abort, MsgResult::Abort},
              {QMessageBox::Retry, MsgResult::Retry},
              {QMessageBox::Ignore, MsgResult::Ignore}};
    case MsgButtons::YesNoCancel:
      return {{QMessageBox::Yes, MsgResult::Yes},
              {QMessageBox::No, MsgResult::No},
              {QMessageBox::Cancel, MsgResult::Cancel}};
    case MsgButtons::YesNo: return {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}};
    case MsgButtons::RetryCancel:
      return {{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}};
  }
  return {{QMessageBox::Ok, MsgResult::OK}};
}

QMessageBox::Icon IconOf(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

QWidget* ActiveWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

MsgResult ShowModal(const platform::MessageBoxRequest& request) {
  QMessageBox box(IconOf(request.icon), ToQString(request.caption), ToQString(request.text), QMessageBox::NoButton,
                  ActiveWindow());
  const std::vector<ButtonChoice> choices = ButtonsOf(request.buttons);
  std::vector<std::pair<QAbstractButton*, MsgResult>> shown;
  for (const ButtonChoice& choice : choices) shown.emplace_back(box.addButton(choice.button), choice.result);
  // A default beyond the buttons shown falls back to the first, as the platform's boxes do.
  const size_t defaultIndex =
      request.defaultButton >= 1 && static_cast<size_t>(request.defaultButton) <= shown.size()
          ? static_cast<size_t>(request.defaultButton) - 1
          : 0;
  box.setDefaultButton(static_cast<QPushButton*>(shown[defaultIndex].first));
  box.exec();
  for (const auto& [button, result] : shown) {
    if (box.clickedButton() == button) return result;
  }
  // Closed without a button (only boxes that have an escape route can be).
  return platform::DefaultAnswer(request);
}

// The answer that lets nothing happen: Cancel where there is one, else No.
MsgResult DeclineAnswer(const platform::MessageBoxRequest& request) {
  const std::vector<ButtonChoice> choices = ButtonsOf(request.buttons);
  for (const MsgResult declining : {MsgResult::Cancel, MsgResult::No, MsgResult::Abort})
    for (const ButtonChoice& choice : choices)
      if (choice.result == declining) return declining;
  return platform::DefaultAnswer(request);
}

bool IsQuestion(const platform::MessageBoxRequest& request) { return request.buttons != MsgButtons::OK; }
}  // namespace

MsgResult QtMessageBoxes::Show(const platform::MessageBoxRequest& request) {
  if (NoModalLoopScope::Active()) {
    // A question cannot wait: its caller needs the answer now. Taking the
    // default would do what the user never agreed to, so the operation that
    // asks is declined and nothing is shown.
    if (IsQuestion(request)) return DeclineAnswer(request);
    waiting_.push_back(request);
    if (!showWaitingPosted_ && !showingWaiting_) PostShowWaiting();
    return platform::DefaultAnswer(request);
  }
  // Boxes that waited were asked for first.
  ShowWaiting();
  return ShowModal(request);
}

void QtMessageBoxes::PostShowWaiting() {
  showWaitingPosted_ = true;
  QTimer::singleShot(0, &postTarget_, [this] {
    showWaitingPosted_ = false;
    // Events processed from inside such an event (a nested processEvents) are still inside it.
    if (NoModalLoopScope::Active()) {
      PostShowWaiting();
    } else {
      ShowWaiting();
    }
  });
}

void QtMessageBoxes::ShowWaiting() {
  // Already at work further up the stack: what was added meanwhile is shown there, in turn.
  if (showingWaiting_) return;
  showingWaiting_ = true;
  struct EndOfShowing {
    bool& flag;
    ~EndOfShowing() { flag = false; }
  } endOfShowing{showingWaiting_};
  // A box's own loop may add more (a resize while it is open).
  while (!waiting_.empty()) {
    const platform::MessageBoxRequest request = std::move(waiting_.front());
    waiting_.pop_front();
    ShowModal(request);
  }
}

std::optional<std::string> QtInputBoxes::Show(const platform::InputBoxRequest& request) {
  bool accepted = false;
  const QString text = QInputDialog::getText(ActiveWindow(), ToQString(request.title), ToQString(request.prompt),
                                             QLineEdit::Normal, ToQString(request.defaultText), &accepted);
  if (!accepted) return std::nullopt;
  return ToStdString(text);
}

std::optional<Color> QtColorChooser::Choose(const platform::ColorChooserRequest& request) {
  const QColor chosen = QColorDialog::getColor(ToQColor(request.initial), ActiveWindow(), ToQString(request.title));
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

}  // namespace vantrel::qt
