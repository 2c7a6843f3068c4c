/*
 * These tests check ReplaceFileContents, which writes the new bytes to a hidden temporary beside
 * the target, flushes and closes it, renames it over the target and then flushes the folder.
 * Failures surface as thrown errors, and ErrorNumberOf reads their number, or 0 when nothing was
 * thrown. FaultyFileSteps stands in for the file calls: it records the steps taken and the
 * temporary paths created, makes chosen calls fail with a given errno, and limits how many bytes
 * each write takes. Other tests cover how a save clears temporaries left by earlier saves,
 * skipping any whose file lock is still held.
 */
#include "vantrel/platform/safe_file_replace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/error_expectations.h"
#include "support/file_step_faults.h"
#include "support/temp_folder.h"
#include "vantrel/core/error.h"

namespace vantrel::platform {
namespace {

using testing::ErrorNumberOf;
using testing::FaultyFileSteps;
using testing::ReadBytes;
using testing::Step;
using testing::TempFolder;
using testing::WriteBytes;

// Returns 0 when the replace succeeds, which lets a test compare success and each failure against
// one expected number.
int32_t ReplaceErrorNumber(const std::string& path, const std::string& bytes) {
  return ErrorNumberOf([&] { ReplaceFileContents(path, bytes); });
}

TEST(SafeFileReplace, WritesANewFileAndLeavesNothingElse) {
  TempFolder folder;
  const std::string path = folder.File("week.sch");
  // The explicit length of 4 keeps the leading NUL byte; without it the string would end at the
  // first NUL.
  ReplaceFileContents(path, std::string("\x00\x01zz", 4));
  EXPECT_EQ(ReadBytes(path), std::string("\x00\x01zz", 4));
  // Only the target is listed, so the temporary was renamed onto it and nothing else is left.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"week.sch"});
}

TEST(SafeFileReplace, ReplacesTheOldFileKeepingItsPermissions) {
  TempFolder folder;
  const std::string path = folder.File("week.sch");
  WriteBytes(path, "a much longer old content");
  ::chmod(path.c_str(), 0640);
  // The new content is shorter than the old one, so reading back exactly "new" shows no stale tail
  // of the old file remains.
  ReplaceFileContents(path, "new");
  EXPECT_EQ(ReadBytes(path), "new");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  // The temporary is a new file, so the 0640 mode must be copied onto it from the old file before
  // the rename.
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_EQ(folder.Entries().size(), 1u);
}

TEST(SafeFileReplace, AFailedRenameKeepsWhatWasThereAndRemovesTheTemporaryFile) {
  TempFolder folder;
  // A folder in the way of the rename: the rename fails after the bytes were written.
  const std::string path = folder.File("taken");
  // A folder with a file inside stands where the target should be, so the rename onto it fails
  // after the bytes have already been written.
  std::filesystem::create_directory(path);
  WriteBytes(folder.File("taken/inside"), "old");
  EXPECT_EQ(ReplaceErrorNumber(path, "new"), 75);
  EXPECT_EQ(ReadBytes(folder.File("taken/inside")), "old");
  // The temporary created before the failed rename has been removed.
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
  // Two entries, the real file and the link, mean the link was not replaced by a regular file and
  // no temporary is left.
  EXPECT_EQ(folder.Entries().size(), 2u);
}

TEST(SafeFileReplace, AWriteProtectedFileIsRefused) {
  // The superuser is not stopped by the 0444 mode, so the test would not show the refusal.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  TempFolder folder;
  const std::string path = folder.File("locked.sch");
  WriteBytes(path, "old");
  ::chmod(path.c_str(), 0444);
  // The folder is still writable, so this refusal depends on the file's own mode, and it reports
  // the same number as a failed create.
  EXPECT_EQ(ReplaceErrorNumber(path, "new"), 75);
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"locked.sch"});
}

TEST(SafeFileReplace, AMissingFolderIsAPathError) {
  TempFolder folder;
  EXPECT_EQ(ReplaceErrorNumber(folder.File("no-such-folder/week.sch"), "new"), 75);
  // An empty path fails with the same number as a missing folder.
  EXPECT_EQ(ReplaceErrorNumber("", "new"), 75);
}

TEST(SafeFileReplace, TheStepsComeInTheOrderThatKeepsTheOldFileUntilTheNewOneIsOnDisk) {
  TempFolder folder;
  const std::string path = folder.File("week.sch");
  FaultyFileSteps steps;
  ReplaceFileContents(path, "new", steps);
  // Write, Sync and Close all come before Rename, so the name switches only to a file whose bytes
  // are already flushed. SyncFolder comes last so that the rename itself is made durable.
  EXPECT_EQ(steps.Taken(), (std::vector<Step>{Step::Create, Step::Write, Step::Sync, Step::Close, Step::Rename,
                                              Step::SyncFolder}));
  EXPECT_EQ(ReadBytes(path), "new");
}

