// The floating tip: a small borderless window on the desktop that shows where
// a dragged thumb (or a dragged item) would land. It stays while it is shown
// again and again, and Timer3 hides it at the first tick in a later second of
// the clock than its last showing.

#include <cmath>

#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/object_required.h"
#include "vantrel/platform/clock.h"
#include "vantrel/platform/locale.h"
#include "vantrel/platform/placement.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid {

namespace {
// The text's measure plus this margin all round makes the box; the window is
// this much wider again, so a box moved back from the screen's right edge
// may reach past it.
constexpr int32_t kTipTextMargin = 4;
constexpr int32_t kTipExtraWidth = 4;
constexpr double kMillisecondsPerSecond = 1000.0;

// The clock time in whole seconds since serial zero, as the tip's timing compares it.
int64_t WholeSecondsOf(Date value) {
  const int64_t milliseconds = std::llround(value * kSecondsPerDay * kMillisecondsPerSecond);
  return static_cast<int64_t>(std::floor(static_cast<double>(milliseconds) / kMillisecondsPerSecond));
}

std::string WithoutOuterSpaces(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

void GridEngine::ShowFloatingTip(const std::string& text, int32_t screenX, int32_t screenY) {
  // The tip is a convenience: whatever fails here leaves it as far as it got.
  try {
    mTipShownAt = static_cast<double>(WholeSecondsOf(mServices.clock->Now())) / kSecondsPerDay;
    platform::Screen& screen = *mServices.screen;
    if (!mToolTip) mToolTip = screen.CreateTipWindow();
    const std::string shown = WithoutOuterSpaces(text);
    const platform::ScreenSize measure = mToolTip->MeasureText(shown);
    const int32_t width = measure.width + kTipTextMargin;
    const int32_t height = measure.height + kTipTextMargin;
    // Kept on the screen: moved left and up from the right and bottom edges.
    const platform::ScreenSize bounds = screen.Size();
    const int32_t left = screenX + width > bounds.width ? bounds.width - width : screenX;
    const int32_t top = screenY + height > bounds.height ? bounds.height - height : screenY;
    mToolTip->SetBounds({left, top, width + kTipExtraWidth, height});
    mToolTip->SetText(shown);
    mToolTip->ShowOnTop();
    mTimer3->SetEnabled(true);
  } catch (...) {
  }
}

void GridEngine::HideFloatingTip() {
  if (mToolTip) mToolTip->Hide();
}

void GridEngine::OnTipCheck() {
  if (WholeSecondsOf(mServices.clock->Now()) == WholeSecondsOf(mTipShownAt)) return;
  HideFloatingTip();
  mTimer3->SetEnabled(false);
}

void GridEngine::OnThumbScroll(platform::ScrollBar& bar) {
  std::string text;
  try {
    text = ThumbTipText(bar);
  } catch (const Error&) {
    // A room grid scrolled past its last room has no name to show.
    return;
  }
  const platform::ScreenPoint origin = bar.ScreenOrigin();
  const platform::TwipsRect geometry = bar.Geometry();
  const int32_t width = geometry.width / platform::kTwipsPerPixel;
  const int32_t height = geometry.height / platform::kTwipsPerPixel;
  // Below the middle of the horizontal bar; right of the middle of the vertical one.
  if (bar.GetOrientation() == platform::Orientation::Horizontal)
    ShowFloatingTip(text, origin.x + width / 2, origin.y + height);
  else
    ShowFloatingTip(text, origin.x + width, origin.y + height / 2);
}

// What would come first in view at the thumb's position.
std::string GridEngine::ThumbTipText(const platform::ScrollBar& bar) const {
  const platform::Locale& locale = *mServices.locale;
  const int32_t value = bar.Value();
  if (bar.GetOrientation() == platform::Orientation::Vertical)
    return locale.ShortTime(AddMinutes(mStartTime, static_cast<double>(mScheduleIncrement) * value));
  if (mKind == GridKind::Days) return locale.ShortDate(AddDays(mMinDate, value));
  return Required(mRooms).Item(Variant(value + 1))->Name();
}

}  // namespace vantrel::grid
