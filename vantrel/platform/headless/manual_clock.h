#pragma once
// The headless clock: time stands still until a test advances it. Advancing
// fires the headless timers that fall due on the way, in the order of their
// due times (timers due at the same moment in the order they were scheduled),
// each tick at its own moment of the clock.

#include <cstdint>
#include <vector>

#include "vantrel/platform/clock.h"

namespace vantrel::platform::headless {

class HeadlessTimer;

// 1 January 2000, 00:00:00: a fixed start so that runs repeat exactly.
inline constexpr Date kManualClockStart = 36526.0;

class ManualClock : public Clock {
 public:
  ManualClock() = default;
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  Date Now() const override;
  // Sets the calendar time; timers are not affected (they count elapsed time).
  void SetNow(Date now);

  // Moves the time forward, firing every timer tick due up to and including
  // the new time. A negative amount is a test error (std::invalid_argument).
  void AdvanceMilliseconds(int64_t milliseconds);
  int64_t ElapsedMilliseconds() const { return elapsed_; }

 private:
  friend class HeadlessTimer;
  void Register(HeadlessTimer* timer);
  void Unregister(HeadlessTimer* timer);
  // Gives a starting timer its place in the order of equal due times.
  uint64_t NextSequence() { return ++sequence_; }
  HeadlessTimer* NextDue(int64_t until) const;

  Date start_ = kManualClockStart;
  int64_t elapsed_ = 0;
  uint64_t sequence_ = 0;
  std::vector<HeadlessTimer*> timers_;
};

}  // namespace vantrel::platform::headless
