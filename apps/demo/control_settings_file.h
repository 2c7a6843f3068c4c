#pragma once
// Each tab's control settings between runs: a property-store file per control
// in a per-user folder, read when the demo starts and written when it ends,
// as a form designer keeps a form's controls.

#include <filesystem>
#include <string>

#include "vantrel/grid/grid_control.h"

namespace vantrel::demo {

// The platform's per-user configuration folder of this program.
std::filesystem::path UserSettingsFolder();

// Reads the file into the control when there is one; a file that cannot be
// read is reported in the error box and the control keeps its settings.
void LoadControlSettings(grid::GridControl& control, const std::filesystem::path& file);
// Empties the category list and the other-category groups read with the
// settings, for a host that fills its lists itself.
void ClearStoredLists(grid::GridControl& control);
// Writes the control's settings through the safe save routine, creating the
// folder; a failure is reported in the error box.
void SaveControlSettings(grid::GridControl& control, const std::filesystem::path& file);

}  // namespace vantrel::demo
