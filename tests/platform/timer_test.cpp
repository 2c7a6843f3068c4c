/*
 * Checks headless timers driven by the manual service clock. Each tick handler records the timer's
 * name and the clock's elapsed milliseconds, so every expected list shows both the order and the
 * moment of each tick. One clock advance fires every tick that falls due within it, in due order,
 * including ticks of a timer that another timer's handler enabled. Timers start stopped, an
 * interval of zero never ticks and a negative one is refused. Enabling a running timer keeps its
 * period, while setting its interval restarts it. The last tests check the manual clock's link to
 * the services and the system clock's whole seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "vantrel/core/error.h"
#include "vantrel/platform/clock.h"
#include "vantrel/platform/services.h"
#include "vantrel/platform/system/system_clock.h"

namespace vantrel::platform {
namespace {

class TimerTest : public ::testing::Test {
 protected:
  // The name is captured by value because the handler runs long after MakeTimer returns. The
  // connection is kept in connections_ for the rest of the test.
  std::unique_ptr<Timer> MakeTimer(const std::string& name, int32_t interval) {
    auto timer = platform_.Widgets().CreateTimer();
    timer->SetInterval(interval);
    connections_.push_back(timer->Tick.Connect([this, name] {
      ticks_.push_back(name + "@" + std::to_string(platform_.Clock().ElapsedMilliseconds()));
    }));
    return timer;
  }

  testing::ScopedHeadlessPlatform platform_;
  std::vector<std::string> ticks_;
  std::vector<Connection> connections_;
};

TEST_F(TimerTest, NewTimerIsStoppedAndNeverTicks) {
  auto timer = MakeTimer("t", 100);
  EXPECT_FALSE(timer->Enabled());
  platform_.Clock().AdvanceMilliseconds(1000);
  EXPECT_TRUE(ticks_.empty());
}

TEST_F(TimerTest, TimersFireInDueOrderEachAtItsOwnMoment) {
  auto fast = MakeTimer("fast", 200);
  auto slow = MakeTimer("slow", 500);
  fast->SetEnabled(true);
  slow->SetEnabled(true);
  platform_.Clock().AdvanceMilliseconds(1000);
  // At 1000 both are due; the slow one was scheduled for it first.
  EXPECT_EQ(ticks_, (std::vector<std::string>{"fast@200", "fast@400", "slow@500", "fast@600", "fast@800",
                                              "slow@1000", "fast@1000"}));
}

TEST_F(TimerTest, AdvancingInSmallStepsGivesTheSameTicks) {
  auto timer = MakeTimer("t", 300);
  timer->SetEnabled(true);
  // Ten steps of 100 reach 1000 and give ticks at 300, 600 and 900, the same ticks one advance of
  // 1000 would give.
  for (int i = 0; i < 10; ++i) platform_.Clock().AdvanceMilliseconds(100);
  EXPECT_EQ(ticks_, (std::vector<std::string>{"t@300", "t@600", "t@900"}));
}

TEST_F(TimerTest, EnablingARunningTimerDoesNotRestartItsPeriod) {
  auto timer = MakeTimer("t", 200);
  timer->SetEnabled(true);
  platform_.Clock().AdvanceMilliseconds(150);
  // At 150 the timer is already running, so this call leaves its next tick at 200.
  timer->SetEnabled(true);
  platform_.Clock().AdvanceMilliseconds(50);
  EXPECT_EQ(ticks_, (std::vector<std::string>{"t@200"}));
}

TEST_F(TimerTest, ChangingTheIntervalOfARunningTimerRestartsIt) {
  auto timer = MakeTimer("t", 200);
  timer->SetEnabled(true);
  platform_.Clock().AdvanceMilliseconds(150);
  // Setting even the same interval restarts the period from 150, so the next tick comes at 150 +
  // 200 = 350 and none at 200.
  timer->SetInterval(200);
  platform_.Clock().AdvanceMilliseconds(250);
  EXPECT_EQ(ticks_, (std::vector<std::string>{"t@350"}));
}

TEST_F(TimerTest, HandlerThatStopsItsTimerGetsOneTick) {
  auto timer = MakeTimer("t", 1000);
  // Disabling the timer inside its own Tick handler stops all of the remaining ticks, so only the
  // tick at 1000 is recorded.
  auto stop = timer->Tick.Connect([&] { timer->SetEnabled(false); });
  timer->SetEnabled(true);
  platform_.Clock().AdvanceMilliseconds(5000);
  EXPECT_EQ(ticks_, (std::vector<std::string>{"t@1000"}));
}

TEST_F(TimerTest, TimerStartedByAnotherTicksWithinTheSameAdvance) {
  auto hold = MakeTimer("hold", 200);
  auto hide = MakeTimer("hide", 1000);
  auto start = hold->Tick.Connect([&] {
    hold->SetEnabled(false);
    hide->SetEnabled(true);
  });
  hold->SetEnabled(true);
  // hold ticks at 200 and starts hide, whose period begins then, so hide fires at 1200 within this
  // same advance of 1500. hold, now stopped, never ticks again.
  platform_.Clock().AdvanceMilliseconds(1500);
  EXPECT_EQ(ticks_, (std::vector<std::string>{"hold@200", "hide@1200"}));
}

TEST_F(TimerTest, DestroyedTimerLeavesTheClock) {
  auto keep = MakeTimer("keep", 100);
  auto drop = MakeTimer("drop", 100);
  keep->SetEnabled(true);
  drop->SetEnabled(true);
  // Destroying an enabled timer must take it off the clock, so only keep ticks at 100.
  drop.reset();
  platform_.Clock().AdvanceMilliseconds(100);
  EXPECT_EQ(ticks_, (std::vector<std::string>{"keep@100"}));
}

TEST_F(TimerTest, IntervalZeroNeverTicksAndNegativeIsRefused) {
  auto timer = MakeTimer("t", 0);
  timer->SetEnabled(true);
  platform_.Clock().AdvanceMilliseconds(10000);
  EXPECT_TRUE(ticks_.empty());
  try {
    timer->SetInterval(-1);
    FAIL() << "a negative interval was accepted";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), errnum::kInvalidPropertyValue);
  }
  // The refused value must leave the interval at 0.
  EXPECT_EQ(timer->Interval(), 0);
}

TEST_F(TimerTest, ClockIsTheServiceClockAndFollowsTheAdvance) {
  Clock& clock = *Current().clock;
  EXPECT_EQ(&clock, &platform_.Clock());
  // The clock is set to 23:59:58, and adding 3 seconds gives 00:00:01 of the next day, so the day
  // and every time part roll over together.
  platform_.Clock().SetNow(DateSerial(2001, 2, 3) + TimeSerial(23, 59, 58));
  platform_.Clock().AdvanceMilliseconds(3000);
  const DateParts parts = PartsOf(clock.Now());
  EXPECT_EQ(parts.year, 2001);
  EXPECT_EQ(parts.month, 2);
  EXPECT_EQ(parts.day, 4);
  EXPECT_EQ(parts.hour, 0);
  EXPECT_EQ(parts.minute, 0);
  EXPECT_EQ(parts.second, 1);
}

TEST_F(TimerTest, ManualClockStartsAtAFixedMomentAndOnlyMovesForward) {
  EXPECT_EQ(platform_.Clock().Now(), DateSerial(2000, 1, 1));
  // Going back in time is refused with std::invalid_argument.
  EXPECT_THROW(platform_.Clock().AdvanceMilliseconds(-1), std::invalid_argument);
}

TEST(SystemClockTest, NowIsTodayInWholeSeconds) {
  const Date now = SystemClock().Now();
  const DateParts parts = PartsOf(now);
  // The lower bound on the year only confirms that the real calendar is read and not a fixed
  // start.
  EXPECT_GE(parts.year, 2024);
  // Whole seconds: no fraction of a second is left over.
  EXPECT_NEAR((now - DateOnly(now)) * kSecondsPerDay, parts.hour * 3600 + parts.minute * 60 + parts.second, 1e-3);
}

}  // namespace
}  // namespace vantrel::platform
