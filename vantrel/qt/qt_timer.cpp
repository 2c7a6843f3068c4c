/*
 * Drives a QTimer from the enabled flag and the interval, raising Tick on each timeout. Restart
 * starts or stops the QTimer to match both values.
 */
#include "vantrel/qt/qt_timer.h"

#include "vantrel/core/error.h"

namespace vantrel::qt {

QtTimer::QtTimer() {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick.Raise(); });
}

void QtTimer::SetInterval(int32_t milliseconds) {
  if (milliseconds < 0) throw Error(errnum::kInvalidPropertyValue);
  interval_ = milliseconds;
  // A new interval starts the period afresh.
  if (enabled_) Restart();
}

void QtTimer::SetEnabled(bool enabled) {
  // Enabling again when already enabled does nothing, so a running period is not restarted.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void QtTimer::Restart() {
  if (enabled_ && interval_ > 0) {
    timer_.start(interval_);
  } else {
    timer_.stop();
  }
}

}  // namespace vantrel::qt
