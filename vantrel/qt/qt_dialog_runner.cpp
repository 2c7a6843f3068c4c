/*
 * Runs library dialogs modally through QtDialogWindow::ExecModal and processes pending events with
 * QCoreApplication::processEvents.
 */
#include "vantrel/qt/qt_dialog_runner.h"

#include <QCoreApplication>
#include <stdexcept>

#include "vantrel/qt/qt_dialog_window.h"

namespace vantrel::qt {

void QtDialogRunner::RunModal(platform::DialogWindow& dialog) {
  auto* window = dynamic_cast<QtDialogWindow*>(&dialog);
  // Any other window type raises std::logic_error.
  if (!window) throw std::logic_error("the Qt dialog runner shows Qt dialog windows only");
  window->ExecModal();
}

void QtDialogRunner::ProcessPendingEvents() { QCoreApplication::processEvents(); }

}  // namespace vantrel::qt
