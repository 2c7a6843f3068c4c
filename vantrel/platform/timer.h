#pragma once
// Interval timers, delivered on the user-interface thread between other notifications.

#include <cstdint>

#include "vantrel/core/event.h"

namespace vantrel::platform {

class Timer {
 public:
  virtual ~Timer() = default;

  // Milliseconds between ticks; 0 means the timer never ticks. Negative raises
  // 380. Changing the interval of a running timer starts its period afresh.
  virtual int32_t Interval() const = 0;
  virtual void SetInterval(int32_t milliseconds) = 0;

  // Enabling starts the period; enabling a timer that already runs does not
  // restart it. New timers are disabled.
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;

  Event<> Tick;
};

}  // namespace vantrel::platform
