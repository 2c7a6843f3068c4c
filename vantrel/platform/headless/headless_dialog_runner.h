#pragma once
// Modal dialogs without a screen. While a dialog is open, the next handler a
// test queued plays the user: it types, clicks and finally closes the window.
// A dialog still open when its handler returns is closed by its close box,
// and with no handler queued the user closes it that way at once. Dialogs
// opened from inside a handler take the next handlers in the queue.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "vantrel/platform/dialog_runner.h"

namespace vantrel::platform::headless {

class HeadlessDialogWindow;

class HeadlessDialogRunner : public DialogRunner {
 public:
  using Handler = std::function<void(HeadlessDialogWindow&)>;

  void RunModal(DialogWindow& dialog) override;
  void ProcessPendingEvents() override;

  void QueueHandler(Handler handler) { handlers_.push_back(std::move(handler)); }
  size_t PendingHandlers() const { return handlers_.size(); }
  // The captions of the dialogs shown, in order.
  const std::vector<std::string>& Shown() const { return shown_; }
  void ClearLog() { shown_.clear(); }

  // What "processing pending events" does: by default nothing (there are no
  // events waiting); a test may advance its manual clock here, for example.
  void SetPendingEventsHook(std::function<void()> hook) { pendingHook_ = std::move(hook); }
  int PendingEventCalls() const { return pendingCalls_; }

 private:
  std::deque<Handler> handlers_;
  std::vector<std::string> shown_;
  std::function<void()> pendingHook_;
  int pendingCalls_ = 0;
};

}  // namespace vantrel::platform::headless
