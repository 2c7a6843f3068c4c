// vantrel-demo: the grid controls in a real window. The day schedule and the
// room schedule of the sample, with a File menu to open and save schedule files.
//
//   vantrel-demo [--room] [--screenshot FILE]
//
// --room brings the room schedule to the front; --screenshot writes the window
// to FILE (PNG) once it has been shown and painted, and quits.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

#include "demo/control_settings_file.h"
#include "demo/demo_window.h"
#include "vantrel/qt/qt_services.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;
// Time for the window system to map and paint the window before it is grabbed.
constexpr int kScreenshotDelayMilliseconds = 500;

struct DemoOptions {
  bool room = false;
  std::string screenshot;
};

bool ParseOptions(int argc, char** argv, DemoOptions& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--room") == 0) {
      options.room = true;
    } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
      options.screenshot = argv[++i];
    } else {
      std::fprintf(stderr, "usage: vantrel-demo [--room] [--screenshot FILE]\n");
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  DemoOptions options;
  if (!ParseOptions(argc, argv, options)) return kExitUsage;

  vantrel::qt::InstallQtServices();
  QApplication::setApplicationName("vantrel-demo");
  vantrel::demo::DemoWindow window(std::make_unique<vantrel::demo::QtDemoPrompts>(),
                                   vantrel::demo::UserSettingsFolder());
  window.ShowTab(options.room ? 1 : 0);
  window.show();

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
