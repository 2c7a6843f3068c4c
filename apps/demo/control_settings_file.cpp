/*
 * Loads a grid control's properties from a file into a memory property store and saves them back
 * the same way. Any exception is caught and reported to the platform's message boxes under the
 * name of the procedure. Loading does nothing when the file is absent. ClearStoredLists empties
 * the categories afterwards, for hosts that fill their own lists.
 */
#include "demo/control_settings_file.h"

#include <QStandardPaths>
#include <system_error>

#include "vantrel/model/globals.h"
#include "vantrel/platform/property_store_text.h"
#include "vantrel/platform/services.h"

namespace vantrel::demo {

namespace {
constexpr const char* kLoadProcedure = "LoadControlSettings";
constexpr const char* kSaveProcedure = "SaveControlSettings";
}  // namespace

std::filesystem::path UserSettingsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
}

void LoadControlSettings(grid::GridControl& control, const std::filesystem::path& file) {
  std::error_code missing;
  // With the error_code form, a path that cannot be checked counts as missing instead of throwing.
  if (!std::filesystem::exists(file, missing)) return;
  try {
    const platform::MemoryPropertyStore store = platform::LoadPropertyStore(file);
    control.ReadProperties(store);
  } catch (...) {
    ReportCaught(*platform::Current().messageBoxes, kLoadProcedure);
  }
}

void ClearStoredLists(grid::GridControl& control) {
  // Each list is emptied only when the control has it.
  if (control.Categories()) control.Categories()->Clear();
  if (control.ScheduleItems()) control.ScheduleItems()->Categories()->Clear();
}

void SaveControlSettings(grid::GridControl& control, const std::filesystem::path& file) {
  try {
    platform::MemoryPropertyStore store;
    control.WriteProperties(store);
    // The folder may not exist yet on the first run.
    std::filesystem::create_directories(file.parent_path());
    platform::SavePropertyStore(store, file);
  } catch (...) {
    ReportCaught(*platform::Current().messageBoxes, kSaveProcedure);
  }
}

}  // namespace vantrel::demo
