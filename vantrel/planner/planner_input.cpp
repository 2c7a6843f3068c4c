// The planner's pointer, keys, scroll bars and floating tip. The planner
// changes nothing: it classifies what the user does and raises it to the host.
// Every event may end with the host destroying the planner, so a handler that
// raises one checks that the engine is still alive before going on.

#include <algorithm>

#include "vantrel/core/arithmetic.h"
#include "vantrel/grid/category_bar_painter.h"
#include "vantrel/grid/tip_window_placement.h"
#include "vantrel/planner/planner_engine.h"
#include "vantrel/platform/clock.h"
#include "vantrel/platform/locale.h"
#include "vantrel/platform/placement.h"

namespace vantrel::planner {

namespace {
// Button and shift values follow the engine's convention: button 1 is left and shift bit 2 is
// Ctrl.
constexpr int16_t kLeftButton = 1;
constexpr int16_t kCtrl = 2;
constexpr int16_t kKeyPageUp = 33;
constexpr int16_t kKeyPageDown = 34;
constexpr int16_t kKeyEnd = 35;
constexpr int16_t kKeyHome = 36;
constexpr int16_t kKeyUp = 38;
constexpr int16_t kKeyDown = 40;

// Both ends inclusive, so a point on a box's edge counts as inside.
bool Within(double value, double low, double high) { return value >= low && value <= high; }
}  // namespace

// ---- Scroll bars ----

void PlannerEngine::OnWeekChange() {
  // Nothing follows the repaint here, so no life check is taken.
  UpdateWeekCaption();
  Refresh();
}

void PlannerEngine::OnTimeChange() {
  // With a button held, the tip and picture are left as they are; only focus returns to the screen
  // window.
  if (!mMouseDown) {
    HideFloatingTip();
    // Refresh may end with the host destroying the planner; the weak pointer then expires and the
    // focus call is skipped.
    const std::weak_ptr<bool> life = mLife;
    Refresh();
    if (life.expired()) return;
  }
  mScreenWindow->SetFocus();
}

void PlannerEngine::OnTimeThumb() {
  // The tip shows the time of the thumb's row: with increment 15 and value 6 it is StartTime plus
  // 90 minutes.
  const platform::ScrollBar& bar = *mVScroll;
  const std::string text = mServices.locale->ShortTime(
      AddMinutes(mStartTime, static_cast<double>(mScheduleIncrement) * bar.Value()));
  // Placed at the bar's right edge and vertical middle, the twips sizes turned into pixels and
  // added to the bar's screen origin.
  const platform::ScreenPoint origin = bar.ScreenOrigin();
  const platform::TwipsRect geometry = bar.Geometry();
  ShowFloatingTip(text, origin.x + geometry.width / platform::kTwipsPerPixel,
                  origin.y + geometry.height / platform::kTwipsPerPixel / 2);
}

// ---- Floating tip ----

void PlannerEngine::ShowFloatingTip(const std::string& text, int32_t screenX, int32_t screenY) {
  // The tip is a convenience: whatever fails here leaves it as far as it got.
  try {
    // The stored second lets OnTipCheck hide the tip once the clock has left that second; the
    // timer runs those checks.
    mTipShownAt = grid::WholeSecondNow(*mServices.clock);
    grid::PlaceTipWindow(*mServices.screen, mToolTip, text, screenX, screenY);
    mTimer3->SetEnabled(true);
  } catch (...) {
  }
}

void PlannerEngine::HideFloatingTip() {
  // The tip window may be absent; hiding then does nothing.
  if (mToolTip) mToolTip->Hide();
}

void PlannerEngine::OnTipCheck() {
  // A later tick in the same whole second keeps the tip; the first tick after it hides the tip and
  // stops the timer.
  if (grid::SameWholeSecond(mServices.clock->Now(), mTipShownAt)) return;
  HideFloatingTip();
  mTimer3->SetEnabled(false);
}

// ---- Pointer ----

void PlannerEngine::PointerDown(int16_t button, int16_t shift, float x, float y) {
  // The press position is kept so that PointerUp can classify the click from both the press and
  // the release.
  mMouseDown = true;
  mDownX = x;
  mDownY = y;
  MouseDown.Raise(button, shift, x, y);
}

void PlannerEngine::PointerMove(int16_t button, int16_t shift, float x, float y) {
  // A buttonless move while a press is still recorded means the release never arrived: the press
  // is dropped and the picture repainted.
  if (mMouseDown && button == 0) {
    // The release was missed.
    mMouseDown = false;
    const std::weak_ptr<bool> life = mLife;
    Refresh();
    if (life.expired()) return;
  }
  if (mMouseDown) return;
  // Over a category bar the tip names the category; elsewhere the tip text is cleared.
  if (!ShowCategoryTip(ToLong(x), ToLong(y))) mScreenWindow->SetToolTipText("");
  MouseMove.Raise(button, shift, x, y);
}

// The hit box is the drawn box widened to the whole day column, down to the
// drawn box's bottom: an item shorter than a row still has its box to click.
// Only the boxes this planner drew count, first position first; an item the
// host removed since is no longer there to hit.
int32_t PlannerEngine::ItemHitBy(float x1, float y1, float x2, float y2) const {
  if (!mScheduleItems) return 0;
  const int32_t dayWidth = GetDayWidth();
  // Drawn from the last position to the first.
  for (auto drawn = mDrawnItems.rbegin(); drawn != mDrawnItems.rend(); ++drawn) {
    const double left = drawn->left;
    const double top = drawn->top;
    const int32_t height = drawn->height;
    if (!(Within(x1, left, left + dayWidth) && Within(x2, left, left + dayWidth) && Within(y1, top, top + height) &&
          Within(y2, top, top + height)))
      continue;
    // The item is found by identity to give its current 1-based position; an item gone from the
    // collection matches nothing, and the search moves on to the next box.
    const clsScheduleCol& items = *mScheduleItems;
    for (int32_t position = 1; position <= items.Count(); ++position)
      if (items.At(position) == drawn->item) return position;
  }
  return 0;
}

void PlannerEngine::PointerUp(int16_t button, int16_t shift, float x, float y) {
  const std::weak_ptr<bool> alive = mLife;
  // One snapshot for every test: m is the margin's right edge, c the width of all category bars,
  // x0 and y0 the columns' left edge and the rows' top.
  const PlannerState p = State();
  const double m = mTimeMarginWidth;
  const double c = GetCategoryBarWidth() + GetOtherBarsWidth(0);
  const double x0 = ColumnsLeft(p);
  const double y0 = RowsTop(p);
  const float downX = mDownX;
  const float downY = mDownY;

  // Press and release must both be above the rows, right of the bars, and on one day: with x0 100
  // and day width 80, x 110 and 170 share day 0, while 190 falls on day 1.
  const bool inHeader = Within(downY, 0, y0) && Within(y, 0, y0) && downX >= x0 && x >= x0;
  if (inHeader && planner::GetDateFromX(p, downX) == planner::GetDateFromX(p, x)) {
    DayHeaderClick.Raise(planner::GetDateFromX(p, x), button, shift, x, y);
  } else if (downX < m && downY > y0) {
    if (x < m && y > y0) TimeMarginClick.Raise(button, shift, x, y);
  } else if (Within(downX, m, m + c) && Within(x, m, m + c)) {
    // A press and release on opposite sides of y0 raise neither category event.
    if (downY >= y0 && y >= y0)
      CategoryClick.Raise();
    else if (downY < y0 && y < y0)
      CategoryHeaderClick.Raise();
  } else if (const int32_t hit = ItemHitBy(downX, downY, x, y); hit > 0) {
    // Other buttons over an item raise nothing, not even BackGroundClick.
    if (button == kLeftButton) ScheduleItemClick.Raise(hit);
  } else if (downX >= x0 && x >= x0 && downY >= y0 && y >= y0) {
    BackGroundClick.Raise(button, shift, x, y);
  }
  // MouseUp needs a press still recorded; after PointerMove dropped a missed release, the late
  // release still classifies a click but raises no MouseUp.
  if (alive.expired()) return;
  if (mMouseDown) {
    mMouseDown = false;
    MouseUp.Raise(button, shift, x, y);
  }
}

bool PlannerEngine::ShowCategoryTip(int32_t x, int32_t y) {
  // True when a tip was set; on false, PointerMove clears the tip text.
  if (!mCategoryBar || !mCategories) return false;
  const PlannerState p = State();
  const int32_t m = mTimeMarginWidth;
  const int32_t mainWidth = GetCategoryBarWidth();
  const int32_t c = mainWidth + GetOtherBarsWidth(0);
  const int32_t y0 = RowsTop(p);
  if (x < m || x > m + c) return false;
  std::string tip;
  // In the main bar above the rows, the tip is the list's name; below, stripe k reaches m plus k
  // stripe widths, and the first stripe reaching x gives the name.
  if (x <= m + mainWidth) {
    if (y < y0) {
      tip = mCategories->Name();
    } else {
      for (int32_t k = 1; k <= mCategories->Count(); ++k)
        if (x <= m + grid::kCategoryStripeWidth * k) {
          tip = mCategories->Item(Variant(k))->Name();
          break;
        }
    }
    if (!tip.empty()) {
      mScreenWindow->SetToolTipText(tip);
      return true;
    }
  }
  // Only x on the main bar's right edge or beyond goes on to the other bars.
  if (x < m + mainWidth) return false;
  // ScheduleItems() creates the collection if missing; the other bars follow one another left to
  // right, each GetOtherBarsWidth(g) wide.
  const clsSchCategorySuperCol& groups = *ScheduleItems()->Categories();
  int32_t x0 = m + mainWidth;
  for (int32_t g = 1; g <= groups.Count() && tip.empty(); ++g) {
    const int32_t width = GetOtherBarsWidth(g);
    if (Within(x, x0, x0 + width)) {
      const std::shared_ptr<clsCategoryCol> group = groups.Item(Variant(g));
      if (y < y0) {
        tip = group->Name();
        break;
      }
      // Borders are inclusive on both sides, so an x on a border names the stripe to its left.
      for (int32_t e = 1; e <= group->Count(); ++e)
        if (Within(x, x0 + grid::kCategoryStripeWidth * (e - 1), x0 + grid::kCategoryStripeWidth * e)) {
          tip = group->Item(Variant(e))->Name();
          break;
        }
    }
    x0 += width;
  }
  if (tip.empty()) return false;
  mScreenWindow->SetToolTipText(tip);
  return true;
}

// ---- Keys ----

void PlannerEngine::KeyPressed(int16_t keyCode, int16_t shift) {
  // PageUp and PageDown move by LargeChange, the arrows by SmallChange, and Ctrl+Home or Ctrl+End
  // jump to the ends, each clamped to Min and Max; e.g. value 10, LargeChange 24 and Min 0 give 0.
  platform::ScrollBar& bar = *mVScroll;
  const int32_t value = bar.Value();
  const bool ctrl = (shift & kCtrl) != 0;
  switch (keyCode) {
    case kKeyPageUp:
      bar.SetValue(std::max<int32_t>(value - bar.LargeChange(), bar.Min()));
      break;
    case kKeyPageDown:
      bar.SetValue(std::min<int32_t>(value + bar.LargeChange(), bar.Max()));
      break;
    case kKeyEnd:
      if (ctrl && value != bar.Max()) bar.SetValue(bar.Max());
      break;
    case kKeyHome:
      if (ctrl && value != bar.Min()) bar.SetValue(bar.Min());
      break;
    case kKeyUp:
      if (value > bar.Min()) bar.SetValue(std::max<int32_t>(value - bar.SmallChange(), bar.Min()));
      break;
    case kKeyDown:
      if (value < bar.Max()) bar.SetValue(std::min<int32_t>(value + bar.SmallChange(), bar.Max()));
      break;
    default:
      break;
  }
  // Every key is raised, whether or not it moved the bar.
  KeyDown.Raise(keyCode, shift);
}

// The character and the release go to the host unchanged.
void PlannerEngine::CharacterTyped(int16_t keyAscii) { KeyPress.Raise(keyAscii); }

void PlannerEngine::KeyReleased(int16_t keyCode, int16_t shift) { KeyUp.Raise(keyCode, shift); }

}  // namespace vantrel::planner
