#pragma once
// The computer's own clock, in local time, for programs that run for real
// (the command-line tools and the Qt front end).

#include "vantrel/platform/clock.h"

namespace vantrel::platform {

class SystemClock : public Clock {
 public:
  // Whole seconds, as the platform's clock reports them.
  Date Now() const override;
};

}  // namespace vantrel::platform
