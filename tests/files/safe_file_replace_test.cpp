/*
 * Tests ReplaceFileContents, which puts the given bytes at a path in place of whatever file was
 * there. The checks are the new bytes, the old permission bits, a symbolic link that still points
 * at its target, and a folder that holds no leftover temporary file. ReplaceErrorNumber turns the
 * thrown Error into its number so failures can be compared directly. Each failing case expects 75,
 * the number the save tests pair with "Path/File access error", and leaves the old contents in
 * place.
 */
#include "vantrel/files/safe_file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/temp_folder.h"
#include "vantrel/core/error.h"

namespace vantrel::files {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Returns the thrown Error's number, or 0 when the replace returns normally; any other exception
// type escapes and fails the test.
int32_t ReplaceErrorNumber(const std::string& path, const std::string& bytes) {
  try {
    ReplaceFileContents(path, bytes);
  } catch (const Error& error) {
    return error.Number();
  }
  return 0;
}

TEST(SafeFileReplace, WritesANewFileAndLeavesNothingElse) {
  TempFolder folder;
  const std::string path = folder.File("week.sch");
  // The length 4 is given because the bytes start with a zero byte, which would end a plain
  // C-string constructor at once.
  ReplaceFileContents(path, std::string("\x00\x01zz", 4));
  EXPECT_EQ(ReadBytes(path), std::string("\x00\x01zz", 4));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"week.sch"});
}

TEST(SafeFileReplace, ReplacesTheOldFileKeepingItsPermissions) {
  TempFolder folder;
  const std::string path = folder.File("week.sch");
  // The old content is longer than "new", so an exact "new" afterwards shows that no tail of the
  // old bytes is left.
  WriteBytes(path, "a much longer old content");
  ::chmod(path.c_str(), 0640);
  ReplaceFileContents(path, "new");
  EXPECT_EQ(ReadBytes(path), "new");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  // Masking with 0777 keeps only the permission bits and drops the file-type bits of st_mode.
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_EQ(folder.Entries().size(), 1u);
}

TEST(SafeFileReplace, AFailedRenameKeepsWhatWasThereAndRemovesTheTemporaryFile) {
  TempFolder folder;
  // A folder in the way of the rename: the rename fails after the bytes were written.
  const std::string path = folder.File("taken");
  std::filesystem::create_directory(path);
  WriteBytes(folder.File("taken/inside"), "old");
  EXPECT_EQ(ReplaceErrorNumber(path, "new"), 75);
  EXPECT_EQ(ReadBytes(folder.File("taken/inside")), "old");
  // Only the folder itself remains, so the temporary file written before the failed rename was
  // removed.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"taken"});
}

TEST(SafeFileReplace, ALinkKeepsPointingAtTheFileThatGetsTheNewContents) {
  TempFolder folder;
  const std::string target = folder.File("real.sch");
  const std::string link = folder.File("link.sch");
  WriteBytes(target, "old");
  std::filesystem::create_symlink(target, link);
  ReplaceFileContents(link, "new");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "new");
  // The two entries are the link and its target, with no temporary file beside them.
  EXPECT_EQ(folder.Entries().size(), 2u);
}

TEST(SafeFileReplace, AWriteProtectedFileIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  TempFolder folder;
  const std::string path = folder.File("locked.sch");
  WriteBytes(path, "old");
  ::chmod(path.c_str(), 0444);
  // The folder stays writable, so the refusal is for the file's own read-only mode.
  EXPECT_EQ(ReplaceErrorNumber(path, "new"), 75);
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"locked.sch"});
}

TEST(SafeFileReplace, AMissingFolderIsAPathError) {
  TempFolder folder;
  EXPECT_EQ(ReplaceErrorNumber(folder.File("no-such-folder/week.sch"), "new"), 75);
  // An empty path is reported with the same number as a missing folder.
  EXPECT_EQ(ReplaceErrorNumber("", "new"), 75);
}

}  // namespace
}  // namespace vantrel::files
