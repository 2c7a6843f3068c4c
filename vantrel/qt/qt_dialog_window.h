#pragma once
// The library's modal windows as QDialogs. The window keeps the platform's
// rules rather than QDialog's: Enter presses the default button and Esc the
// cancel button (their handlers decide whether the window closes; Esc never
// closes it by itself), the close box ends the showing through Close, and with
// key preview the window sees each key before the focused widget does.

#include <QDialog>
#include <functional>
#include <memory>

#include "vantrel/platform/dialog_window.h"
#include "vantrel/qt/qt_widget.h"

namespace vantrel::qt {

// The QDialog side: reports what the platform window needs to hear.
class DialogWidget : public QDialog {
 public:
  explicit DialogWidget(Qt::WindowFlags flags);

  std::function<void()> onShown;
  std::function<void()> onCloseBox;
  // Enter or Esc reached the window (no focused widget took it).
  std::function<void(bool isEnter)> onDefaultKey;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class QtDialogWindow : public QtWidget<platform::DialogWindow> {
 public:
  QtDialogWindow(std::string name, platform::DialogStyle style);
  ~QtDialogWindow() override;

  platform::DialogStyle Style() const override { return style_; }
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  void CenterOnScreen() override;
  bool KeyPreview() const override { return keyPreview_; }
  void SetKeyPreview(bool preview) override { keyPreview_ = preview; }
  bool IsOpen() const override { return open_; }
  void Close() override;

  // Shows the window modally and returns when it has closed (the dialog runner's work).
  void ExecModal();

  DialogWidget* Dialog() const { return static_cast<DialogWidget*>(Handle()); }

 protected:
  // The outer top-left corner on the screen and the size of the client area.
  QRect PixelGeometry() const override;
  void ApplyPixelGeometry(const QRect& pixels) override;

 private:
  class KeyPreviewFilter;
  // Presses the default or the cancel button, when there is one the user can reach.
  void PressButton(bool isDefault);

  platform::DialogStyle style_;
  bool keyPreview_ = false;
  bool open_ = false;
  bool activatedThisShowing_ = false;
  std::unique_ptr<KeyPreviewFilter> previewFilter_;
};

}  // namespace vantrel::qt
