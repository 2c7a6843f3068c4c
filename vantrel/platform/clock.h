#pragma once
// The current date and time, injectable so that tests control it.

#include "vantrel/core/serial_date.h"

namespace vantrel::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Local date and time as a serial date-time, to whole seconds at least.
  virtual Date Now() const = 0;
};

}  // namespace vantrel::platform
