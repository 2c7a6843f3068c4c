#pragma once
// Modal showing of dialog windows, and the processing of pending window events
// that some routines ask for while they run.

namespace vantrel::platform {

class DialogWindow;

class DialogRunner {
 public:
  virtual ~DialogRunner() = default;
  // Shows the window modally and returns when it has closed. The host's event
  // processing goes on meanwhile; the rest of the application gets no input.
  virtual void RunModal(DialogWindow& dialog) = 0;
  // Lets the window system deliver the events that are waiting, then returns.
  virtual void ProcessPendingEvents() = 0;
};

}  // namespace vantrel::platform
