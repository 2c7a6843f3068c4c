/*
 * Plays a dialog window's modal showing and the user's keys. Open and Close switch the open flag
 * and visibility and raise Activated or Closed. A key press goes first to the window when it
 * previews keys, then to the focused widget inside it, and then to the button search for Enter and
 * Esc.
 */
#include "vantrel/platform/headless/headless_dialog_window.h"

#include <functional>

#include "vantrel/platform/headless/headless_simple_widgets.h"

namespace vantrel::platform::headless {

HeadlessDialogWindow::HeadlessDialogWindow(std::shared_ptr<HeadlessDesktop> desktop, std::string name,
                                           DialogStyle style)
    : HeadlessWidget(std::move(desktop), nullptr, std::move(name)), style_(style) {
  AcceptChildren();
  // A window is hidden until it is shown.
  SetInitialVisible(false);
}

void HeadlessDialogWindow::CenterOnScreen() {
  const ScreenSize screen = Desktop().screenSize;
  TwipsRect geometry = Geometry();
  // Screen pixels are turned into twips so that both sides of the subtraction share a unit; a
  // window wider than the screen gets a negative left.
  geometry.left = (PixelsToTwips(screen.width) - geometry.width) / 2;
  geometry.top = (PixelsToTwips(screen.height) - geometry.height) / 2;
  Move(geometry);
}

void HeadlessDialogWindow::Open() {
  open_ = true;
  SetVisible(true);
  Activated.Raise();
}

void HeadlessDialogWindow::Close() {
  // Closing a window that is not open only hides it, and raises no Closed.
  if (!open_) {
    SetVisible(false);
    return;
  }
  open_ = false;
  SetVisible(false);
  Closed.Raise();
}

HeadlessNode* HeadlessDialogWindow::FocusedInside() const {
  // Walks up from the focused widget; a widget anywhere below this window counts as inside it.
  for (HeadlessNode* node = Desktop().Focused(); node; node = node->Parent()) {
    if (node->Parent() == this) return Desktop().Focused();
  }
  return nullptr;
}

bool HeadlessDialogWindow::PressButton(bool isDefault) {
  // Depth-first in child order, so the first reachable button with the wanted role wins at any
  // nesting depth.
  std::function<HeadlessButton*(const HeadlessNode&)> find = [&](const HeadlessNode& node) -> HeadlessButton* {
    for (HeadlessNode* child : node.Children()) {
      auto* button = dynamic_cast<HeadlessButton*>(child);
      if (button && (isDefault ? button->IsDefault() : button->IsCancel()) && button->TakesUserInput()) {
        return button;
      }
      if (HeadlessButton* found = find(*child)) return found;
    }
    return nullptr;
  };
  HeadlessButton* button = find(*this);
  // False when no such button is found or its click reports false.
  return button && button->UserClick();
}

void HeadlessDialogWindow::UserPressKey(int16_t keyCode, int16_t shift) {
  if (!TakesUserInput()) return;
  int16_t code = keyCode;
  if (keyPreview_) {
    KeyDown.Raise(code, shift);
    // A preview handler that set the code to 0 ends the key here.
    if (code == 0) return;
  }
  if (HeadlessNode* focused = FocusedInside()) {
    focused->AsWidget().KeyDown.Raise(code, shift);
    if (code == 0) return;
  }
  // The code a handler left, not only a zero, is what is matched against Enter and Esc.
  if (code == kKeyEnter) PressButton(true);
  if (code == kKeyEscape) PressButton(false);
}

}  // namespace vantrel::platform::headless
