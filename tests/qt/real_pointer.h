#pragma once
// The X server's own pointer, driven with xdotool as a user drives it, for the
// real-window tests. Without an X display or xdotool there is no real pointer
// and those tests skip.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <functional>

#include "qt_test_application.h"

namespace vantrel::testing {

// How long the window system and the tool tip's hover delay may take.
inline constexpr int kRealPointerWaitMilliseconds = 5000;

inline bool HaveXServerAndXdotool() {
  return QGuiApplication::platformName() == QStringLiteral("xcb") &&
         !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// A screen point as the two arguments xdotool takes for it.
inline QStringList XdotoolPoint(const QPoint& screen) {
  return {QString::number(screen.x()), QString::number(screen.y())};
}

// Moves the real pointer to a screen point and waits until the server has moved it.
inline bool MovePointerTo(const QPoint& screen) {
  return QProcess::execute(QStringLiteral("xdotool"),
                           QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync")} + XdotoolPoint(screen)) == 0;
}

// Lets Qt work until the condition holds or the wait is over.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = kRealPointerWaitMilliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    ProcessEvents();
    if (condition()) return true;
  }
  return condition();
}

}  // namespace vantrel::testing
