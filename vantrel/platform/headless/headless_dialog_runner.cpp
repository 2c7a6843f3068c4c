/*
 * Shows a headless dialog modally: it logs the caption, opens the window, lets the next queued
 * handler act, and then closes by the close box whatever is still open.
 */
#include "vantrel/platform/headless/headless_dialog_runner.h"

#include <stdexcept>

#include "vantrel/platform/headless/headless_dialog_window.h"

namespace vantrel::platform::headless {

void HeadlessDialogRunner::RunModal(DialogWindow& dialog) {
  auto* window = dynamic_cast<HeadlessDialogWindow*>(&dialog);
  // Only the headless window has Open and UserCloseBox to drive.
  if (!window) throw std::logic_error("the headless dialog runner shows headless dialog windows only");
  shown_.push_back(window->Caption());
  window->Open();
  // A window already closed by its Activated handler takes no handler, which is left for the next
  // dialog.
  if (!handlers_.empty() && window->IsOpen()) {
    Handler handler = std::move(handlers_.front());
    handlers_.pop_front();
    handler(*window);
  }
  if (window->IsOpen()) window->UserCloseBox();
}

void HeadlessDialogRunner::ProcessPendingEvents() {
  ++pendingCalls_;
  if (pendingHook_) pendingHook_();
}

}  // namespace vantrel::platform::headless
