// Saving a property store never destroys the previous file: with any step
// failing, or the process ending at any step, the file is either the whole old
// store or the whole new one, and no temporary file stays behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/error_expectations.h"
#include "support/file_step_faults.h"
#include "support/temp_folder.h"
#include "vantrel/core/error.h"
#include "vantrel/platform/memory_property_store.h"
#include "vantrel/platform/property_store_text.h"

namespace vantrel::platform {
namespace {

using vantrel::testing::ErrorNumberOf;
using vantrel::testing::FaultyFileSteps;
using vantrel::testing::ReadBytes;
using vantrel::testing::RunInChild;
using vantrel::testing::Step;
using vantrel::testing::TempFolder;

// Small writes, so that a save takes several and any of them can fail.
constexpr size_t kWriteSize = 16;

// The store saved before every case: one long, so its text differs from NewStore's and reading the
// file shows which of the two is on disk.
MemoryPropertyStore OldStore() {
  MemoryPropertyStore store;
  store.WriteLong("DayLength", 8);
  return store;
}

// Three keys of different kinds plus a long caption, so the formatted text is well over one
// 16-byte write and a save takes several writes.
MemoryPropertyStore NewStore() {
  MemoryPropertyStore store;
  store.WriteLong("DayLength", 12);
  store.WriteText("Caption", "Rooms of the second floor, west wing");
  store.WriteBoolean("AllowAdd", false);
  return store;
}

class PropertyStoreCrashSafety : public ::testing::Test {
 protected:
  // Saves the old store with no faults injected, then keeps its bytes on disk and the new store's
  // formatted text; every case compares the file against one of these two whole texts.
  void SetUp() override {
    path_ = folder_.File("form1.properties");
    SavePropertyStore(OldStore(), path_);
    oldText_ = ReadBytes(path_);
    newText_ = FormatPropertyStore(NewStore());
  }

  TempFolder folder_;
  std::string path_;
  std::string oldText_;
  std::string newText_;
};

// error is the errno injected, call is which occurrence of that step fails, and number is the
// error number the save must raise for it.
struct FailedStep {
  Step step;
  int error;
  int call;
  int32_t number;
  bool newFileInPlace;  // the failure came after the rename
};

TEST_F(PropertyStoreCrashSafety, AFailingStepKeepsOneWholeFileAndRaisesItsError) {
  const std::vector<FailedStep> cases = {
      {Step::Create, EACCES, 1, errnum::kPathFileAccessError.number, false},
      {Step::Write, ENOSPC, 1, errnum::kDiskFull.number, false},
      {Step::Write, EIO, 3, errnum::kDeviceIo.number, false},
      {Step::Sync, EIO, 1, errnum::kDeviceIo.number, false},
      {Step::Close, EIO, 1, errnum::kDeviceIo.number, false},
      {Step::Rename, EXDEV, 1, errnum::kPathFileAccessError.number, false},
      {Step::SyncFolder, EIO, 1, errnum::kDeviceIo.number, true},
  };
  // Each case first restores the old file. For example, Write with EIO at call 3 fails after two
  // 16-byte writes of the new text went through, yet the file must still read as the old store.
  for (const FailedStep& failure : cases) {
    SCOPED_TRACE(vantrel::testing::StepName(failure.step) + " call " + std::to_string(failure.call));
    SavePropertyStore(OldStore(), path_);
    FaultyFileSteps steps;
    steps.LimitWritesTo(kWriteSize);
    steps.FailAt(failure.step, failure.error, 1, failure.call);
    EXPECT_EQ(ErrorNumberOf([&] { SavePropertyStore(NewStore(), path_, steps); }), failure.number);
    EXPECT_EQ(ReadBytes(path_), failure.newFileInPlace ? newText_ : oldText_);
    // Only the target may remain, so the temporary is removed on every failure, including the
    // folder sync that fails after the rename.
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"form1.properties"});
    EXPECT_EQ(steps.OpenDescriptors(), 0);
  }
}

TEST_F(PropertyStoreCrashSafety, AProcessEndedAtAnyStepLeavesOneWholeFileAndTheNextSaveClearsUp) {
  // Counts the steps of an undisturbed save in a separate scratch folder, so the loop below can
  // end a child process before each of them.
  size_t stepCount = 0;
  {
    const TempFolder scratch;
    FaultyFileSteps steps;
    steps.LimitWritesTo(kWriteSize);
    SavePropertyStore(NewStore(), scratch.File("count.properties"), steps);
    stepCount = steps.Taken().size();
  }
  ASSERT_GT(stepCount, 6u) << "the save should take several writes";
  bool someTemporaryWasLeft = false;
  // The file holds the new store only when k is the last step. Before that, the rename has not
  // happened and the old store is still whole.
  for (size_t k = 1; k <= stepCount; ++k) {
    SCOPED_TRACE("ended before step " + std::to_string(k));
    SavePropertyStore(OldStore(), path_);
    const int status = RunInChild([&] {
      FaultyFileSteps steps;
      steps.LimitWritesTo(kWriteSize);
      steps.EndProcessAt(k);
      SavePropertyStore(NewStore(), path_, steps);
    });
    ASSERT_EQ(status, vantrel::testing::kEndedAtStepStatus);
    EXPECT_EQ(ReadBytes(path_), k < stepCount ? oldText_ : newText_);
    EXPECT_EQ(LoadPropertyStore(path_), k < stepCount ? OldStore() : NewStore());
    // An ended child may leave its temporary beside the file. The save that follows must remove
    // it, so afterwards the folder again holds only form1.properties.
    someTemporaryWasLeft = someTemporaryWasLeft || folder_.Entries().size() > 1;

    SavePropertyStore(NewStore(), path_);
    EXPECT_EQ(ReadBytes(path_), newText_);
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"form1.properties"});
  }
  EXPECT_TRUE(someTemporaryWasLeft) << "a process ended between creating and renaming leaves its temporary";
}

}  // namespace
}  // namespace vantrel::platform
