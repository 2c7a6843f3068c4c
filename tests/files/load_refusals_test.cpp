// Files that are refused outright, and files that fail part-way: what the user
// is shown, what is returned and what stays in the objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_bytes_builder.h"
#include "files/schedule_fixture.h"

namespace vantrel::files::testing {
namespace {

// Puts a known title, category, item and day length in place and leaves them dirty, so each
// refusal can prove nothing was replaced or marked clean.
class LoadRefusals : public ScheduleFileTest {
 protected:
  void SetUp() override {
    schedule_.items->SetTitle("Open schedule");
    schedule_.categories->Add("Kept", 7);
    schedule_.items->Add("Kept item", 36000, 0.5, 30, "kept");
    schedule_.settings->SetDayLength(9);
  }

  void ExpectUntouched() const {
    EXPECT_EQ(schedule_.items->Title(), "Open schedule");
    EXPECT_EQ(schedule_.categories->Count(), 1);
    EXPECT_EQ(schedule_.items->Count(), 1);
    EXPECT_TRUE(schedule_.items->Exists(Variant("Kept item")));
    EXPECT_EQ(schedule_.settings->DayLength(), 9);
    EXPECT_TRUE(schedule_.items->Dirty()) << "a refused file marks nothing clean";
    EXPECT_TRUE(schedule_.settings->Dirty());
  }
};

// 1005 is one past the current format 1004; the format number alone decides the refusal, whatever
// bytes follow.
TEST_F(LoadRefusals, ALaterFormatIsRefusedAndTouchesNothing) {
  FileBytes bytes;
  AppendHeader(bytes, 1005, {"Future", "", "", ""});
  bytes.Bytes("whatever a later release writes");
  EXPECT_FALSE(schedule_.Load(WriteFile("future.sch", bytes.Str())));
  EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{IncompatibleBox()});
  ExpectUntouched();
}

TEST_F(LoadRefusals, AMissingFileIsReportedAndTouchesNothing) {
  EXPECT_FALSE(schedule_.Load(folder_.File("nothing-here.sch")));
  EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{MissingFileBox()});
  ExpectUntouched();
}

// Opening a folder path fails with the same box as a missing file.
TEST_F(LoadRefusals, AFolderIsNotAFileThatCanBeOpened) {
  EXPECT_FALSE(schedule_.Load(folder_.Path()));
  EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{MissingFileBox()});
}

TEST_F(LoadRefusals, ADuplicateItemNameStopsTheLoadAndKeepsTheItemsBeforeIt) {
  ScheduleRecords records;
  // "DENTIST" differs from "Dentist" only in case and still collides, while the unnamed second
  // item loads; the third item stops the load.
  records.items = {{"Dentist", "", 36001, "", 0.25, 30, "", "", 0, {}},
                   {"", "unnamed", 36001, "", 0.5, 30, "", "", 0, {}},
                   {"DENTIST", "", 36002, "", 0.5, 30, "", "", 0, {}},
                   {"Later", "", 36003, "", 0.5, 30, "", "", 0, {}}};
  records.withRooms = true;
  // The room list comes after the items, so it is never reached and the old room stays.
  records.rooms = {"Never read"};
  schedule_.rooms->Add("Old room");
  EXPECT_FALSE(schedule_.Load(WriteFile("dup.sch", CurrentFormatFile(records)), /*withRooms=*/true));
  // The duplicate is reported as error 457 in a single error box naming FileOps.LoadFile.
  EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{ErrorBox(
                         457, "This key is already associated with an element of this collection",
                         "FileOps.LoadFile")});
  ASSERT_EQ(schedule_.items->Count(), 2);
  EXPECT_EQ(schedule_.items->Item(1)->Name(), "Dentist");
  EXPECT_EQ(schedule_.items->Item(2)->DisplayText(), "unnamed");
  EXPECT_EQ(schedule_.items->Title(), "Title") << "the records before the failure stay loaded";
  EXPECT_EQ(schedule_.rooms->Count(), 1) << "nothing after the failure is read";
  EXPECT_EQ(schedule_.rooms->Item(1)->Name(), "Old room");
  // Even a failed load must turn refresh suppression back off for every list.
  EXPECT_FALSE(schedule_.items->Internal().NoRefresh());
  EXPECT_FALSE(schedule_.categories->Internal().NoRefresh());
  EXPECT_FALSE(schedule_.rooms->Internal().NoRefresh());
  EXPECT_TRUE(schedule_.items->Dirty()) << "a failed load marks nothing clean";
}

TEST_F(LoadRefusals, MoreChoicesThanGroupsStopTheLoad) {
  ScheduleRecords records;
  records.groups = {{"Site", {}}};
  // With one group and two choices, the item is already added when its choices overflow, so the
  // count is 1.
  records.items = {{"", "", 36001, "", 0.25, 30, "", "", 0, {"", "one too many"}}};
  EXPECT_FALSE(schedule_.Load(WriteFile("choices.sch", CurrentFormatFile(records))));
  EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{
                         ErrorBox(9, "Subscript out of range", "FileOps.LoadFile")});
  EXPECT_EQ(schedule_.items->Count(), 1);
}

}  // namespace
}  // namespace vantrel::files::testing
