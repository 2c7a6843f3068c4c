#pragma once
// The modal boxes of the library as Qt's own: QMessageBox for questions and
// warnings, QInputDialog for the input box, QColorDialog for the colour
// chooser. Each opens over the application's active window.
//
// A message box asked for inside a paint, resize or show event of the grid
// widgets (NoModalLoopScope) is not shown there. A report (OK alone) waits
// until control is back in the event loop and is shown then, after any that
// waited before it. A question is never answered for the user: the operation
// that asks is declined (Cancel, or No where there is no Cancel) and the
// question is not shown, so nothing happens that the user did not agree to.
// The library's own questions come from input and commands, not from those events.

#include <QObject>
#include <deque>

#include "vantrel/platform/color_chooser.h"
#include "vantrel/platform/input_box.h"
#include "vantrel/platform/message_box.h"

namespace vantrel::qt {

class QtMessageBoxes : public platform::MessageBoxService {
 public:
  platform::MsgResult Show(const platform::MessageBoxRequest& request) override;

 private:
  void PostShowWaiting();
  void ShowWaiting();

  std::deque<platform::MessageBoxRequest> waiting_;
  bool showWaitingPosted_ = false;
  bool showingWaiting_ = false;
  // The receiver of the posted call: it goes with the service, and so does the call.
  QObject postTarget_;
};

class QtInputBoxes : public platform::InputBoxService {
 public:
  std::optional<std::string> Show(const platform::InputBoxRequest& request) override;
};

class QtColorChooser : public platform::ColorChooserService {
 public:
  std::optional<Color> Choose(const platform::ColorChooserRequest& request) override;
};

}  // namespace vantrel::qt
