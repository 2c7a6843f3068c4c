// The schedule as a whole: closing it, opening and saving it as a file, and
// the conflicts an item would have. Opening holds the drawing back while the
// file refills the collections and the settings record, applies the file's
// settings, marks the items clean and repaints once. The day grid's files
// carry no rooms.

#include <memory>
#include <string>

#include "vantrel/files/file_ops.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/update_batch.h"
#include "vantrel/model/conflict_builders.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/safe_file_replace.h"

namespace vantrel::grid {

namespace {

// The objects a file is read into or written from, held for the whole call:
// a handler the file procedures set off may replace the control's own.
struct ScheduleParts {
  explicit ScheduleParts(GridEngine& engine)
      : items(engine.ScheduleItems()),
        categories(engine.Categories()),
        settings(engine.Settings()),
        rooms(engine.Kind() == GridKind::Rooms ? engine.Rooms() : nullptr) {}

  std::shared_ptr<clsScheduleCol> items;
  std::shared_ptr<clsCategoryCol> categories;
  std::shared_ptr<clsProperties> settings;
  std::shared_ptr<clsRoomCol> rooms;
};

}  // namespace

void GridEngine::CloseSchedule() {
  // The collections' events reach the host too.
  const std::weak_ptr<bool> life = mLife;
  if (mKind == GridKind::Rooms) {
    if (const std::shared_ptr<clsRoomCol> rooms = mRooms) rooms->Clear();
    if (life.expired()) return;
  }
  if (const std::shared_ptr<clsScheduleCol> items = mScheduleItems) items->CloseSchedule();
  if (life.expired()) return;
  // Nothing of the closed schedule is left to undo.
  mUndo->Clear();
  Refresh();
}

bool GridEngine::OpenFile(const std::string& fileName) {
  bool opened = false;
  // The reader's boxes (a missing file, an earlier format, a failure) and the
  // settings' notifications reach the host, which may destroy the control:
  // nothing here touches it once it is gone, the batch included.
  const std::weak_ptr<bool> life = mLife;
  // Cleared, refilled and set up in one batch: the grid repaints once, at its end.
  const UpdateBatch batch(*this);
  try {
    CloseSchedule();
    if (life.expired()) return false;
    const ScheduleParts parts(*this);
    opened = FileOps::LoadFile(fileName, parts.items, parts.categories, parts.settings, parts.rooms);
    if (life.expired()) return opened;
    ResetSeriesProps();
    if (life.expired()) return opened;
    if (const std::shared_ptr<clsScheduleCol> items = mScheduleItems) items->Internal().SetDirty(false);
  } catch (...) {
    if (!life.expired()) ReportFailure("OpenFile");
  }
  // The box may have run host code that closed the control.
  if (!life.expired()) {
    mUndo->Clear();
    if (opened) mUndo->MarkSaved();
  }
  return opened;
}

bool GridEngine::Save(const std::string& fileName) {
  const std::weak_ptr<bool> life = mLife;
  const ScheduleParts parts(*this);
  // The writer fills the reason in before its box; after the box only a
  // control that is still there marks its saved point.
  const bool saved = FileOps::SaveFile(fileName, parts.items, parts.categories, parts.settings, parts.rooms,
                                       platform::SystemFileSteps(), &mSaveError);
  if (saved && !life.expired()) mUndo->MarkSaved();
  return saved;
}

std::shared_ptr<clsConflictCol> GridEngine::GetDayConflicts(Date itemDate, Date itemTime, int32_t itemLength,
                                                            int32_t ignoreIndex) {
  return BuildDayConflicts(itemDate, itemTime, itemLength, mScheduleItems, ignoreIndex);
}

std::shared_ptr<clsConflictCol> GridEngine::GetRoomConflicts(const std::string& room, Date itemTime,
                                                             int32_t itemLength, int32_t ignoreIndex) {
  return BuildRoomConflicts(room, itemTime, itemLength, mScheduleItems, mRooms, ignoreIndex);
}

}  // namespace vantrel::grid
