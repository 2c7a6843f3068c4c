#pragma once
// Timers on QTimer, ticking from the Qt event loop on the user-interface thread.

#include <QTimer>

#include "vantrel/platform/timer.h"

namespace vantrel::qt {

class QtTimer : public platform::Timer {
 public:
  QtTimer();

  int32_t Interval() const override { return interval_; }
  void SetInterval(int32_t milliseconds) override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;

  // Whether the QTimer is counting toward a tick.
  bool Running() const { return timer_.isActive(); }

 private:
  // An interval of 0 never ticks (a QTimer would tick at every idle moment).
  void Restart();

  QTimer timer_;
  int32_t interval_ = 0;
  bool enabled_ = false;
};

}  // namespace vantrel::qt
