// vantrel-demo: the grid controls in a real window. The day schedule and the
// room schedule of the sample, with a File menu to open and save schedule files.
//
//   vantrel-demo [--room] [--screenshot FILE] [--help] [SCHEDULE]
//
// SCHEDULE opens a schedule file in the tab of its kind; --room brings the room
// schedule to the front; --screenshot writes the window
// to FILE (PNG) once it has been shown and painted, and quits. The command line
// is read before Qt starts, so --help needs no display.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <string>
#include <variant>

#include "demo/control_settings_file.h"
#include "demo/demo_options.h"
#include "demo/demo_window.h"
#include "vantrel/qt/qt_about_box.h"
#include "vantrel/qt/qt_services.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;
// Time for the window system to map and paint the window before it is grabbed.
constexpr int kScreenshotDelayMilliseconds = 500;

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = vantrel::demo::ParseDemoOptions(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "vantrel-demo: %s\n%s", error->c_str(), vantrel::demo::DemoUsageText().c_str());
    return kExitUsage;
  }
  const vantrel::demo::DemoOptions& options = std::get<vantrel::demo::DemoOptions>(parsed);
  if (options.help) {
    std::fputs(vantrel::demo::DemoUsageText().c_str(), stdout);
    return 0;
  }

  QApplication application(argc, argv);

  vantrel::qt::InstallQtServices();
  vantrel::qt::InstallQtAboutBox();
  QApplication::setApplicationName("vantrel-demo");
  vantrel::demo::DemoWindow window(std::make_unique<vantrel::demo::QtDemoPrompts>(),
                                   vantrel::demo::UserSettingsFolder());
  window.ShowTab(options.room ? 1 : 0);
  window.show();
  // Opened once the window is up, so that a box about the file has the window to sit on.
  if (!options.file.empty()) {
    QTimer::singleShot(0, &window, [&] { window.OpenPath(QString::fromStdString(options.file)); });
  }

  if (!options.screenshot.empty()) {
    QTimer::singleShot(kScreenshotDelayMilliseconds, &window, [&] {
      int status = 0;
      const QString file = QString::fromStdString(options.screenshot);
      if (window.grab().save(file, "PNG")) {
        std::printf("%s: %dx%d window\n", options.screenshot.c_str(), window.width(), window.height());
      } else {
        std::fprintf(stderr, "vantrel-demo: cannot write %s\n", options.screenshot.c_str());
        status = kExitFailure;
      }
      application.exit(status);
    });
  }
  return application.exec();
}
