// A save that cannot complete leaves the previous file exactly as it was, no
// temporary file behind, the dirty flags untouched, and says so in the error box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/schedule_fixture.h"
#include "vantrel/model/globals.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/platform/safe_file_replace.h"

namespace vantrel::files::testing {
namespace {

// Each test starts with a file holding a known text and a schedule whose items and settings have
// both been changed, so both dirty flags are set before any save.
class SaveFailures : public ScheduleFileTest {
 protected:
  void SetUp() override {
    path_ = folder_.File("week.sch");
    WriteBytes(path_, "the previous schedule");
    schedule_.items->Add("Dentist", 36651, 0.375, 45, "Check-up");
    schedule_.settings->SetDayLength(10);
  }

  // The whole contract of a failed save: false is returned, exactly one error box naming
  // FileOps.SaveFile is shown, the old bytes are unchanged, no temporary file is left, and both
  // dirty flags stay set.
  void ExpectFailedSave(int32_t number, const std::string& description) {
    EXPECT_FALSE(schedule_.Save(path_));
    EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{ErrorBox(number, description, "FileOps.SaveFile")});
    EXPECT_EQ(ReadBytes(path_), "the previous schedule");
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"week.sch"}) << "no temporary file is left";
    EXPECT_TRUE(schedule_.items->Dirty());
    EXPECT_TRUE(schedule_.settings->Dirty());
  }

  std::string path_;
};

TEST_F(SaveFailures, ATextLongerThanTheCountCanHoldIsRefused) {
  // At 65536 characters the note is longer than the test name says the count can hold, and the
  // save must refuse it with 6, "Overflow".
  schedule_.items->Item(1)->SetNotes(std::string(65536, 'x'));
  ExpectFailedSave(6, "Overflow");
}

TEST_F(SaveFailures, MoreItemsThanAFileHoldsAreRefusedBeforeAGoodFileIsTouched) {
  // A good file first, one that opens.
  ASSERT_TRUE(schedule_.Save(path_));
  const std::string good = ReadBytes(path_);
  schedule_.items->Item(1)->SetNotes("changed");
  // The loop adds one item per pass until Count is one past kMaxCountedItems; the assertion below
  // pins that total to 32768.
  for (int32_t added = schedule_.items->Count(); added < clsScheduleCol::kMaxCountedItems + 1; ++added)
    schedule_.items->Add("", 36651, 0.5, 30, "more");
  ASSERT_EQ(schedule_.items->Count(), 32768);

  // The reason starts non-empty, so the test can see SaveFile overwrite it with the error text on
  // failure and clear it to "" on success.
  std::string failure = "stale";
  EXPECT_FALSE(FileOps::SaveFile(path_, schedule_.items, schedule_.categories, schedule_.settings, nullptr,
                                 platform::SystemFileSteps(), &failure));
  // The good file is still byte for byte the same, so the overflow is caught before the file is
  // touched.
  EXPECT_EQ(ReadBytes(path_), good);
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"week.sch"});
  EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{ErrorBox(6, "Overflow", "FileOps.SaveFile")});
  EXPECT_EQ(failure, ErrorBoxText(6, "Overflow", "FileOps.SaveFile"));
  // Item 1 was changed after the good save, and the refused save must leave it dirty.
  EXPECT_TRUE(schedule_.items->Item(1)->Dirty());

  // One item fewer fits, and the reason is cleared.
  schedule_.items->Remove(Variant(schedule_.items->Count()));
  EXPECT_TRUE(FileOps::SaveFile(path_, schedule_.items, schedule_.categories, schedule_.settings, nullptr,
                                platform::SystemFileSteps(), &failure));
  EXPECT_EQ(failure, "");
  ScheduleObjects opened;
  // Reopening the file shows that a save at the limit gives a file that loads with every item.
  EXPECT_TRUE(opened.Load(path_));
  EXPECT_EQ(opened.items->Count(), clsScheduleCol::kMaxCountedItems);
}

TEST_F(SaveFailures, ADateThePlatformCannotHoldIsRefused) {
  // Items refuse such a date themselves; the settings record takes what it is given.
  schedule_.settings->SetMaxDate(1e300);
  ExpectFailedSave(6, "Overflow");
}

TEST_F(SaveFailures, AMissingSettingsRecordIsReported) {
  // With no settings object, the save reports 91 and touches nothing.
  schedule_.settings = nullptr;
  EXPECT_FALSE(schedule_.Save(path_));
  EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{ErrorBox(
                         91, "Object variable or With block variable not set", "FileOps.SaveFile")});
  EXPECT_EQ(ReadBytes(path_), "the previous schedule");
}

TEST_F(SaveFailures, AFileThatCannotBeCreatedOrReplacedIsAPathError) {
  EXPECT_FALSE(schedule_.Save(folder_.File("no-such-folder/week.sch")));
  std::filesystem::create_directory(folder_.File("a-folder"));
  EXPECT_FALSE(schedule_.Save(folder_.File("a-folder")));
  const auto pathError = ErrorBox(75, "Path/File access error", "FileOps.SaveFile");
  // The missing folder and the folder in place of a file both give the same path error, one box
  // each.
  EXPECT_EQ(Boxes(), (std::vector<platform::MessageBoxRequest>{pathError, pathError}));
  EXPECT_TRUE(std::filesystem::is_directory(folder_.File("a-folder")));
  // The two entries are the untouched week.sch and the folder, with no temporary file.
  EXPECT_EQ(folder_.Entries().size(), 2u);
  EXPECT_TRUE(schedule_.items->Dirty());
}

TEST_F(SaveFailures, ASuccessfulSaveReplacesTheOldFile) {
  ASSERT_TRUE(schedule_.Save(path_));
  EXPECT_NE(ReadBytes(path_), "the previous schedule");
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"week.sch"});
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ScheduleFileTest, FileExistsOnlyForFilesThatCanBeOpenedForReading) {
  const std::string file = WriteFile("present.sch", "x");
  EXPECT_TRUE(FileOps::FileExists(file));
  // An empty file still counts as existing, because it can be opened for reading.
  EXPECT_TRUE(FileOps::FileExists(WriteFile("empty.sch", "")));
  EXPECT_FALSE(FileOps::FileExists(folder_.File("absent.sch")));
  // A folder is not a file, even though it exists.
  EXPECT_FALSE(FileOps::FileExists(folder_.Path()));
  EXPECT_FALSE(FileOps::FileExists(""));
}

TEST_F(ScheduleFileTest, DeleteFileRemovesAFileAndIgnoresEverythingElse) {
  const std::string file = WriteFile("present.sch", "x");
  FileOps::DeleteFile(file);
  EXPECT_FALSE(std::filesystem::exists(file));
  // Deleting a file that is already gone throws nothing.
  EXPECT_NO_THROW(FileOps::DeleteFile(file));
  std::filesystem::create_directory(folder_.File("empty-folder"));
  FileOps::DeleteFile(folder_.File("empty-folder"));
  EXPECT_TRUE(std::filesystem::is_directory(folder_.File("empty-folder"))) << "a folder is never deleted";
  // None of these cases shows a message box.
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace vantrel::files::testing
