// The floating tip: a small borderless window on the desktop that shows where
// a dragged thumb (or a dragged item) would land. It stays while it is shown
// again and again, and Timer3 hides it at the first tick in a later second of
// the clock than its last showing.

#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/object_required.h"
#include "vantrel/grid/tip_window_placement.h"
#include "vantrel/platform/clock.h"
#include "vantrel/platform/locale.h"
#include "vantrel/platform/placement.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid {

void GridEngine::ShowFloatingTip(const std::string& text, int32_t screenX, int32_t screenY) {
  // The tip is a convenience: whatever fails here leaves it as far as it got.
  try {
    mTipShownAt = WholeSecondNow(*mServices.clock);
    PlaceTipWindow(*mServices.screen, mToolTip, text, screenX, screenY);
    mTimer3->SetEnabled(true);
  } catch (...) {
  }
}

void GridEngine::HideFloatingTip() {
  if (mToolTip) mToolTip->Hide();
}

void GridEngine::OnTipCheck() {
  if (SameWholeSecond(mServices.clock->Now(), mTipShownAt)) return;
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
