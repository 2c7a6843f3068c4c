// A library window shown modally through the Qt dialog runner: the user's Esc
// and Enter reach the window first when it previews keys, then press the
// cancel and default buttons, whose handlers close it.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTimer>
#include <string>
#include <vector>

#include "qt_test_application.h"
#include "vantrel/qt/qt_dialog_runner.h"
#include "vantrel/qt/qt_dialog_window.h"
#include "vantrel/qt/qt_simple_widgets.h"

namespace vantrel::qt {
namespace {

// The key sent to the dialog, and the exact order of events the test must hear.
struct ModalCase {
  Qt::Key key;
  std::vector<std::string> heard;
};

class ModalDialog : public ::testing::TestWithParam<ModalCase> {};

TEST_P(ModalDialog, TheKeyPressesItsButtonWhoseHandlerClosesTheWindow) {
  QtDialogWindow window("frmTest", platform::DialogStyle::FixedDialog);
  window.SetCaption("Test");
  window.Move({0, 0, 3000, 1500});
  // With key preview on, the window's KeyDown hears the key before any button acts. That is why
  // "KeyDown" comes before "OK" or "Cancel" in each expected list.
  window.SetKeyPreview(true);
  QtButton ok(window.ClientArea(), "cmdOK");
  ok.SetCaption("OK");
  ok.SetDefault(true);
  ok.Move({1500, 900, 600, 375});
  QtButton cancel(window.ClientArea(), "cmdCancel");
  cancel.SetCaption("Cancel");
  cancel.SetCancel(true);
  cancel.Move({2200, 900, 600, 375});

  std::vector<std::string> heard;
  auto activated = window.Activated.Connect([&] { heard.push_back("Activated"); });
  auto preview = window.KeyDown.Connect([&](int16_t& code, int16_t) { heard.push_back("KeyDown " + std::to_string(code)); });
  auto okClick = ok.Click.Connect([&] {
    heard.push_back("OK");
    // Closing from inside the click handler is what ends RunModal.
    window.Close();
  });
  auto cancelClick = cancel.Click.Connect([&] {
    heard.push_back("Cancel");
    window.Close();
  });
  auto closed = window.Closed.Connect([&] { heard.push_back("Closed"); });

  const Qt::Key key = GetParam().key;
  // Posted with the window's handle as context, so it runs once RunModal's loop is turning. It is
  // sent to the focused widget, as a real key press would be.
  QTimer::singleShot(0, window.Handle(), [&] {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.Handle();
    QApplication::sendEvent(target, &press);
  });
  // Blocks until a button's handler closes the window.
  QtDialogRunner().RunModal(window);

  EXPECT_FALSE(window.IsOpen());
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(heard, GetParam().heard);
}

// Escape is heard as code 27 and Return as code 13.
INSTANTIATE_TEST_SUITE_P(
    EnterAndEsc, ModalDialog,
    ::testing::Values(ModalCase{Qt::Key_Escape, {"Activated", "KeyDown 27", "Cancel", "Closed"}},
                      ModalCase{Qt::Key_Return, {"Activated", "KeyDown 13", "OK", "Closed"}}));

}  // namespace
}  // namespace vantrel::qt
