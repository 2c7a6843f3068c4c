/*
 * Checks that FindSystemInfoTool walks a colon-separated search path in order and returns the
 * first known tool file its owner can execute. Files without execute permission are skipped, and
 * std::nullopt comes back when no folder on the path holds one or the path is empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"
#include "vantrel/platform/system/system_info_tool.h"

namespace vantrel::platform {
namespace {

void MakeFile(const std::string& path, std::filesystem::perms permissions) {
  std::ofstream(path) << "#!/bin/sh\n";
  std::filesystem::permissions(path, permissions);
}

TEST(SystemInfoTool, FindsTheFirstKnownToolThatCanRunOnTheSearchPath) {
  vantrel::testing::TempFolder first;
  vantrel::testing::TempFolder second;
  const auto executable = std::filesystem::perms::owner_all;
  const auto readable = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
  MakeFile(first.File("hardinfo"), readable);  // not executable: passed over
  MakeFile(second.File("hardinfo"), executable);
  MakeFile(second.File("kinfocenter"), executable);
  // The empty entries at both ends and between the two folders must be skipped, not read as
  // folders.
  const std::string searchPath = ":" + first.Path() + "::" + second.Path() + ":";

  // The first folder's hardinfo cannot run, so the second folder's copy is returned.
  EXPECT_EQ(FindSystemInfoTool(searchPath), second.File("hardinfo"));
  EXPECT_EQ(FindSystemInfoTool(first.Path()), std::nullopt);
  EXPECT_EQ(FindSystemInfoTool(""), std::nullopt);
}

}  // namespace
}  // namespace vantrel::platform
