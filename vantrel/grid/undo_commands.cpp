// Undo and redo of a grid control. The history lives in the model and plays
// the change records back; the engine opens a step around each user command,
// records its own property writes into the step, plays those back itself, and
// repaints once a step has been played.

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "vantrel/core/error.h"
#include "vantrel/grid/grid_engine.h"

namespace vantrel::grid {

namespace {
constexpr int16_t kShiftMask = 1;
constexpr int16_t kCtrlMask = 2;
constexpr int16_t kAltMask = 4;
constexpr int16_t kKeyY = 'Y';
constexpr int16_t kKeyZ = 'Z';
// The record of a SetMinMaxDate: both ends at once, past the property numbers.
constexpr int32_t kDateRangeRecord = static_cast<int32_t>(kPropertyCount);
using DateRange = std::pair<Date, Date>;
}  // namespace

GridEngine::CommandStep::CommandStep(GridEngine& engine, std::string label)
    : engine_(engine), life_(engine.mLife), exceptions_(std::uncaught_exceptions()) {
  engine_.mUndo->OpenStep(std::move(label));
}

GridEngine::CommandStep::~CommandStep() {
  // The history went with the engine: there is no step left to close.
  if (life_.expired()) return;
  try {
    if (std::uncaught_exceptions() > exceptions_) {
      const std::weak_ptr<bool> life = life_;
      GridEngine& engine = engine_;
      engine.mUndo->CancelStep([&engine, life](const ChangeRecord& record, PlayDirection direction) {
        if (!life.expired()) engine.PlayProperty(record, direction);
      });
    } else {
      engine_.mUndo->CloseStep();
    }
  } catch (...) {
    // The failure already under way is the one the caller hears of.
  }
}

std::string GridEngine::ItemStepLabel(const std::string& verb, const clsScheduleEl& item) {
  if (item.DisplayText().empty()) return verb + " item";
  return verb + " \u201C" + item.DisplayText() + "\u201D";
}

void GridEngine::CancelUndoStep() {
  const std::weak_ptr<bool> life = mLife;
  mUndo->CancelStep([this, life](const ChangeRecord& record, PlayDirection direction) {
    if (!life.expired()) PlayProperty(record, direction);
  });
  if (!life.expired()) Refresh();
}

bool GridEngine::Undo() { return PlayHistory(true); }
bool GridEngine::Redo() { return PlayHistory(false); }

bool GridEngine::PlayHistory(bool undo) {
  const std::weak_ptr<bool> life = mLife;
  const UndoHistory::PlayForeign playProperty = [this, life](const ChangeRecord& record, PlayDirection direction) {
    if (!life.expired()) PlayProperty(record, direction);
  };
  std::exception_ptr failure;
  bool played = false;
  try {
    played = undo ? mUndo->Undo(playProperty) : mUndo->Redo(playProperty);
  } catch (...) {
    played = true;
    failure = std::current_exception();
  }
  if (played && !life.expired()) {
    // A played step may make or end a conflict anywhere it touched.
    if (mConflicts) mConflicts->Internal().SetIsCurrent(false);
    Refresh();
  }
  if (failure) std::rethrow_exception(failure);
  return played;
}

void GridEngine::PlayProperty(const ChangeRecord& record, PlayDirection direction) {
  if (record.propertyOwner != this) return;
  const OpaqueValue& value =
      std::get<OpaqueValue>(direction == PlayDirection::Forwards ? record.newValue : record.oldValue);
  if (record.propertyId == kDateRangeRecord) {
    const auto& range = *static_cast<const DateRange*>(value.get());
    SetMinMaxDate(range.first, range.second);
    return;
  }
  const GridProperty& property = GridPropertyOf(static_cast<PropertyId>(record.propertyId));
  property.set(*this, *static_cast<const SettingValue*>(value.get()));
}

void GridEngine::RecordPropertyWrite(PropertyId id, const SettingValue& newValue) {
  if (!changes::Capturing()) return;
  ChangeRecord record;
  record.field = ChangeField::Property;
  record.propertyId = static_cast<int32_t>(id);
  record.propertyOwner = this;
  record.oldValue = OpaqueValue(std::make_shared<const SettingValue>(GridPropertyOf(id).get(*this)));
  record.newValue = OpaqueValue(std::make_shared<const SettingValue>(newValue));
  changes::Record(nullptr, std::move(record));
}

void GridEngine::RecordDateRange(Date minDate, Date maxDate) {
  if (!changes::Capturing()) return;
  ChangeRecord record;
  record.field = ChangeField::Property;
  record.propertyId = kDateRangeRecord;
  record.propertyOwner = this;
  record.oldValue = OpaqueValue(std::make_shared<const DateRange>(mMinDate, mMaxDate));
  record.newValue = OpaqueValue(std::make_shared<const DateRange>(minDate, maxDate));
  changes::Record(nullptr, std::move(record));
}

void GridEngine::WatchJournals() {
  const auto note = [this](const ChangeBatch& batch) { mUndo->NoteRecords(batch); };
  mItemsJournal = mScheduleItems ? mScheduleItems->Changes()->Changed.Connect([this](const ChangeBatch& batch) {
    mUndo->NoteRecords(batch);
    OnItemRecords(batch);
  })
                                 : Connection();
  mGroupsJournal = mScheduleItems ? mScheduleItems->Categories()->Changes()->Changed.Connect(note) : Connection();
  mCategoriesJournal = mCategories ? mCategories->Changes()->Changed.Connect(note) : Connection();
  mRoomsJournal = mRooms ? mRooms->Changes()->Changed.Connect(note) : Connection();
  if (!mUndoHistoryChanged.Connected())
    mUndoHistoryChanged = mUndo->HistoryChanged.Connect([this] { UndoChanged.Raise(); });
}

bool GridEngine::HandleUndoKey(int16_t keyCode, int16_t shift) {
  if (!mUndoKeys || (shift & kCtrlMask) == 0 || (shift & kAltMask) != 0) return false;
  const bool withShift = (shift & kShiftMask) != 0;
  const bool undo = keyCode == kKeyZ && !withShift;
  const bool redo = keyCode == kKeyY || (keyCode == kKeyZ && withShift);
  if (!undo && !redo) return false;
  try {
    PlayHistory(undo);
  } catch (const std::exception&) {
    // A handler's own failure during the playback: the handler was told, and
    // the step was played whole.
  }
  return true;
}

}  // namespace vantrel::grid
