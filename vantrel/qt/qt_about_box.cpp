/*
 * Shows the library's about window, deferring the request to the event loop while a
 * NoModalLoopScope is active so that no modal loop starts inside a Qt event.
 */
#include "vantrel/qt/qt_about_box.h"

#include <QTimer>

#include "vantrel/platform/system/system_info_tool.h"
#include "vantrel/qt/no_modal_loop_scope.h"

namespace vantrel::qt {

void QtAboutBox::ShowAbout(const grid::AboutRequest& request) {
  if (!NoModalLoopScope::Active()) {
    mWindow->ShowAbout(request);
    return;
  }
  // The lambda holds its own copies of the window pointer and the request, so both outlive this
  // call.
  QTimer::singleShot(0, [window = mWindow, request] {
    try {
      window->ShowAbout(request);
    } catch (...) {
      // As when shown at once: a splash that cannot show is left out.
    }
  });
}

std::shared_ptr<dialogs::AboutBoxOpener> InstallQtAboutBox() {
  dialogs::SystemInfoCommand systemInfo;
  if (const std::optional<std::string> tool = platform::FindSystemInfoTool()) systemInfo.program = *tool;
  auto window = std::make_shared<dialogs::AboutBoxOpener>(std::move(systemInfo));
  grid::InstallAboutWindow(std::make_shared<QtAboutBox>(window));
  return window;
}

}  // namespace vantrel::qt
