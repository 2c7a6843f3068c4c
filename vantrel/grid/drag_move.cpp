// Moving an item by drag and drop. A press held on an item asks the front end
// for a drag from the grid surface; while it passes over the surface the
// floating tip names the place of the drop and the edge zones scroll the grid
// (at most once per Timer2 period, repainting without items); the drop asks
// the questions, writes the item and repaints.
//
// The drop raises modal questions, during which a host may destroy the
// control: after each one the handler checks that the engine lives, and it
// holds the item and its lists by shared pointer meanwhile.

#include <memory>
#include <string>

#include "vantrel/grid/drop_target.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/hit_test.h"
#include "vantrel/grid/move_questions.h"
#include "vantrel/grid/object_required.h"
#include "vantrel/model/conflict_builders.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/locale.h"

namespace vantrel::grid {

namespace {
constexpr const char* kTipGap = "       ";
}  // namespace

void GridEngine::ConnectDragHandling() {
  mScrollTimerTick = mTimer2->Tick.Connect([this] { mScrollTick = true; });
}

void GridEngine::StartItemDrag() {
  if (!mAllowMove || !mMouseDown || !mSelectedItem) return;
  // A drag that ended off the surface delivered no drop to stop the scroll
  // timer: this drag starts without its stale tick.
  mTimer2->SetEnabled(false);
  mScrollTick = false;
  GridDragRequested.Raise();
}

void GridEngine::DragOver(const platform::PictureBox* source, float x, float y, int16_t /*state*/) {
  if (x == mLastDragX && y == mLastDragY) return;
  mLastDragX = x;
  mLastDragY = y;
  const float dropY = DropPointY(y);
  if (!IsOwnSurface(source)) return;
  ShowDragTip(WholePixels(x), WholePixels(dropY));

  EdgeZone zone = EdgeZone::None;
  try {
    zone = EdgeZoneAt(State(), x, y);
  } catch (const Error&) {
    // A grid without its lists (a host replaced one with nothing) does not scroll.
  }
  mScrollDirection = static_cast<int32_t>(zone);
  if (zone == EdgeZone::None)
    mTimer2->SetEnabled(false);
  else if (!mTimer2->Enabled())
    mTimer2->SetEnabled(true);

  if (!mScrollTick) return;
  AutoScrollStep();
  mScrollTick = false;
  RefreshDragOver();
}

void GridEngine::AutoScrollStep() {
  platform::ScrollBar& bar = mScrollDirection == static_cast<int32_t>(EdgeZone::Left) ||
                                     mScrollDirection == static_cast<int32_t>(EdgeZone::Right)
                                 ? *mHScroll
                                 : *mVScroll;
  switch (static_cast<EdgeZone>(mScrollDirection)) {
    case EdgeZone::Left:
    case EdgeZone::Up:
      if (bar.Value() > bar.Min()) bar.SetValue(static_cast<int16_t>(bar.Value() - 1));
      return;
    case EdgeZone::Right:
    case EdgeZone::Down:
      if (bar.Value() < bar.Max()) bar.SetValue(static_cast<int16_t>(bar.Value() + 1));
      return;
    case EdgeZone::None:
      return;
  }
}

void GridEngine::ShowDragTip(int32_t x, int32_t y) {
  std::string text;
  try {
    text = DragTipText(x, y);
  } catch (const Error&) {
    // A room grid without rooms has no place to name.
    return;
  }
  const platform::ScreenPoint corner = mSite->ScreenOrigin();
  ShowFloatingTip(text, corner.x, corner.y);
}

std::string GridEngine::DragTipText(int32_t x, int32_t y) const {
  const platform::Locale& locale = *mServices.locale;
  const int32_t length = mSelectedItem ? mSelectedItem->Length() : 0;
  const DropTarget target = DropTargetAt(State(), locale, length, x, y);
  const std::string time = std::string(kTipGap) + "Time: " + locale.ShortTime(target.time);
  if (mKind == GridKind::Days) return "Date: " + locale.ShortDate(target.date) + time;
  return "Room: " + Required(mRooms).Item(Variant(static_cast<int32_t>(target.room)))->Name() + time;
}

void GridEngine::DragDrop(const platform::PictureBox* source, float x, float y) {
  HideFloatingTip();
  mTimer2->SetEnabled(false);
  if (!IsOwnSurface(source)) return;
  // Reported here rather than thrown into the platform's event dispatch,
  // which a front end's event loop may not survive.
  const std::shared_ptr<MessageBoxService> boxes = mServices.messageBoxes;
  const std::string procedure = std::string(OwnerName()) + ".DragDrop";
  try {
    DropSelectedItem(x, y);
  } catch (...) {
    ReportCaught(*boxes, procedure);
  }
}

void GridEngine::DropSelectedItem(float x, float y) {
  const std::shared_ptr<clsScheduleEl> item = mSelectedItem;
  if (!item) return;
  const std::shared_ptr<clsScheduleCol> items = mScheduleItems;
  const std::shared_ptr<clsRoomCol> rooms = mRooms;
  const std::shared_ptr<platform::Locale> locale = mServices.locale;
  const std::shared_ptr<MessageBoxService> boxes = mServices.messageBoxes;
  const DropTarget target =
      DropTargetAt(State(), *locale, item->Length(), WholePixels(x), WholePixels(DropPointY(y)));

  ItemPlace from;
  ItemPlace to;
  from.timeLine = "Time: " + locale->ShortTime(item->StartTime());
  to.timeLine = "Time: " + locale->ShortTime(target.time);
  const bool sameMinute = SameShortTimeMinute(*locale, item->StartTime(), target.time);
  std::string newRoom;
  if (mKind == GridKind::Days) {
    if (DaysBetween(item->ItemDate(), target.date) == 0 && sameMinute) return;
    from.columnLine = "Date: " + locale->DateText(item->ItemDate());
    to.columnLine = "Date: " + locale->DateText(target.date);
  } else {
    const int16_t oldRoom = Required(rooms).IndexOfName(item->Room());
    if (oldRoom == target.room && sameMinute) return;
    newRoom = rooms->Item(Variant(static_cast<int32_t>(target.room)))->Name();
    from.columnLine = "Room: " + ShownRoomName(item->Room());
    to.columnLine = "Room: " + newRoom;
  }

  const std::weak_ptr<bool> life = mLife;
  if (mConflictWarn) {
    const int32_t ignore = Required(items).GetIndex(item);
    const std::shared_ptr<clsConflictCol> conflicts =
        mKind == GridKind::Days
            ? BuildDayConflicts(target.date, target.time, item->Length(), items, ignore)
            : BuildRoomConflicts(newRoom, target.time, item->Length(), items, rooms, ignore);
    if (conflicts->Count() > 0) {
      const MsgResult answer = boxes->Show(ConflictQuestion());
      if (life.expired()) return;
      if (answer != MsgResult::Yes) {
        mMouseDown = false;
        Refresh();
        return;
      }
    }
  }

  const MsgResult answer = boxes->Show(MoveQuestion(from, to));
  if (life.expired()) return;
  if (answer == MsgResult::Yes) {
    const CommandStep step(*this, ItemStepLabel("Move", *item));
    if (mKind == GridKind::Days) {
      item->SetItemDate(target.date);
    } else {
      item->SetRoom(newRoom);
    }
    item->SetStartTime(target.time);
    // Any move may make or end a conflict, so the collection is rebuilt when
    // next read (it rebuilds lazily, so this costs nothing now).
    if (mConflicts) mConflicts->Internal().SetIsCurrent(false);
  }
  mMouseDown = false;
  Refresh();
}

std::string GridEngine::ShownRoomName(const std::string& room) const {
  const int16_t position = Required(mRooms).IndexOfName(room);
  // A Room that names no room of the list is shown as it is stored.
  if (position < 1) return room;
  return mRooms->Item(Variant(static_cast<int32_t>(position)))->Name();
}

}  // namespace vantrel::grid
