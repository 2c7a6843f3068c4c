#pragma once
// Opening, saving and closing the schedule of a grid control, in the steps the
// controls' own OpenFile, Save and CloseSchedule take: opening holds the
// drawing back while the file refills the collections, applies the file's
// settings, marks everything clean and repaints once.

#include <string>

#include "vantrel/grid/grid_engine.h"

namespace vantrel::demo {

// Clears the room list (room grid), the item collection's texts and items, and repaints.
void CloseSchedule(grid::GridEngine& engine);
// True when the file was read; failures are reported by the reader.
bool OpenSchedule(grid::GridEngine& engine, const std::string& path);
// True when the file was written; failures are reported by the writer.
bool SaveSchedule(grid::GridEngine& engine, const std::string& path);

}  // namespace vantrel::demo
