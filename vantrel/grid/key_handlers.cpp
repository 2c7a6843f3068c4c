// The keys of the grid: the navigation keys scroll, Delete deletes the
// selected item; every key is then raised to the host, which can no longer
// change what the control did with it.

#include <memory>

#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/key_scroll.h"

namespace vantrel::grid {

namespace {
constexpr int16_t kCtrlMask = 2;

BarPosition PositionOf(const platform::ScrollBar& bar) {
  return {bar.Value(), bar.Min(), bar.Max(), bar.SmallChange(), bar.LargeChange()};
}
}  // namespace

void GridEngine::HandleKeyDown(int16_t keyCode, int16_t shift) {
  const std::weak_ptr<bool> life = mLife;
  if (HandleUndoKey(keyCode, shift)) {
    // Undone or redone; the key is still raised to the host below.
  } else if (keyCode == keycode::kDelete) {
    // An item the host or an earlier delete removed is no longer selected
    // for this key: there is nothing left to delete.
    const int32_t index = mSelectedItem && mScheduleItems ? mScheduleItems->GetIndex(mSelectedItem) : 0;
    if (mAllowDelete && index > 0) DeleteItem(index);
  } else {
    const KeyScroll plan =
        PlanKeyScroll(keyCode, (shift & kCtrlMask) != 0, PositionOf(*mVScroll), PositionOf(*mHScroll));
    // Each change repaints through the bar's change report, which can show a box.
    if (plan.vertical) mVScroll->SetValue(*plan.vertical);
    if (life.expired()) return;
    if (plan.horizontal) mHScroll->SetValue(*plan.horizontal);
  }
  if (life.expired()) return;
  KeyDown.Raise(keyCode, shift);
}

void GridEngine::HandleKeyPress(int16_t keyAscii) { KeyPress.Raise(keyAscii); }

void GridEngine::HandleKeyUp(int16_t keyCode, int16_t shift) { KeyUp.Raise(keyCode, shift); }

}  // namespace vantrel::grid
