#include "vantrel/platform/headless/headless_timer.h"

#include "vantrel/core/error.h"

namespace vantrel::platform::headless {

HeadlessTimer::HeadlessTimer(std::shared_ptr<ManualClock> clock) : clock_(std::move(clock)) {
  clock_->Register(this);
}

HeadlessTimer::~HeadlessTimer() { clock_->Unregister(this); }

void HeadlessTimer::Schedule() {
  dueAt_ = clock_->ElapsedMilliseconds() + interval_;
  sequence_ = clock_->NextSequence();
}

void HeadlessTimer::SetInterval(int32_t milliseconds) {
  if (milliseconds < 0) throw Error(errnum::kInvalidPropertyValue);
  interval_ = milliseconds;
  if (enabled_) Schedule();
}

void HeadlessTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_) Schedule();
}

void HeadlessTimer::Fire() {
  // The next period starts now, before the handler runs, so a handler that
  // stops or restarts the timer has the last word.
  Schedule();
  Tick.Raise();
}

}  // namespace vantrel::platform::headless
