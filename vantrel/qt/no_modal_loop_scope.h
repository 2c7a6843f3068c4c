#pragma once
// Marks a paint, resize or show event of the grid widgets while it is being
// handled. Qt must not run a modal loop (a message box, a dialog) from inside
// such an event: the nested loop delivers more resizes and paints to widgets
// that are still in the middle of theirs, and Qt's layouts and style
// animations do not survive that. The Qt boxes ask Active() and hold their
// requests back until the event has returned.
//
// Widgets live on the one GUI thread, so one count serves the whole backend.

namespace vantrel::qt {

class NoModalLoopScope {
 public:
  NoModalLoopScope();
  ~NoModalLoopScope();
  NoModalLoopScope(const NoModalLoopScope&) = delete;
  NoModalLoopScope& operator=(const NoModalLoopScope&) = delete;

  // True while any such event is on the stack.
  static bool Active();
};

}  // namespace vantrel::qt