// A hidden name beside the target with 64 random bits, new for every save.
TEST(SafeFileReplace, TemporaryNamesAreFreshAndUnguessable) {
  TempFolder folder;
  const std::string path = folder.File("week.sch");
  FaultyFileSteps steps;
  ReplaceFileContents(path, "first", steps);
  ReplaceFileContents(path, "second", steps);
  ASSERT_EQ(steps.CreatedPaths().size(), 2u);
  EXPECT_NE(steps.CreatedPaths()[0], steps.CreatedPaths()[1]);
  // Only lowercase hex matches, so the uppercase name in a later test is not treated as a
  // temporary.
  const std::regex pattern(R"(\.~vantrel-[0-9a-f]{16}\.tmp)");
  for (const std::string& created : steps.CreatedPaths()) {
    // The temporary is created in the target's own folder, so the rename never crosses
    // filesystems, which would fail with EXDEV.
    EXPECT_EQ(std::filesystem::path(created).parent_path(), std::filesystem::path(folder.Path()));
    EXPECT_TRUE(std::regex_match(std::filesystem::path(created).filename().string(), pattern)) << created;
  }
}

TEST(SafeFileReplace, ATakenTemporaryNameIsDrawnAgain) {
  TempFolder folder;
  const std::string path = folder.File("week.sch");
  FaultyFileSteps steps;
  // The first two creates fail with EEXIST. Each failure draws a new name, and the third create
  // succeeds, which gives three recorded paths.
  steps.FailAt(Step::Create, EEXIST, 2);
  ReplaceFileContents(path, "new", steps);
  EXPECT_EQ(steps.CreatedPaths().size(), 3u);
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"week.sch"});
}

TEST(SafeFileReplace, ShortWritesAreContinuedUntilEveryByteIsOut) {
  TempFolder folder;
  const std::string path = folder.File("week.sch");
  FaultyFileSteps steps;
  // Each write takes at most 3 bytes, so the 25-byte content needs 9 writes, and the loop has to
  // resume after each short write.
  steps.LimitWritesTo(3);
  const std::string content = "a schedule of some length";
  ReplaceFileContents(path, content, steps);
  EXPECT_EQ(ReadBytes(path), content);
}

struct StepFault {
  Step step;
  int error;
  int32_t expected;
  // Failing starts at this call of the step, counted from 1, and the failure count given to FailAt
  // is 1.
  int call = 1;  // which call of the step fails
};

// Any failing step before the rename costs nothing: the old file stays as it
// was and the temporary file is gone.
TEST(SafeFileReplace, AFailureAtAnyStepBeforeTheRenameLeavesTheOldFileAndNoTemporary) {
  // The table shows how errors map to numbers: create and rename failures give 75, a full disk or
  // exceeded quota gives 61, and EIO at write, sync or close gives 57.
  const std::vector<StepFault> faults = {
      {Step::Create, EACCES, 75}, {Step::Write, ENOSPC, 61}, {Step::Write, EDQUOT, 61},
      {Step::Write, EIO, 57},     {Step::Write, EIO, 57, 2}, {Step::Sync, EIO, 57},
      {Step::Sync, ENOSPC, 61},   {Step::Close, EIO, 57},    {Step::Rename, EXDEV, 75},
      {Step::Rename, EACCES, 75},
  };
  for (const StepFault& fault : faults) {
    SCOPED_TRACE(testing::StepName(fault.step) + " call " + std::to_string(fault.call) + " errno " +
                 std::to_string(fault.error));
    TempFolder folder;
    const std::string path = folder.File("week.sch");
    WriteBytes(path, "the previous schedule");
    FaultyFileSteps steps;
    // The 12 bytes of "new contents" need six writes, so the {Write, EIO, 57, 2} case fails after
    // the first two bytes are already out.
    steps.LimitWritesTo(2);  // several writes, so that a later one can fail
    steps.FailAt(fault.step, fault.error, 1, fault.call);
    EXPECT_EQ(ErrorNumberOf([&] { ReplaceFileContents(path, "new contents", steps); }), fault.expected);
    EXPECT_EQ(ReadBytes(path), "the previous schedule");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"week.sch"});
    // Every descriptor opened for the temporary is closed on each failure path.
    EXPECT_EQ(steps.OpenDescriptors(), 0);
  }
}

TEST(SafeFileReplace, AWriteThatTakesNothingIsADeviceError) {
  TempFolder folder;
  const std::string path = folder.File("week.sch");
  FaultyFileSteps steps;
  // A write that accepts 0 bytes would make the write loop spin forever, so it is reported as an
  // error instead.
  steps.LimitWritesTo(0);
  EXPECT_EQ(ErrorNumberOf([&] { ReplaceFileContents(path, "new", steps); }), 57);
  // With no old file there, a failed save leaves the folder empty: no target and no temporary.
  EXPECT_TRUE(folder.Entries().empty());
}

