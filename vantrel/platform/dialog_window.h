#pragma once
// A top-level window that the library shows modally (through the dialog
// runner). Its geometry is its outer top-left corner on the screen and its
// client size, all in twips; children are placed in the client area.

#include <string>

#include "vantrel/platform/widget.h"

namespace vantrel::platform {

enum class DialogStyle {
  // Fixed size, small caption, no minimise and maximise buttons, not in the task bar.
  FixedToolWindow,
  // Fixed size with an ordinary caption, no minimise and maximise buttons.
  FixedDialog,
};

class DialogWindow : public Container {
 public:
  virtual DialogStyle Style() const = 0;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;

  virtual void CenterOnScreen() = 0;

  // With key preview the window's own KeyDown is raised before the focused
  // widget's (and may swallow the key).
  virtual bool KeyPreview() const = 0;
  virtual void SetKeyPreview(bool preview) = 0;

  // True from the start of a modal showing until the window closes.
  virtual bool IsOpen() const = 0;
  // Hides the window and ends its modal showing. Closing by the window's close
  // box ends the same way.
  virtual void Close() = 0;

  // The window became the active one (once per showing).
  Event<> Activated;
  // The window closed, by whatever route.
  Event<> Closed;
};

}  // namespace vantrel::platform
