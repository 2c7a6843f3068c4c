// The Qt adapters' own rules, checked on real Qt widgets that are never shown:
// the 16-bit scroll bar over a QScrollBar, timers, and the key codes.

#include <gtest/gtest.h>

#include <QPointer>
#include <QScrollBar>
#include <type_traits>
#include <vector>

#include "qt_test_application.h"
#include "vantrel/core/error.h"
#include "vantrel/qt/input_codes.h"
#include "vantrel/qt/qt_scroll_bar.h"
#include "vantrel/qt/qt_screen.h"
#include "vantrel/qt/qt_timer.h"
#include "support/error_expectations.h"

namespace vantrel::qt {
namespace {

using vantrel::testing::ErrorNumberOf;

// The error number the adapters raise for a property value out of range, read back through
// ErrorNumberOf.
constexpr int32_t kInvalidPropertyValue = 380;

// Counts the bar's notifications in the order they came.
struct BarLog {
  // Connects to both signals at once and records each as its name with the bar's value at the
  // moment it was raised.
  explicit BarLog(platform::ScrollBar& bar)
      : change(bar.Change.Connect([this, &bar] { events.push_back("Change " + std::to_string(bar.Value())); })),
        scroll(bar.Scroll.Connect([this, &bar] { events.push_back("Scroll " + std::to_string(bar.Value())); })) {}
  std::vector<std::string> events;
  Connection change;
  Connection scroll;
};

TEST(QtScrollBar, ValuesBeyondSixteenBitsAreRefusedAndChangeNothing) {
  QtScrollBar bar(nullptr, "VScroll", platform::Orientation::Vertical);
  bar.SetMax(100);
  bar.SetValue(40);
  // The log starts after the setup, so the setup's own notifications are not recorded.
  BarLog log(bar);

  // 32768 and -32769 lie just outside a signed 16-bit range, 101 is above the maximum of 100, and
  // a large change of 0 is refused.
  EXPECT_EQ(ErrorNumberOf([&] { bar.SetMax(32768); }), kInvalidPropertyValue);
  EXPECT_EQ(ErrorNumberOf([&] { bar.SetMin(-32769); }), kInvalidPropertyValue);
  EXPECT_EQ(ErrorNumberOf([&] { bar.SetValue(101); }), kInvalidPropertyValue);
  EXPECT_EQ(ErrorNumberOf([&] { bar.SetLargeChange(0); }), kInvalidPropertyValue);

  // Each refused call left both the adapter and its QScrollBar as they were, with no notification.
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_EQ(bar.Value(), 40);
  EXPECT_EQ(bar.Bar()->maximum(), 100);
  EXPECT_EQ(bar.Bar()->value(), 40);
  EXPECT_TRUE(log.events.empty());
}

TEST(QtScrollBar, LoweringTheMaximumBelowThePositionMovesItAndRaisesChangeOnce) {
  QtScrollBar bar(nullptr, "HScroll", platform::Orientation::Horizontal);
  bar.SetMax(50);
  bar.SetValue(30);
  BarLog log(bar);

  // The value of 30 is pulled down to the new maximum of 20, raising one Change and no Scroll.
  bar.SetMax(20);

  EXPECT_EQ(bar.Value(), 20);
  EXPECT_EQ(bar.Bar()->value(), 20);
  EXPECT_EQ(log.events, std::vector<std::string>{"Change 20"});
}

TEST(QtScrollBar, ABarWhoseMinimumIsTheLargerLimitRunsBackwards) {
  QtScrollBar bar(nullptr, "VScroll", platform::Orientation::Vertical);
  // With the minimum above the maximum, the QScrollBar gets the range 0 to 10 and the value
  // counted from the minimum: 10 minus 7 gives 3.
  bar.SetMin(10);
  bar.SetMax(0);
  bar.SetValue(7);
  // The QScrollBar counts from the minimum's end: 7 is three steps in.
  EXPECT_EQ(bar.Bar()->minimum(), 0);
  EXPECT_EQ(bar.Bar()->maximum(), 10);
  EXPECT_EQ(bar.Bar()->value(), 3);

  BarLog log(bar);
  // One step in Qt moves 3 to 4, which maps back to 10 minus 4, a value of 6.
  bar.Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar.Value(), 6);
  EXPECT_EQ(log.events, std::vector<std::string>{"Change 6"});
}

TEST(QtScrollBar, AThumbDragRaisesScrollAtEachStepAndChangeOnceOnRelease) {
  QtScrollBar bar(nullptr, "VScroll", platform::Orientation::Vertical);
  bar.SetMax(100);
  BarLog log(bar);
  QScrollBar& qbar = *bar.Bar();

  // Pressing the thumb and moving it raises Scroll at each position; Change waits for the release.
  qbar.setSliderDown(true);
  qbar.setSliderPosition(10);
  qbar.setSliderPosition(25);
  // While the thumb is held, the position follows it but the QScrollBar's value stays.
  EXPECT_EQ(bar.Value(), 25);
  EXPECT_EQ(qbar.value(), 0);
  qbar.setSliderDown(false);

  EXPECT_EQ(log.events, (std::vector<std::string>{"Scroll 10", "Scroll 25", "Change 25"}));
  EXPECT_EQ(qbar.value(), 25);
}

TEST(QtScrollBar, AThumbDragBackToItsStartRaisesNoChange) {
  QtScrollBar bar(nullptr, "VScroll", platform::Orientation::Vertical);
  bar.SetMax(100);
  bar.SetValue(5);
  BarLog log(bar);
  QScrollBar& qbar = *bar.Bar();

  qbar.setSliderDown(true);
  qbar.setSliderPosition(30);
  // The drag ends where it began, at 5, so the release raises no Change.
  qbar.setSliderPosition(5);
  qbar.setSliderDown(false);

  EXPECT_EQ(log.events, (std::vector<std::string>{"Scroll 30", "Scroll 5"}));
  EXPECT_EQ(bar.Value(), 5);
}

TEST(QtTimer, RunsOnlyWhileEnabledWithAnIntervalAboveZero) {
  QtTimer timer;
  timer.SetEnabled(true);
  // Running needs both enabled and an interval above 0.
  EXPECT_FALSE(timer.Running()) << "an interval of 0 never ticks";
  timer.SetInterval(200);
  EXPECT_TRUE(timer.Running());
  // A negative interval is refused and the interval of 200 is kept.
  EXPECT_EQ(ErrorNumberOf([&] { timer.SetInterval(-1); }), kInvalidPropertyValue);
  EXPECT_EQ(timer.Interval(), 200);
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Running());
}

