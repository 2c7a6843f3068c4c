// The pointer on the grid surface: the item under it, the highlight that
// follows it, the hover tool tips, and the one click event a press and its
// release make. What lies where comes from hit_test.h; this file reacts.
//
// Every handler raises its event last. A host's handler may destroy the
// control; a handler that still has work after raising checks that it lives.

#include <limits>

#include "vantrel/grid/grid_engine.h"

namespace vantrel::grid {

namespace {
constexpr int16_t kNoButton = 0;
constexpr int16_t kLeftButton = 1;
constexpr int16_t kCtrlMask = 2;

bool CtrlHeld(int16_t shift) { return (shift & kCtrlMask) != 0; }

// Raises a pointer event with by-reference copies: the host may change them,
// and nothing reads them back.
void RaisePointerEvent(const Event<int16_t&, int16_t&, float&, float&>& event, int16_t button, int16_t shift,
                       float x, float y) {
  event.Raise(button, shift, x, y);
}
}  // namespace

void GridEngine::ConnectPointerHandling() {
  mHoldTick = mTimer1->Tick.Connect([this] { OnHoldElapsed(); });
  mTipTick = mTimer3->Tick.Connect([this] { OnTipCheck(); });
  mVScrollThumb = mVScroll->Scroll.Connect([this] { OnThumbScroll(*mVScroll); });
  mHScrollThumb = mHScroll->Scroll.Connect([this] { OnThumbScroll(*mHScroll); });
  ConnectDragHandling();
}

int32_t GridEngine::ItemAt(float x, float y) const {
  const PointerPoint point{x, y};
  return mDrawnItems.FirstItemUnder(mScheduleItems, std::span(&point, 1));
}

void GridEngine::PointerDown(int16_t button, int16_t shift, float x, float y) {
  mMouseDown = true;
  mDownX = x;
  mDownY = y;
  // Ctrl with the left button belongs to adding an item by dragging a band:
  // it selects nothing, also when the band is declined.
  const bool addsItem = CtrlHeld(shift) && button == kLeftButton && mAllowAdd;
  if (addsItem) {
    try {
      BeginAddDrag(x, y);
    } catch (const Error&) {
      // A grid without its lists (a host replaced one with nothing) has no cell to start in.
    }
  } else {
    const int32_t index = ItemAt(x, y);
    // Only the left button selects, and only it can go on to drag the item.
    if (index > 0 && button == kLeftButton) {
      SelectItemAt(mScheduleItems->At(index), index);
      if (mAllowMove) mTimer1->SetEnabled(true);
    }
  }
  RaisePointerEvent(MouseDown, button, shift, x, y);
}

void GridEngine::PointerMove(int16_t button, int16_t shift, float x, float y) {
  if (mMouseDown && button == kNoButton) {
    // The release never came here (a drop or a dialog took it): the picture
    // may be stale, so it is drawn afresh. A band still open lost its release:
    // it ends first, so that the repaint goes into the stored picture.
    if (mAddingItem) {
      EndAddDrag(true);
      mAddingItem = false;
    }
    mMouseDown = false;
    const std::weak_ptr<bool> life = mLife;
    Refresh();
    if (life.expired()) return;
  }
  if (mAddingItem) {
    // Letting go of Ctrl cancels the band.
    if (CtrlHeld(shift)) {
      TrackAddDrag(x, y);
    } else {
      EndAddDrag(true);
      mAddingItem = false;
    }
    return;
  }
  if (mMouseDown) return;

  if (!ShowCategoryTip(WholePixels(x), WholePixels(y))) {
    const int32_t index = ItemAt(x, y);
    if (index > 0) {
      const std::shared_ptr<clsScheduleEl> item = mScheduleItems->At(index);
      mScreenWindow->SetToolTipText(item->DisplayText());
      if (mSelectedItem != item) SelectItemAt(item, index);
    } else {
      if (mHilitedIndex > 0 && mScheduleItems && mScheduleItems->Exists(Variant(mHilitedIndex))) {
        DrawAppts(mHilitedIndex, false);
        mScreen->Present();
      }
      // Nothing selected: the highlight, if any, is already gone.
      SelectItemAt(nullptr, 0);
      mScreenWindow->SetToolTipText("");
    }
  }
  RaisePointerEvent(MouseMove, button, shift, x, y);
}

void GridEngine::PointerUp(int16_t button, int16_t shift, float x, float y) {
  // A release ends the wait for a drag: a press shorter than the hold is a click.
  mTimer1->SetEnabled(false);
  if (mAddingItem) {
    // The band raises no click and no MouseUp; the next move without a
    // button repaints. It is over before its events and dialog run.
    mAddingItem = false;
    EndAddDrag(!CtrlHeld(shift));
    return;
  }

  const PointerPoint down{mDownX, mDownY};
  const PointerPoint up{x, y};
  GridState g;
  Click click;
  try {
    g = State();
    const int64_t lastHeaderColumn = mKind == GridKind::Rooms
                                         ? int64_t{grid::GetRoomCount(g)} - grid::GetFirstVisibleRoom(g)
                                         : std::numeric_limits<int64_t>::max();
    const PointerPoint both[] = {down, up};
    click = ClassifyClick(ZonesOf(g), down, up, lastHeaderColumn,
                          [&] { return mDrawnItems.FirstItemUnder(mScheduleItems, both); });
  } catch (const Error&) {
    // A grid without its lists (a host replaced one with nothing) has nothing to click.
    click = {};
  }

  const std::weak_ptr<bool> life = mLife;
  RaiseClick(click, g, button, shift, x, y);
  if (life.expired()) return;
  if (mMouseDown) {
    EndPress();
    if (life.expired()) return;
    RaisePointerEvent(MouseUp, button, shift, x, y);
  }
}

void GridEngine::RaiseClick(const Click& click, const GridState& g, int16_t button, int16_t shift, float x,
                            float y) {
  switch (click.kind) {
    case ClickKind::Header:
      if (mKind == GridKind::Days) {
        DayHeaderClick.Raise(grid::GetDateFromX(g, WholePixels(x)), button, shift, x, y);
      } else {
        const int32_t room = static_cast<int32_t>(click.column) + grid::GetFirstVisibleRoom(g);
        std::string name = mRooms->Item(Variant(room))->Name();
        RoomHeaderClick.Raise(room, name, button, shift, x, y);
      }
      return;
    case ClickKind::TimeMargin:
      RaisePointerEvent(TimeMarginClick, button, shift, x, y);
      return;
    case ClickKind::Category:
      CategoryClick.Raise();
      return;
    case ClickKind::CategoryHeader:
      CategoryHeaderClick.Raise();
      return;
    case ClickKind::Item:
      // Only the left button clicks an item; another button's release over it raises nothing.
      if (button == kLeftButton) ScheduleItemClick.Raise(click.item);
      return;
    case ClickKind::Background:
      RaisePointerEvent(BackGroundClick, button, shift, x, y);
      return;
    case ClickKind::None:
      return;
  }
}

void GridEngine::PointerDoubleClick() {
  const int32_t index = mSelectedItem && mScheduleItems ? mScheduleItems->GetIndex(mSelectedItem) : 0;
  // DblClick follows when the dialog has closed.
  if (index >= 1 && index <= mScheduleItems->Count()) {
    const std::weak_ptr<bool> life = mLife;
    if (mAllowEdit) {
      EditItem(index);
    } else if (mAllowProperties) {
      ShowApptProperties(Variant(index));
    }
    if (life.expired()) return;
  }
  DblClick.Raise(index);
}

void GridEngine::EndPress() {
  mMouseDown = false;
  if (mScrolledWhilePressed) Refresh();
}

void GridEngine::OnHoldElapsed() {
  // Held long enough without a release: the item's drag starts. The timer
  // has done its part either way.
  mTimer1->SetEnabled(false);
  StartItemDrag();
}

bool GridEngine::ShowCategoryTip(int32_t x, int32_t y) {
  if (!mCategoryBar) return false;
  try {
    return ShowCategoryTipAt(State(), x, y);
  } catch (const Error&) {
    // Bars without their lists (a host replaced one with nothing) have no tips.
    return false;
  }
}

bool GridEngine::ShowCategoryTipAt(const GridState& g, int32_t x, int32_t y) {
  // Most moves are over the grid: they stop here, before the groups are measured.
  if (x < g.timeMarginWidth || x > ColumnsLeft(g)) return false;
  const std::optional<BarTipTarget> target = BarTipAt(CategoryBarsOf(g), x, y);
  if (!target) return false;

  std::string text;
  if (target->group == 0) {
    const clsCategoryCol& categories = *mCategories;
    text = target->element == 0 ? categories.Name() : categories.Item(Variant(target->element))->Name();
  } else {
    const std::shared_ptr<clsCategoryCol> group = mScheduleItems->Categories()->Item(Variant(target->group));
    text = target->element == 0 ? group->Name() : group->Item(Variant(target->element))->Name();
  }
  mScreenWindow->SetToolTipText(text);
  return true;
}

CategoryBars GridEngine::CategoryBarsOf(const GridState& g) const {
  CategoryBars bars;
  bars.marginWidth = g.timeMarginWidth;
  bars.headerHeight = grid::GetHeaderHeight(g);
  bars.main = {g.categoryBarWidth, mCategories ? mCategories->Count() : 0};
  if (mUseOtherCategories && mScheduleItems) {
    const clsSchCategorySuperCol& groups = *mScheduleItems->Categories();
    for (int32_t position = 1; position <= groups.Count(); ++position)
      bars.groups.push_back({OtherBarsWidthOf(groups, position), groups.Item(Variant(position))->Count()});
  }
  return bars;
}

}  // namespace vantrel::grid
