#pragma once
// The about box on the Qt front end: the library's window, starting the
// system-information tool found on this desktop. A splash asked for while Qt
// is inside a show, paint or resize event opens once that event has returned,
// since a modal loop must not run inside one.

#include <memory>

#include "vantrel/dialogs/about_box.h"
#include "vantrel/grid/about_window.h"

namespace vantrel::qt {

class QtAboutBox : public grid::AboutWindowOpener {
 public:
  explicit QtAboutBox(std::shared_ptr<dialogs::AboutBoxOpener> window) : mWindow(std::move(window)) {}
  void ShowAbout(const grid::AboutRequest& request) override;
  const std::shared_ptr<dialogs::AboutBoxOpener>& Window() const { return mWindow; }

 private:
  std::shared_ptr<dialogs::AboutBoxOpener> mWindow;
};

// Installs the about box for every control of the process; the application
// calls it after InstallQtServices. Returns the library's window, whose
// system-information command the application may change.
std::shared_ptr<dialogs::AboutBoxOpener> InstallQtAboutBox();

}  // namespace vantrel::qt