TEST(QtTimer, TicksFromTheEventLoop) {
  QtTimer timer;
  int ticks = 0;
  Connection counting = timer.Tick.Connect([&] { ++ticks; });
  // Ticks come only from event processing, so events are pumped until one arrives or the expose
  // timeout runs out.
  timer.SetInterval(1);
  timer.SetEnabled(true);
  QElapsedTimer clock;
  clock.start();
  while (ticks == 0 && clock.elapsed() < testing::kExposeTimeoutMilliseconds) testing::ProcessEvents();
  EXPECT_GT(ticks, 0);
}

TEST(QtTipWindow, ShowsOnTopAtItsBoundsAndMeasuresLinesInItsFont) {
  QtTipWindow tip;
  const platform::ScreenSize one = tip.MeasureText("09:30");
  // Lines are split at "\r": the width is that of the widest line and the height the sum of the
  // lines, twice one line here.
  const platform::ScreenSize two = tip.MeasureText("09:30\rMonday 02-Mar-2026");
  EXPECT_GT(one.width, 0);
  EXPECT_GT(two.width, one.width) << "the widest line sets the width";
  EXPECT_EQ(two.height, 2 * one.height);

  tip.SetText("09:30");
  // Bounds with a 4-pixel margin around the measured text, read back as given.
  tip.SetBounds({300, 200, one.width + 4, one.height + 4});
  tip.ShowOnTop();
  EXPECT_TRUE(tip.Visible());
  EXPECT_EQ(tip.Bounds(), (platform::ScreenRect{300, 200, one.width + 4, one.height + 4}));
  EXPECT_TRUE(tip.Window()->windowFlags().testFlag(Qt::FramelessWindowHint));
  tip.Hide();
  EXPECT_FALSE(tip.Visible());
}

// The tip window owns its window: a copy would delete it twice.
static_assert(!std::is_copy_constructible_v<QtTipWindow> && !std::is_copy_assignable_v<QtTipWindow>);

TEST(QtTipWindow, ItsWindowGoesWithIt) {
  // A QPointer becomes null when its widget is deleted, so null after the scope shows the tip
  // deleted its window.
  QPointer<QWidget> window;
  {
    QtTipWindow tip;
    window = tip.Window();
    ASSERT_FALSE(window.isNull());
  }
  EXPECT_TRUE(window.isNull());
}

TEST(InputCodes, QtKeysMapToTheClassicKeyCodes) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int16_t code;
  };
  // Letters give their capital's code with or without Shift, Shift+! gives 49, the code of the 1
  // key, keypad digits and plus give 96 plus the digit and 107, both Return and keypad Enter give
  // 13, and Meta has no code, 0.
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, 65},         {Qt::Key_Z, Qt::ShiftModifier, 90},
      {Qt::Key_7, Qt::NoModifier, 55},         {Qt::Key_Exclam, Qt::ShiftModifier, 49},
      {Qt::Key_5, Qt::KeypadModifier, 101},    {Qt::Key_Plus, Qt::KeypadModifier, 107},
      {Qt::Key_F5, Qt::NoModifier, 116},       {Qt::Key_Return, Qt::NoModifier, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, 13}, {Qt::Key_Escape, Qt::NoModifier, 27},
      {Qt::Key_PageDown, Qt::NoModifier, 34},  {Qt::Key_Left, Qt::NoModifier, 37},
      {Qt::Key_Down, Qt::NoModifier, 40},      {Qt::Key_Delete, Qt::NoModifier, 46},
      {Qt::Key_Comma, Qt::NoModifier, 188},    {Qt::Key_Meta, Qt::NoModifier, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyCodeOf(c.key, c.modifiers), c.code) << "Qt key " << c.key;
  // Modifier and button flags map bit by bit, so combinations give the combined masks.
  EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier | Qt::AltModifier), kShiftMask | kAltMask);
  EXPECT_EQ(ButtonsOf(Qt::LeftButton | Qt::MiddleButton), kLeftButton | kMiddleButton);
}

}  // namespace
}  // namespace vantrel::qt