TEST(SafeFileReplace, AFolderThatCannotBeFlushedIsNoErrorButAFailingDeviceIs) {
  // These errno values from the folder flush mean the folder cannot be flushed at all, so the save
  // still succeeds and reports 0.
  for (const int error : {EINVAL, ENOTSUP, EACCES}) {
    TempFolder folder;
    const std::string path = folder.File("week.sch");
    FaultyFileSteps steps;
    steps.FailAt(Step::SyncFolder, error);
    EXPECT_EQ(ErrorNumberOf([&] { ReplaceFileContents(path, "new", steps); }), 0) << error;
    EXPECT_EQ(ReadBytes(path), "new");
  }
  // After the rename the new contents are in place; the caller still hears
  // that they may not be on the disk.
  TempFolder folder;
  const std::string path = folder.File("week.sch");
  WriteBytes(path, "old");
  FaultyFileSteps steps;
  steps.FailAt(Step::SyncFolder, EIO);
  // EIO from the folder flush is reported even though the rename already put the new contents in
  // place.
  EXPECT_EQ(ErrorNumberOf([&] { ReplaceFileContents(path, "new", steps); }), 57);
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"week.sch"});
}

// What a save killed before its rename leaves behind.
constexpr const char* kLeftTemporary = ".~vantrel-0123456789abcdef.tmp";

TEST(SafeFileReplace, ATemporaryLeftByAnEndedSaveIsRemovedByTheNextSave) {
  TempFolder folder;
  const std::string path = folder.File("week.sch");
  WriteBytes(folder.File(kLeftTemporary), "half a sche");
  // The save goes to a different file in the same folder, and it still removes the abandoned
  // temporary.
  ReplaceFileContents(folder.File("other.sch"), "new");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"other.sch"}) << "any save into the folder clears up";
}

TEST(SafeFileReplace, OnlyFilesUnderTheTemporaryNamePatternAreRemoved) {
  TempFolder folder;
  // Each name misses the pattern in one way: uppercase hex, 15 digits, a trailing "~", no leading
  // dot, or an unrelated name.
  const std::vector<std::string> kept = {".~vantrel-0123456789ABCDEF.tmp", ".~vantrel-0123456789abcde.tmp",
                                         ".~vantrel-0123456789abcdef.tmp~", "~vantrel-0123456789abcdef.tmp",
                                         "notes.tmp"};
  for (const std::string& name : kept) WriteBytes(folder.File(name), "keep");
  // A folder and a symlink that do match the pattern are still kept, so only regular files are
  // removed.
  std::filesystem::create_directory(folder.File(".~vantrel-00000000000000aa.tmp"));
  WriteBytes(folder.File("linked"), "keep");
  std::filesystem::create_symlink(folder.File("linked"), folder.File(".~vantrel-00000000000000bb.tmp"));

  ReplaceFileContents(folder.File("week.sch"), "new");
  // The 5 kept files plus the folder, the symlink, "linked" and the new "week.sch" make 4 more.
  EXPECT_EQ(folder.Entries().size(), kept.size() + 4);
  for (const std::string& name : kept) EXPECT_EQ(ReadBytes(folder.File(name)), "keep") << name;
  EXPECT_TRUE(std::filesystem::is_directory(folder.File(".~vantrel-00000000000000aa.tmp")));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File(".~vantrel-00000000000000bb.tmp")));
}

TEST(SafeFileReplace, ATemporaryHeldByASaveInProgressIsLeftAlone) {
  TempFolder folder;
  const std::string held = folder.File(kLeftTemporary);
  WriteBytes(held, "being written");
  const int descriptor = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  // An exclusive non-blocking flock on the temporary stands for a save still writing it, and the
  // next save must leave it alone.
  ASSERT_EQ(::flock(descriptor, LOCK_EX | LOCK_NB), 0);
  ReplaceFileContents(folder.File("week.sch"), "new");
  EXPECT_EQ(ReadBytes(held), "being written");
  ::close(descriptor);
  // The lock was released by close, so this save finds the file unlocked and removes it.
  ReplaceFileContents(folder.File("week.sch"), "newer");
  EXPECT_FALSE(std::filesystem::exists(held)) << "once no one holds it, it is an abandoned temporary";
}

// Another save into the same folder, made between the closing of a save's
// temporary file and its rename, must not take that file away.
class StepsWithASaveBeforeTheRename : public FaultyFileSteps {
 public:
  explicit StepsWithASaveBeforeTheRename(std::string otherPath) : otherPath_(std::move(otherPath)) {}
  // A whole other save into the same folder runs, including its clearing of temporaries, after
  // this save's Close and before its own rename goes through.
  int Rename(const std::string& from, const std::string& to) override {
    ReplaceFileContents(otherPath_, "other");
    return FaultyFileSteps::Rename(from, to);
  }

 private:
  std::string otherPath_;
};

TEST(SafeFileReplace, ASaveInProgressHoldsItsTemporaryUntilTheRename) {
  TempFolder folder;
  const std::string path = folder.File("week.sch");
  WriteBytes(path, "old");
  StepsWithASaveBeforeTheRename steps(folder.File("other.sch"));
  ReplaceFileContents(path, "new", steps);
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(ReadBytes(folder.File("other.sch")), "other");
  // Both targets exist and no temporary is left, so the inner save did not take away the outer
  // save's closed temporary.
  EXPECT_EQ(folder.Entries().size(), 2u);
}

}  // namespace
}  // namespace vantrel::platform
