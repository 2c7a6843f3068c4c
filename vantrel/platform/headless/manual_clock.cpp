/*
 * Keeps calendar time as a fixed start date plus the milliseconds elapsed, and runs the registered
 * timers. AdvanceMilliseconds keeps asking NextDue for the earliest scheduled timer at or before
 * the target. It sets elapsed time to that timer's due time, fires it, and finally settles at the
 * target.
 */
#include "vantrel/platform/headless/manual_clock.h"

#include <algorithm>
#include <stdexcept>

#include "vantrel/platform/headless/headless_timer.h"

namespace vantrel::platform::headless {

namespace {
constexpr double kMillisecondsPerDay = 86'400'000.0;
}

// A day is 86,400,000 ms, so 43,200,000 elapsed ms add 0.5 to the start date.
Date ManualClock::Now() const { return start_ + static_cast<double>(elapsed_) / kMillisecondsPerDay; }

// Solves Now() for the start date, so Now() returns the given date while the elapsed count that
// timers measure against stays unchanged.
void ManualClock::SetNow(Date now) { start_ = now - static_cast<double>(elapsed_) / kMillisecondsPerDay; }

void ManualClock::Register(HeadlessTimer* timer) { timers_.push_back(timer); }

void ManualClock::Unregister(HeadlessTimer* timer) { std::erase(timers_, timer); }

HeadlessTimer* ManualClock::NextDue(int64_t until) const {
  HeadlessTimer* next = nullptr;
  for (HeadlessTimer* timer : timers_) {
    // Skips stopped timers and timers due after the limit. Among equal due times, the lower
    // sequence number wins.
    if (!timer->Scheduled() || timer->dueAt_ > until) continue;
    if (!next || timer->dueAt_ < next->dueAt_ ||
        (timer->dueAt_ == next->dueAt_ && timer->sequence_ < next->sequence_)) {
      next = timer;
    }
  }
  return next;
}

void ManualClock::AdvanceMilliseconds(int64_t milliseconds) {
  if (milliseconds < 0) throw std::invalid_argument("the manual clock only moves forward");
  const int64_t target = elapsed_ + milliseconds;
  // Looked up afresh for every tick: a handler may start, stop or destroy timers.
  while (HeadlessTimer* timer = NextDue(target)) {
    // std::max keeps elapsed time from going backwards when a timer's due time already lies behind
    // it.
    elapsed_ = std::max(elapsed_, timer->dueAt_);
    timer->Fire();
  }
  // A handler may itself have advanced the clock past the target.
  elapsed_ = std::max(elapsed_, target);
}

}  // namespace vantrel::platform::headless
