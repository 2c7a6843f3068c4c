#pragma once
// Opening, saving and closing the whole schedule of a grid control, in the
// steps the controls' own OpenFile, Save and CloseSchedule take, for the
// programs that host a control until the controls carry these methods
// themselves. Internal: not part of the public headers.
//
// Opening holds the drawing back while the file refills the collections and
// the settings record, applies the file's settings, marks the items clean and
// repaints once. The day grid's files carry no rooms.

#include <string>

#include "vantrel/grid/grid_engine.h"

namespace vantrel::grid {

// True when the file was read. Failures are reported in the error box (the
// reader's own, or "OpenFile"); the schedule was closed first, so after a
// failure it is empty.
bool OpenScheduleFile(GridEngine& engine, const std::string& path);
// True when the file was written; failures are reported by the writer.
bool SaveScheduleFile(GridEngine& engine, const std::string& path);
// Clears the room list (room grid), the item collection's texts and items,
// and repaints. The categories stay.
void CloseScheduleFile(GridEngine& engine);

// The control's dirty state: the item collection's, the category list's, the
// room list's (room grid) and the settings record's Dirty, any of them.
bool IsScheduleDirty(const GridEngine& engine);
// Marks all of them clean, as the host's write of False to the control's Dirty.
void MarkScheduleClean(GridEngine& engine);

}  // namespace vantrel::grid
