#pragma once
// A timer that ticks on the headless manual clock.

#include <memory>

#include "vantrel/platform/headless/manual_clock.h"
#include "vantrel/platform/timer.h"

namespace vantrel::platform::headless {

class HeadlessTimer : public Timer {
 public:
  explicit HeadlessTimer(std::shared_ptr<ManualClock> clock);
  ~HeadlessTimer() override;
  HeadlessTimer(const HeadlessTimer&) = delete;
  HeadlessTimer& operator=(const HeadlessTimer&) = delete;

  int32_t Interval() const override { return interval_; }
  void SetInterval(int32_t milliseconds) override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;

  // Whether the timer is waiting for a tick, and when that tick falls due.
  bool Scheduled() const { return enabled_ && interval_ > 0; }
  int64_t DueAt() const { return dueAt_; }

 private:
  friend class ManualClock;
  void Schedule();
  // Called by the clock when the tick falls due.
  void Fire();

  std::shared_ptr<ManualClock> clock_;
  int32_t interval_ = 0;
  bool enabled_ = false;
  int64_t dueAt_ = 0;
  uint64_t sequence_ = 0;
};

}  // namespace vantrel::platform::headless
