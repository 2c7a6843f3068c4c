/*
 * Test fixtures for the file procedures. ScheduleObjects bundles the items, categories, settings
 * and rooms handed to FileOps::SaveFile and FileOps::LoadFile, and each ScheduleFileTest builds a
 * fresh set. The fixture also holds a headless platform whose message-box log tests read through
 * Boxes, and a private folder for the files. Static builders make the exact message-box requests
 * that tests compare against that log.
 */
#pragma once
// The objects a control hands to the file procedures, fresh for each test,
// with headless message boxes and a private folder for the files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "support/temp_folder.h"
#include "vantrel/files/file_ops.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/globals.h"
#include "vantrel/model/other_categories.h"
#include "vantrel/model/properties.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::files::testing {

using vantrel::testing::ReadBytes;
using vantrel::testing::TempFolder;
using vantrel::testing::WriteBytes;

// Each construction makes new objects, and copying a ScheduleObjects copies only the shared
// pointers, so both copies share the same objects.
struct ScheduleObjects {
  std::shared_ptr<clsScheduleCol> items = std::make_shared<clsScheduleCol>();
  // The category list gets the name "Categories" rather than an empty one.
  std::shared_ptr<clsCategoryCol> categories = MakeCategoryList();
  std::shared_ptr<clsProperties> settings = std::make_shared<clsProperties>();
  std::shared_ptr<clsRoomCol> rooms = std::make_shared<clsRoomCol>();

  static std::shared_ptr<clsCategoryCol> MakeCategoryList() {
    auto list = std::make_shared<clsCategoryCol>();
    list->SetName("Categories");
    return list;
  }

  // Unless withRooms is set, rooms is passed as nullptr, so the file procedures get no room list.
  bool Save(const std::string& path, bool withRooms = false) const {
    return FileOps::SaveFile(path, items, categories, settings, withRooms ? rooms : nullptr);
  }
  // Load can be const because const covers only the pointers; LoadFile still fills the objects
  // they point to.
  bool Load(const std::string& path, bool withRooms = false) const {
    return FileOps::LoadFile(path, items, categories, settings, withRooms ? rooms : nullptr);
  }
};

class ScheduleFileTest : public ::testing::Test {
 protected:
  // The reference is to the live log, and ClearBoxes empties it, so a later comparison sees only
  // boxes shown after the clear.
  const std::vector<platform::MessageBoxRequest>& Boxes() const { return platform_.MessageBoxes().Shown(); }
  void ClearBoxes() { platform_.MessageBoxes().ClearLog(); }

  // Builds the request a failing file procedure is expected to show: ErrorBoxText's text, the
  // "Error!" title, an exclamation icon and an OK button.
  static platform::MessageBoxRequest ErrorBox(int32_t number, const std::string& description,
                                              const std::string& procedure) {
    return {ErrorBoxText(number, description, procedure), "Error!", platform::MsgIcon::Exclamation,
            platform::MsgButtons::OK, 1};
  }
  static platform::MessageBoxRequest PreviousVersionBox() {
    // The texts must match byte for byte, including the \r\n line breaks.
    return {"This file was saved with a previous version of this software. When\r\n"
            "it is next saved, it will no longer be compatible with older versions.",
            "Warning!", platform::MsgIcon::Information, platform::MsgButtons::OK, 1};
  }
  static platform::MessageBoxRequest IncompatibleBox() {
    return {"The specified file was saved with a non-compatable\r\n"
            "version of this software. This file can not be opened.",
            "Error!", platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1};
  }
  static platform::MessageBoxRequest MissingFileBox() {
    return {"The specified file does not exist.", "Error!", platform::MsgIcon::Information, platform::MsgButtons::OK,
            1};
  }

  std::string WriteFile(const std::string& name, const std::string& bytes) const {
    const std::string path = folder_.File(name);
    WriteBytes(path, bytes);
    return path;
  }

  // platform_ is declared first, so it is constructed before the folder and schedule and destroyed
  // after them.
  vantrel::testing::ScopedHeadlessPlatform platform_;
  TempFolder folder_;
  ScheduleObjects schedule_;
};

}  // namespace vantrel::files::testing
