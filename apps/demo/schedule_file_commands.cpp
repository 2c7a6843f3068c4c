/*
 * Moves a grid engine's schedule to and from files through FileOps, handing over the room list
 * only for a room grid. OpenSchedule first closes the present schedule and holds the engine busy
 * while the file loads. It then clears the dirty flag with refreshing switched off around the
 * change. Whatever happened, it ends by clearing busy and repainting once.
 */
#include "demo/schedule_file_commands.h"

#include <exception>

#include "vantrel/files/file_ops.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/services.h"

namespace vantrel::demo {

namespace {
// The day grid's files carry no rooms.
std::shared_ptr<clsRoomCol> RoomsOf(grid::GridEngine& engine) {
  return engine.Kind() == grid::GridKind::Rooms ? engine.Rooms() : nullptr;
}
}  // namespace

void CloseSchedule(grid::GridEngine& engine) {
  if (engine.Kind() == grid::GridKind::Rooms && engine.Rooms()) engine.Rooms()->Clear();
  engine.ScheduleItems()->CloseSchedule();
  engine.Refresh();
}

bool OpenSchedule(grid::GridEngine& engine, const std::string& path) {
  bool opened = false;
  try {
    engine.SetBusy(true);
    CloseSchedule(engine);
    opened = FileOps::LoadFile(path, engine.ScheduleItems(), engine.Categories(), engine.Settings(), RoomsOf(engine));
    engine.ResetSeriesProps();
    auto items = engine.ScheduleItems()->Internal();
    items.SetNoRefresh(true);
    items.SetDirty(false);
    items.SetNoRefresh(false);
  } catch (...) {
    ReportCaught(*platform::Current().messageBoxes, "OpenFile");
  }
  engine.SetBusy(false);
  engine.Refresh();
  return opened;
}

bool SaveSchedule(grid::GridEngine& engine, const std::string& path) {
  return FileOps::SaveFile(path, engine.ScheduleItems(), engine.Categories(), engine.Settings(), RoomsOf(engine));
}

}  // namespace vantrel::demo
