#pragma once
// Modal showing of the library's windows with QDialog::exec, and processing
// of pending events through the Qt event loop.

#include "vantrel/platform/dialog_runner.h"

namespace vantrel::qt {

class QtDialogRunner : public platform::DialogRunner {
 public:
  void RunModal(platform::DialogWindow& dialog) override;
  void ProcessPendingEvents() override;
};

}  // namespace vantrel::qt
