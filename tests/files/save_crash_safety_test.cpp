// Saving a schedule never destroys the previous file: with any step of the
// save failing, or the process ending at any step, the file holds either the
// complete old schedule or the complete new one, and no temporary file stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "files/schedule_fixture.h"
#include "support/child_process.h"
#include "support/file_step_faults.h"

namespace vantrel::files::testing {
namespace {

using vantrel::testing::FaultyFileSteps;
using vantrel::testing::kEndedAtStepStatus;
using vantrel::testing::RunInChild;
using vantrel::testing::Step;

// Small writes, so that a save takes several and any of them can fail.
constexpr size_t kWriteSize = 64;

void FillNewSchedule(const ScheduleObjects& schedule) {
  schedule.items->Add("Dentist", 36651, 0.375, 45, "Check-up");
  schedule.items->Add("Review", 36652, 0.5, 90, std::string(300, 'n'));
  schedule.settings->SetDayLength(10);
}

class SaveCrashSafety : public ScheduleFileTest {
 protected:
  void SetUp() override {
    path_ = folder_.File("week.sch");
    const ScheduleObjects previous;
    previous.items->Add("Old", 36650, 0.25, 30, "Before");
    ASSERT_TRUE(previous.Save(path_));
    oldBytes_ = ReadBytes(path_);

    const ScheduleObjects twin;
    FillNewSchedule(twin);
    const TempFolder elsewhere;
    ASSERT_TRUE(twin.Save(elsewhere.File("new.sch")));
    newBytes_ = ReadBytes(elsewhere.File("new.sch"));
    ASSERT_NE(oldBytes_, newBytes_);

    FillNewSchedule(schedule_);
    ClearBoxes();
  }

  bool SaveWith(FaultyFileSteps& steps) const {
    return FileOps::SaveFile(path_, schedule_.items, schedule_.categories, schedule_.settings, nullptr, steps);
  }

  bool AnyDirty() const { return schedule_.items->Dirty() || schedule_.settings->Dirty(); }
  bool AllDirty() const { return schedule_.items->Dirty() && schedule_.settings->Dirty(); }

  // How many steps a save takes when none fails.
  size_t StepsOfACompleteSave() const {
    const TempFolder scratch;
    FaultyFileSteps steps;
    steps.LimitWritesTo(kWriteSize);
    const ScheduleObjects twin;
    FillNewSchedule(twin);
    FileOps::SaveFile(scratch.File("count.sch"), twin.items, twin.categories, twin.settings, nullptr, steps);
    return steps.Taken().size();
  }

  std::string path_;
  std::string oldBytes_;
  std::string newBytes_;
};

struct FailedStep {
  Step step;
  int error;
  int call;
  int32_t number;
  const char* description;
  bool newFileInPlace;  // the failure came after the rename
};

TEST_F(SaveCrashSafety, AFailingStepKeepsOneWholeFileShowsTheErrorAndLeavesTheScheduleUnsaved) {
  const std::vector<FailedStep> cases = {
      {Step::Create, EACCES, 1, 75, "Path/File access error", false},
      {Step::Write, ENOSPC, 1, 61, "Disk full", false},
      {Step::Write, EIO, 3, 57, "Device I/O error", false},
      {Step::Sync, EIO, 1, 57, "Device I/O error", false},
      {Step::Close, EIO, 1, 57, "Device I/O error", false},
      {Step::Rename, EXDEV, 1, 75, "Path/File access error", false},
      {Step::SyncFolder, EIO, 1, 57, "Device I/O error", true},
  };
  for (const FailedStep& failure : cases) {
    SCOPED_TRACE(vantrel::testing::StepName(failure.step) + " call " + std::to_string(failure.call));
    WriteBytes(path_, oldBytes_);
    ClearBoxes();
    FaultyFileSteps steps;
    steps.LimitWritesTo(kWriteSize);
    steps.FailAt(failure.step, failure.error, 1, failure.call);

    EXPECT_FALSE(SaveWith(steps));
    EXPECT_EQ(ReadBytes(path_), failure.newFileInPlace ? newBytes_ : oldBytes_);
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"week.sch"});
    EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{
                           ErrorBox(failure.number, failure.description, "FileOps.SaveFile")});
    EXPECT_TRUE(AllDirty()) << "a save that failed must not mark the schedule saved";
    EXPECT_EQ(steps.OpenDescriptors(), 0);
  }
}

TEST_F(SaveCrashSafety, ASaveThatSucceedsWritesTheNewFileAndMarksTheScheduleSaved) {
  FaultyFileSteps steps;
  steps.LimitWritesTo(kWriteSize);
  EXPECT_TRUE(SaveWith(steps));
  EXPECT_EQ(ReadBytes(path_), newBytes_);
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"week.sch"});
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(AnyDirty());
}

// The child saves and ends just before step k; the parent then finds one
// whole file, and its own next save clears whatever temporary the child left.
TEST_F(SaveCrashSafety, AProcessEndedAtAnyStepLeavesOneWholeFileAndTheNextSaveClearsUp) {
  const size_t stepCount = StepsOfACompleteSave();
  ASSERT_GT(stepCount, 6u) << "the save should take several writes";
  bool someTemporaryWasLeft = false;
  for (size_t k = 1; k <= stepCount; ++k) {
    SCOPED_TRACE("ended before step " + std::to_string(k));
    WriteBytes(path_, oldBytes_);
    const int status = RunInChild([&] {
      FaultyFileSteps steps;
      steps.LimitWritesTo(kWriteSize);
      steps.EndProcessAt(k);
      SaveWith(steps);
    });
    ASSERT_EQ(status, kEndedAtStepStatus);

    const std::string left = ReadBytes(path_);
    EXPECT_TRUE(left == oldBytes_ || left == newBytes_) << "the file is neither the old nor the new schedule";
    EXPECT_EQ(left, k < stepCount ? oldBytes_ : newBytes_) << "only the folder flush comes after the rename";
    someTemporaryWasLeft = someTemporaryWasLeft || folder_.Entries().size() > 1;
    EXPECT_TRUE(AllDirty()) << "the parent's schedule was never saved";

    ASSERT_TRUE(schedule_.Save(path_));
    EXPECT_EQ(ReadBytes(path_), newBytes_);
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"week.sch"});
    EXPECT_TRUE(Boxes().empty());
    schedule_ = ScheduleObjects();  // unsaved again for the next round
    FillNewSchedule(schedule_);
  }
  EXPECT_TRUE(someTemporaryWasLeft) << "a process ended between creating and renaming leaves its temporary";
}

}  // namespace
}  // namespace vantrel::files::testing
