#pragma once
// A headless dialog window: a container with a caption, its modal state and
// the keys and close box a user works it with.

#include "vantrel/platform/dialog_window.h"
#include "vantrel/platform/headless/headless_widget.h"

namespace vantrel::platform::headless {

inline constexpr int16_t kKeyEnter = 13;
inline constexpr int16_t kKeyEscape = 27;

class HeadlessDialogWindow : public HeadlessWidget<DialogWindow> {
 public:
  HeadlessDialogWindow(std::shared_ptr<HeadlessDesktop> desktop, std::string name, DialogStyle style);

  DialogStyle Style() const override { return style_; }
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void CenterOnScreen() override;
  bool KeyPreview() const override { return keyPreview_; }
  void SetKeyPreview(bool preview) override { keyPreview_ = preview; }
  bool IsOpen() const override { return open_; }
  void Close() override;

  // Called by the headless dialog runner when the window is shown modally.
  void Open();

  // The user presses a key in the window: the window sees it first when it
  // previews keys, then the focused widget inside it; Enter then presses the
  // default button and Esc the cancel button (a button that cannot be reached
  // is not pressed). A handler that sets the key code to 0 stops it.
  void UserPressKey(int16_t keyCode, int16_t shift = 0);
  // The user clicks the window's close box.
  void UserCloseBox() { Close(); }

 private:
  HeadlessNode* FocusedInside() const;
  bool PressButton(bool isDefault);

  DialogStyle style_;
  std::string caption_;
  bool keyPreview_ = false;
  bool open_ = false;
};

}  // namespace vantrel::platform::headless
