// Configuring the scroll bars for the current size and settings. A limit that
// moves a bar's position makes the bar raise Change at once, and the Change
// handler repaints: that nested pass runs to its end before this one goes on,
// and the outer pass then paints everything again over it.

#include <memory>
#include <string>

#include "vantrel/core/arithmetic.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/scroll_plan.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid {

namespace {
// A limit or position that moves repaints at once through the bar's change
// report, whose error boxes let the host destroy the control and its bars:
// false when that happened.
bool ApplyBarPlan(platform::ScrollBar& bar, const BarPlan& plan, const std::weak_ptr<bool>& life) {
  bar.SetMin(0);
  if (life.expired()) return false;
  if (plan.fits) {
    bar.SetMax(0);
    if (life.expired()) return false;
    bar.SetValue(0);
    if (life.expired()) return false;
    bar.SetEnabled(false);
  } else {
    // Positions are 16-bit: a longer range (a date span beyond 32767 days) overflows here.
    bar.SetMax(CheckedInteger(plan.maximum));
    if (life.expired()) return false;
    bar.SetEnabled(true);
  }
  bar.SetSmallChange(CheckedInteger(plan.smallChange));
  bar.SetLargeChange(CheckedInteger(plan.largeChange));
  return true;
}
}  // namespace

void GridEngine::SetupScroll() {
  const auto showBars = [this] {
    mVScroll->SetVisible(true);
    mHScroll->SetVisible(true);
  };
  try {
    mVScroll->SetVisible(false);
    mHScroll->SetVisible(false);
    if (DisabledInRunMode()) {
      // The limits and positions stay as they were.
      mVScroll->SetEnabled(false);
      mHScroll->SetEnabled(false);
      showBars();
      return;
    }
    const ScrollPlan plan = PlanScrollBars(State());
    const std::weak_ptr<bool> life = mLife;
    if (!ApplyBarPlan(*mVScroll, plan.vertical, life)) return;
    if (!ApplyBarPlan(*mHScroll, plan.horizontal, life)) return;
    mScrollFailureReported.reset();
    showBars();
  } catch (...) {
    // A range the bars cannot take (a day span or a room count past their
    // 16-bit positions) fails again on every repaint: it is reported once for
    // the columns it failed on, and again only once they have changed.
    const ScrollColumns columns = mKind == GridKind::Days ? ScrollColumns{mMinDate, mMaxDate, 0}
                                                          : ScrollColumns{0, 0, mRooms ? mRooms->Count() : 0};
    if (mScrollFailureReported != columns) {
      mScrollFailureReported = columns;
      if (!ReportFailure(std::string(OwnerName()) + ".SetupScroll")) return;
    }
    showBars();
  }
}

bool GridEngine::DisabledInRunMode() const { return !Enabled() && mSite->UserMode(); }

Color GridEngine::DimmedOr(Color color) const { return DisabledInRunMode() ? syscolor::kGrayText : color; }

}  // namespace vantrel::grid
