#include "vantrel/grid/schedule_file_session.h"

#include <memory>

#include "vantrel/files/file_ops.h"
#include "vantrel/grid/update_batch.h"
#include "vantrel/model/globals.h"

namespace vantrel::grid {

namespace {

bool HasRooms(const GridEngine& engine) { return engine.Kind() == GridKind::Rooms; }

// The objects a file is read into or written from, held for the whole call:
// a handler the file procedures set off may replace the control's own.
struct ScheduleParts {
  explicit ScheduleParts(GridEngine& engine)
      : items(engine.ScheduleItems()),
        categories(engine.Categories()),
        settings(engine.Settings()),
        rooms(HasRooms(engine) ? engine.Rooms() : nullptr) {}

  std::shared_ptr<clsScheduleCol> items;
  std::shared_ptr<clsCategoryCol> categories;
  std::shared_ptr<clsProperties> settings;
  std::shared_ptr<clsRoomCol> rooms;
};

}  // namespace

void CloseScheduleFile(GridEngine& engine) {
  if (HasRooms(engine)) {
    if (const std::shared_ptr<clsRoomCol> rooms = engine.Rooms()) rooms->Clear();
  }
  if (const std::shared_ptr<clsScheduleCol> items = engine.ScheduleItems()) items->CloseSchedule();
  engine.Refresh();
}

bool OpenScheduleFile(GridEngine& engine, const std::string& path) {
  bool opened = false;
  // Cleared, refilled and set up in one batch: the grid repaints once, at its end.
  const UpdateBatch batch(engine);
  try {
    CloseScheduleFile(engine);
    const ScheduleParts parts(engine);
    opened = FileOps::LoadFile(path, parts.items, parts.categories, parts.settings, parts.rooms);
    engine.ResetSeriesProps();
    if (const std::shared_ptr<clsScheduleCol> items = engine.ScheduleItems()) items->Internal().SetDirty(false);
  } catch (...) {
    ReportCaught(*engine.Services().messageBoxes, "OpenFile");
  }
  return opened;
}

bool SaveScheduleFile(GridEngine& engine, const std::string& path) {
  const ScheduleParts parts(engine);
  return FileOps::SaveFile(path, parts.items, parts.categories, parts.settings, parts.rooms);
}

bool IsScheduleDirty(const GridEngine& engine) { return engine.Dirty(); }

void MarkScheduleClean(GridEngine& engine) { engine.SetDirty(false); }

}  // namespace vantrel::grid
