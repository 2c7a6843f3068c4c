// Deleting, editing and showing one item. Each command raises its Before
// event (a veto ends it quietly), does its work through a modal box or
// dialog, and raises its After event.
//
// The events, the box and the dialog may run any host code, which can
// destroy the control or replace its collections: the commands hold what they
// work on by shared pointer, check that the engine lives after each of them,
// and read the control's collection afresh where the host may have changed it.

#include <memory>
#include <string>

#include "vantrel/core/error.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/item_questions.h"
#include "vantrel/grid/object_required.h"
#include "vantrel/platform/locale.h"

namespace vantrel::grid {

namespace {

// The room grid refuses a second delete or edit started while one is under
// way (from its events, its box or its dialog); the day grid has no such guard.
class CommandGuard {
 public:
  CommandGuard(bool guarded, bool& busy, std::weak_ptr<bool> life) : life_(std::move(life)) {
    if (!guarded) return;
    if (busy) {
      refused_ = true;
      return;
    }
    busy = true;
    busy_ = &busy;
  }
  ~CommandGuard() {
    // Every way out clears it, failures included, unless the engine is gone.
    if (busy_ && !life_.expired()) *busy_ = false;
  }
  CommandGuard(const CommandGuard&) = delete;
  CommandGuard& operator=(const CommandGuard&) = delete;

  bool Refused() const { return refused_; }

 private:
  std::weak_ptr<bool> life_;
  bool* busy_ = nullptr;
  bool refused_ = false;
};

void CheckPosition(int32_t index, const clsScheduleCol& items) {
  if (index < 1 || index > items.Count()) throw Error::SubscriptOutOfRange();
}

}  // namespace

bool GridEngine::DeleteItem(int32_t index) {
  const std::weak_ptr<bool> life = mLife;
  const CommandGuard guard(mKind == GridKind::Rooms, mDeleteBusy, life);
  if (guard.Refused()) return false;
  CheckPosition(index, Required(mScheduleItems));

  bool cancel = false;
  BeforeDelete.Raise(index, cancel);
  if (life.expired() || cancel) return false;
  // The host may have changed the collection: the room grid checks again,
  // the day grid meets the collection's own error when it reads the item.
  const std::shared_ptr<clsScheduleCol> items = mScheduleItems;
  if (mKind == GridKind::Rooms) CheckPosition(index, Required(items));
  const std::shared_ptr<clsScheduleEl> item = Required(items).Item(Variant(index));

  const std::shared_ptr<MessageBoxService> boxes = mServices.messageBoxes;
  const platform::Locale& locale = *mServices.locale;
  const DeletedItemLines lines{DeleteQuestionPlace(*item), locale.DateText(item->StartTime()),
                               std::to_string(item->Length())};
  const MsgResult answer = boxes->Show(DeleteQuestion(lines));
  if (life.expired() || answer != MsgResult::Yes) return false;

  {
    const CommandStep step(*this, ItemStepLabel("Delete", *item));
    items->Remove(Variant(items->GetIndex(item)));
  }
  if (life.expired()) return false;
  Refresh();
  if (life.expired()) return true;
  AfterDelete.Raise(index);
  return true;
}

std::string GridEngine::DeleteQuestionPlace(const clsScheduleEl& item) const {
  if (mKind == GridKind::Days) return "Date: " + mServices.locale->DateText(item.ItemDate());
  const clsRoomCol& rooms = Required(mRooms);
  // A Room that names no room of the list is shown as it is stored.
  if (!rooms.Exists(Variant(item.Room()))) return "Room: " + item.Room();
  return "Room: " + rooms.Item(Variant(item.Room()))->Name();
}

void GridEngine::EditItem(int32_t index) {
  const std::weak_ptr<bool> life = mLife;
  const CommandGuard guard(mKind == GridKind::Rooms, mEditBusy, life);
  if (guard.Refused()) return;
  if (!Required(mScheduleItems).Exists(Variant(index))) throw Error::SubscriptOutOfRange();

  bool cancel = false;
  BeforeEdit.Raise(index, cancel);
  if (life.expired() || cancel) return;
  if (mKind == GridKind::Rooms) CheckPosition(index, Required(mScheduleItems));

  const std::shared_ptr<clsScheduleEl> item = Required(mScheduleItems).Item(Variant(index));
  if (const std::shared_ptr<ControlDialogs> dialogs = InstalledControlDialogs()) {
    const CommandStep step(*this, ItemStepLabel("Edit", *item));
    dialogs->ShowItemProperties(ItemDialogFor(item, false));
  }
  if (life.expired()) return;
  EndPress();
  if (life.expired()) return;

  // Dirty also when an earlier change was not yet cleared: the host hears of
  // it and the grid shows it either way.
  if (!Required(mScheduleItems).Item(Variant(index))->Dirty()) return;
  if (mConflicts) mConflicts->Internal().SetIsCurrent(false);
  Refresh();
  if (life.expired()) return;
  AfterEdit.Raise(index);
}

void GridEngine::ShowApptProperties(const Variant& index) {
  const std::weak_ptr<bool> life = mLife;
  if (!Required(mScheduleItems).Exists(index)) throw Error::SubscriptOutOfRange();
  // A key that does not read as a number passed Exists and fails here.
  const int32_t position = index.AsLong();

  bool cancel = false;
  BeforeProperties.Raise(position, cancel);
  if (life.expired() || cancel) return;

  const std::shared_ptr<clsScheduleEl> item = Required(mScheduleItems).Item(index);
  if (const std::shared_ptr<ControlDialogs> dialogs = InstalledControlDialogs())
    dialogs->ShowItemProperties(ItemDialogFor(item, true));
  if (life.expired()) return;
  EndPress();
  if (life.expired()) return;
  AfterProperties.Raise(position);
}

ItemDialogRequest GridEngine::ItemDialogFor(const std::shared_ptr<clsScheduleEl>& item, bool readOnly) {
  ItemDialogRequest request;
  request.properties = Settings();
  request.scheduleType = mKind == GridKind::Days ? kDayScheduleType : kRoomScheduleType;
  if (mKind == GridKind::Rooms) request.rooms = mRooms;
  request.readOnly = readOnly;
  request.scheduleItems = mScheduleItems;
  request.categories = mCategories;
  request.appt = item;
  request.conflictWarn = mConflictWarn;
  return request;
}

}  // namespace vantrel::grid
