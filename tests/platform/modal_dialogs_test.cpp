/*
 * Tests the headless dialog runner together with the input box, colour chooser and screen
 * services. `NameDialog` builds a small dialog through the widget factory and wires its buttons to
 * set `result` and close the window. Before `RunModal`, each test queues handlers on the headless
 * runner. `RunModal` passes the open window to the next queued handler, so the handler plays the
 * user before `RunModal` returns. Scripted input box and colour chooser answers are used in the
 * order they were queued; once they run out, the request's default is returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "vantrel/platform/color_chooser.h"
#include "vantrel/platform/dialog_runner.h"
#include "vantrel/platform/headless/headless_dialog_window.h"
#include "vantrel/platform/headless/headless_simple_widgets.h"
#include "vantrel/platform/headless/headless_text_box.h"
#include "vantrel/platform/input_box.h"
#include "vantrel/platform/services.h"

namespace vantrel::platform {
namespace {

using namespace headless;

// A small dialog as the library builds them: a text field, Ok (default) and
// Cancel (cancel button), and a result written only by Ok.
struct NameDialog {
  // The text box and buttons are created with `window.get()` as parent. This works because
  // `window` is declared, and so initialised, before them.
  explicit NameDialog(WidgetFactory& factory)
      : window(factory.CreateDialogWindow("frmName", DialogStyle::FixedToolWindow)),
        txtName(factory.CreateTextBox(window.get(), "txtName")),
        cmdOk(factory.CreateButton(window.get(), "cmdOk")),
        cmdCancel(factory.CreateButton(window.get(), "cmdCancel")) {
    window->SetCaption("Name");
    cmdOk->SetDefault(true);
    cmdCancel->SetCancel(true);
    // The handlers capture `this`, so a `NameDialog` must stay at one address while its
    // connections live.
    okClick = cmdOk->Click.Connect([this] {
      result = txtName->Text();
      window->Close();
    });
    cancelClick = cmdCancel->Click.Connect([this] { window->Close(); });
    closed = window->Closed.Connect([this] { ++closings; });
  }

  std::unique_ptr<DialogWindow> window;
  std::unique_ptr<TextBox> txtName;
  std::unique_ptr<Button> cmdOk, cmdCancel;
  Connection okClick, cancelClick, closed;
  // "(none)" stays only if Ok was never pressed.
  std::string result = "(none)";
  // Counts `Closed` events; each run is expected to close the dialog exactly once.
  int closings = 0;
};

class ModalDialogsTest : public ::testing::Test {
 protected:
  testing::ScopedHeadlessPlatform platform_;
};

// Enter goes to the default button, `cmdOk`, which copies the typed text and closes the window.
// `Shown` records the caption of each dialog that was opened.
TEST_F(ModalDialogsTest, HandlerPlaysTheUserWhileTheDialogIsOpen) {
  NameDialog dialog(*Current().widgets);
  platform_.Dialogs().QueueHandler([](HeadlessDialogWindow& window) {
    EXPECT_TRUE(window.IsOpen());
    window.Find<HeadlessTextBox>("txtName").UserType("Dentist");
    window.UserPressKey(kKeyEnter);
  });
  Current().dialogs->RunModal(*dialog.window);
  EXPECT_EQ(dialog.result, "Dentist");
  EXPECT_FALSE(dialog.window->IsOpen());
  EXPECT_EQ(dialog.closings, 1);
  EXPECT_EQ(platform_.Dialogs().Shown(), std::vector<std::string>{"Name"});
}

// With key preview on, the window's `KeyDown` runs first and may set the code to 0. Here that
// swallows Enter, so Ok never fires and the dialog stays open, while Escape passes through to the
// cancel button.
TEST_F(ModalDialogsTest, EscapePressesCancelAndKeyPreviewComesFirst) {
  NameDialog dialog(*Current().widgets);
  std::vector<int16_t> previewed;
  auto preview = dialog.window->KeyDown.Connect([&](int16_t& code, int16_t) {
    previewed.push_back(code);
    if (code == kKeyEnter) code = 0;  // the window swallows Enter
  });
  dialog.window->SetKeyPreview(true);
  platform_.Dialogs().QueueHandler([](HeadlessDialogWindow& window) {
    window.UserPressKey(kKeyEnter);
    EXPECT_TRUE(window.IsOpen());
    window.UserPressKey(kKeyEscape);
  });
  Current().dialogs->RunModal(*dialog.window);
  EXPECT_EQ(dialog.result, "(none)");
  EXPECT_EQ(previewed, (std::vector<int16_t>{kKeyEnter, kKeyEscape}));
}

// The window's preview handler must run before the focused text box gets the same key.
TEST_F(ModalDialogsTest, FocusedWidgetGetsTheKeyAfterThePreview) {
  NameDialog dialog(*Current().widgets);
  std::vector<std::string> order;
  auto preview = dialog.window->KeyDown.Connect([&](int16_t&, int16_t) { order.push_back("window"); });
  auto field = dialog.txtName->KeyDown.Connect([&](int16_t&, int16_t) { order.push_back("field"); });
  dialog.window->SetKeyPreview(true);
  platform_.Dialogs().QueueHandler([&](HeadlessDialogWindow& window) {
    dialog.txtName->SetFocus();
    window.UserPressKey(40);
  });
  Current().dialogs->RunModal(*dialog.window);
  EXPECT_EQ(order, (std::vector<std::string>{"window", "field"}));
}

// `first` gets a handler that does nothing, and `second` gets no handler at all. Both are closed
// as if by their close box once any handler is done, without pressing Ok. `Activated` fires once,
// when `first` opens.
TEST_F(ModalDialogsTest, DialogLeftOpenOrWithoutHandlerIsClosedByItsCloseBox) {
  NameDialog first(*Current().widgets);
  NameDialog second(*Current().widgets);
  int activations = 0;
  auto activated = first.window->Activated.Connect([&] { ++activations; });
  platform_.Dialogs().QueueHandler([](HeadlessDialogWindow&) {});
  Current().dialogs->RunModal(*first.window);
  Current().dialogs->RunModal(*second.window);
  EXPECT_EQ(first.closings, 1);
  EXPECT_EQ(second.closings, 1);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(first.result, "(none)");
}

// Handlers are taken in queue order, so the `RunModal` inside the outer handler takes the second
// one. After both dialogs close, no handler is left.
TEST_F(ModalDialogsTest, DialogOpenedFromADialogTakesTheNextHandler) {
  NameDialog outer(*Current().widgets);
  NameDialog inner(*Current().widgets);
  std::vector<std::string> order;
  platform_.Dialogs().QueueHandler([&](HeadlessDialogWindow&) {
    order.push_back("outer open");
    Current().dialogs->RunModal(*inner.window);
    order.push_back("inner closed");
  });
  platform_.Dialogs().QueueHandler([&](HeadlessDialogWindow& window) {
    order.push_back("inner open");
    window.UserPressKey(kKeyEscape);
  });
  Current().dialogs->RunModal(*outer.window);
  EXPECT_EQ(order, (std::vector<std::string>{"outer open", "inner open", "inner closed"}));
  EXPECT_EQ(platform_.Dialogs().PendingHandlers(), 0u);
}

TEST_F(ModalDialogsTest, PendingEventsRunTheTestsHook) {
  // A routine that waits a second while processing events ends when the test
  // lets the clock move inside the hook.
  platform_.Dialogs().SetPendingEventsHook([&] { platform_.Clock().AdvanceMilliseconds(250); });
  // Each `ProcessPendingEvents` call runs the hook, which moves the clock 250 ms, so the loop
  // stops after 4 × 250 = 1000 ms.
  const Date start = Current().clock->Now();
  while (Current().clock->Now() - start < 1.0 / kSecondsPerDay) Current().dialogs->ProcessPendingEvents();
  EXPECT_EQ(platform_.Dialogs().PendingEventCalls(), 4);
}

// The first call gets the queued answer, and the second gets the queued cancel as nullopt. The
// third finds the script empty and returns the request's default "Room2". All three requests are
// recorded as shown.
TEST_F(ModalDialogsTest, InputBoxAnswersFromTheScriptThenTheDefault) {
  InputBoxService& boxes = *Current().inputBoxes;
  platform_.InputBoxes().QueueAnswer("Lobby");
  platform_.InputBoxes().QueueCancel();
  const InputBoxRequest request{"Enter the new name of the room.", "Edit Room", "Room2"};
  EXPECT_EQ(boxes.Show(request), "Lobby");
  EXPECT_EQ(boxes.Show(request), std::nullopt);
  EXPECT_EQ(boxes.Show(request), "Room2");
  EXPECT_EQ(platform_.InputBoxes().Shown(), std::vector<InputBoxRequest>(3, request));
}

// Cancel and a colour are used in the order queued. After that, the request's starting colour
// comes back. Every call is recorded, including the cancelled one.
TEST_F(ModalDialogsTest, ColorChooserAnswersFromTheScriptThenTheStartingColour) {
  ColorChooserService& chooser = *Current().colorChooser;
  platform_.ColorChooser().QueueCancel();
  platform_.ColorChooser().QueueColor(Rgb(0, 128, 0));
  const ColorChooserRequest request{"Select Category Color", 0x00FF0000};
  EXPECT_EQ(chooser.Choose(request), std::nullopt);
  EXPECT_EQ(chooser.Choose(request), Rgb(0, 128, 0));
  EXPECT_EQ(chooser.Choose(request), 0x00FF0000u);
  EXPECT_EQ(platform_.ColorChooser().Shown().size(), 3u);
  EXPECT_EQ(platform_.ColorChooser().Shown().front().title, "Select Category Color");
}

// The headless tip measures 6 units per character and 13 per line. "12/25/1998" has 10 characters,
// giving 60×13. The two lines of at most 5 characters give 30×26. `SetTipMeasure` replaces that
// rule, even for a tip that already exists.
TEST_F(ModalDialogsTest, FloatingTipIsAPlainTopLevelWindow) {
  auto tip = Current().screen->CreateTipWindow();
  EXPECT_FALSE(tip->Visible());
  EXPECT_EQ(tip->MeasureText("12/25/1998"), (ScreenSize{60, 13}));
  EXPECT_EQ(tip->MeasureText("two\r\nlines"), (ScreenSize{30, 26}));
  tip->SetText("10:30 AM");
  tip->SetBounds({1200, 1000, 56, 17});
  tip->ShowOnTop();
  EXPECT_TRUE(tip->Visible());
  EXPECT_EQ(tip->Bounds(), (ScreenRect{1200, 1000, 56, 17}));
  EXPECT_EQ(Current().screen->Size(), (ScreenSize{1280, 1024}));
  platform_.Screen().SetTipMeasure([](std::string_view text) { return ScreenSize{static_cast<int32_t>(text.size()), 1}; });
  EXPECT_EQ(tip->MeasureText("abc"), (ScreenSize{3, 1}));
}

// The busy pointer state is kept on the headless screen, not on any one window.
TEST_F(ModalDialogsTest, BusyPointerIsScreenWide) {
  Current().screen->SetBusyPointer(true);
  EXPECT_TRUE(platform_.Screen().BusyPointer());
  Current().screen->SetBusyPointer(false);
  EXPECT_FALSE(platform_.Screen().BusyPointer());
}

}  // namespace
}  // namespace vantrel::platform
