#pragma once
// What the Qt tests share: the one QApplication of the test program, and
// waiting for the window system. Without a display the tests run on Qt's
// offscreen platform, which renders the same widgets into memory.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>

namespace vantrel::testing {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests need no desktop bus, and Qt's bus thread keeps a read buffer
    // past the end of the program that the leak checker would report.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    application_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[9] = "qt_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

// Lets Qt deliver what is waiting: paints, posted events, zero timers.
inline void ProcessEvents() {
  for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// How long a window may take to be mapped by the window system.
inline constexpr int kExposeTimeoutMilliseconds = 5000;

// Shows the window, makes it the active one, and waits until it is on screen.
inline bool ShowAndWait(QWidget& window) {
  window.show();
  window.activateWindow();
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < kExposeTimeoutMilliseconds) {
    ProcessEvents();
    if (window.windowHandle() && window.windowHandle()->isExposed()) {
      QApplication::setActiveWindow(&window);
      ProcessEvents();
      return true;
    }
  }
  return false;
}

}  // namespace vantrel::testing
