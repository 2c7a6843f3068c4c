// Files of formats 1002 and 1003, built byte by byte from their record tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_bytes_builder.h"
#include "files/schedule_fixture.h"

namespace vantrel::files::testing {
namespace {

// The names of an item's choices, read through the 1-based Item index.
std::vector<std::string> ChoicesOf(const clsScheduleEl& item) {
  std::vector<std::string> out;
  for (int32_t k = 1; k <= item.Categories()->Count(); ++k) out.push_back(item.Categories()->Item(k)->Name());
  return out;
}

// records_ describes the file to load. SetUp also puts the control into a state unlike the file,
// so each test can tell what the reader replaced from what it kept.
class EarlierFormats : public ScheduleFileTest {
 protected:
  void SetUp() override {
    records_.texts = {"Old title", "Old subject", "Old creator", "Old description"};
    records_.settings.allowAddDialog = false;
    records_.settings.useOtherCategories = false;
    records_.settings.dayLength = 12;
    records_.categoryListName = "From file";
    records_.categories = {{"Red", 0x0000FF}, {"Green", 0x00FF00}};
    records_.groups = {{"Site", {{"North", 0x10}, {"South", 0x20}}}};
    // Category "2" must load as the number 2. The byte 0xE9 is a code-page é that must come back
    // as UTF-8. The second item's single choice is empty.
    records_.items = {{"Dentist", "Check-up", 36651, "", 0.375, 45, "2", "", 0, {"South"}},
                      {"", "Caf\xe9", 36652, "Hall", 0.5, 30, "Red", "", 0, {""}}};
    records_.withRooms = true;
    records_.rooms = {"Hall", "Annex"};

    // The control's state before the open.
    schedule_.settings->SetAllowAddDialog(true);
    schedule_.settings->SetUseOtherCategories(true);
    schedule_.categories->SetName("Before");
    // Two item groups that an older format without group records must leave in place.
    schedule_.items->Categories()->Add("Kept A");
    schedule_.items->Categories()->Add("Kept B");
  }

  // The records both older formats restore. After the load, items, categories and rooms must not
  // be dirty.
  void ExpectCommonRecords() const {
    EXPECT_EQ(schedule_.items->Title(), "Old title");
    EXPECT_EQ(schedule_.items->Description(), "Old description");
    EXPECT_EQ(schedule_.settings->DayLength(), 12);
    ASSERT_EQ(schedule_.categories->Count(), 2);
    EXPECT_EQ(schedule_.categories->Item(2)->Name(), "Green");
    EXPECT_EQ(schedule_.categories->Item(2)->Color(), 0x00FF00u);
    ASSERT_EQ(schedule_.items->Count(), 2);
    const auto& dentist = *schedule_.items->Item(1);
    EXPECT_EQ(dentist.Name(), "Dentist");
    EXPECT_EQ(dentist.ItemDate(), 36651);
    EXPECT_EQ(dentist.StartTime(), 0.375);
    EXPECT_EQ(dentist.Length(), 45);
    EXPECT_EQ(dentist.Category(), Variant(2));
    EXPECT_EQ(dentist.Notes(), "");
    EXPECT_EQ(dentist.Priority(), 0);
    EXPECT_EQ(schedule_.items->Item(2)->DisplayText(), "Caf\u00e9");
    EXPECT_EQ(schedule_.items->Item(2)->Room(), "Hall");
    ASSERT_EQ(schedule_.rooms->Count(), 2);
    EXPECT_EQ(schedule_.rooms->Item(2)->Name(), "Annex");
    EXPECT_FALSE(schedule_.items->Dirty());
    EXPECT_FALSE(schedule_.categories->Dirty());
    EXPECT_FALSE(schedule_.rooms->Dirty());
  }

  ScheduleRecords records_;
};

// Format 1002 has no list name, dialog flags or groups, so those keep their pre-load values. Each
// item gets two empty choices, as many as the kept groups.
TEST_F(EarlierFormats, Format1002KeepsTheGroupsTheListNameAndTheDialogFlags) {
  ASSERT_TRUE(schedule_.Load(WriteFile("v2.sch", Format1002File(records_)), /*withRooms=*/true));
  EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{PreviousVersionBox()});
  ExpectCommonRecords();
  EXPECT_EQ(schedule_.categories->Name(), "Before");
  EXPECT_TRUE(schedule_.settings->AllowAddDialog());
  EXPECT_TRUE(schedule_.settings->UseOtherCategories());
  ASSERT_EQ(schedule_.items->Categories()->Count(), 2);
  EXPECT_EQ(schedule_.items->Categories()->Item(1)->Name(), "Kept A");
  EXPECT_EQ(ChoicesOf(*schedule_.items->Item(1)), (std::vector<std::string>{"", ""}));
  // The setters in SetUp marked the settings dirty, and this reader does not clear that flag.
  EXPECT_TRUE(schedule_.settings->Dirty()) << "format 1002 leaves the settings record's flag as it was";
}

TEST_F(EarlierFormats, Format1003RestoresTheExtensionTheGroupsAndTheChoices) {
  ASSERT_TRUE(schedule_.Load(WriteFile("v3.sch", Format1003File(records_)), /*withRooms=*/true));
  EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{PreviousVersionBox()});
  ExpectCommonRecords();
  EXPECT_EQ(schedule_.categories->Name(), "From file");
  EXPECT_FALSE(schedule_.settings->AllowAddDialog());
  EXPECT_FALSE(schedule_.settings->UseOtherCategories());
  ASSERT_EQ(schedule_.items->Categories()->Count(), 1);
  EXPECT_EQ(schedule_.items->Categories()->Item(1)->Name(), "Site");
  // Item(1)->Item(2) is the second group value, South with colour 0x20.
  EXPECT_EQ(schedule_.items->Categories()->Item(1)->Item(2)->Color(), 0x20u);
  EXPECT_EQ(ChoicesOf(*schedule_.items->Item(1)), (std::vector<std::string>{"South"}));
  EXPECT_FALSE(schedule_.settings->Dirty());
}

// Called directly, the readers show no previous-version box. A missing file gives only the
// missing-file box, and the 1002 reader takes no rooms.
TEST_F(EarlierFormats, TheReadersCanBeCalledDirectlyWithoutTheWarning) {
  const std::string path = WriteFile("v3.sch", Format1003File(records_));
  ASSERT_TRUE(FileOps::LoadFileOld_1003(path, schedule_.items, schedule_.categories, schedule_.settings,
                                        schedule_.rooms));
  EXPECT_TRUE(Boxes().empty());
  ExpectCommonRecords();
  EXPECT_FALSE(FileOps::LoadFileOld_1002(folder_.File("missing.sch"), schedule_.items, schedule_.categories,
                                         schedule_.settings));
  EXPECT_EQ(Boxes(), std::vector<platform::MessageBoxRequest>{MissingFileBox()});
}

TEST_F(EarlierFormats, SavingAfterwardsWritesTheCurrentFormat) {
  ASSERT_TRUE(schedule_.Load(WriteFile("v2.sch", Format1002File(records_))));
  const std::string saved = folder_.File("saved.sch");
  ASSERT_TRUE(schedule_.Save(saved));
  // The header holds a 32-bit float first, so bytes 4 to 8 are the format number. Here that is
  // 1004, low byte first.
  EXPECT_EQ(ReadBytes(saved).substr(4, 4), std::string("\xec\x03\x00\x00", 4));
}

TEST_F(EarlierFormats, FailuresOfBothReadersCarryTheOlderReadersName) {
  const std::string v3 = Format1003File(records_);
  const std::string v2 = Format1002File(records_);
  // Dropping the last three bytes cuts the final field of each file.
  for (const std::string& bytes : {v3.substr(0, v3.size() - 3), v2.substr(0, v2.size() - 3)}) {
    ClearBoxes();
    EXPECT_FALSE(schedule_.Load(WriteFile("cut.sch", bytes), /*withRooms=*/true));
    // Even the 1003 file's failure names LoadFileOld_1002 and comes after the previous-version
    // box.
    EXPECT_EQ(Boxes(), (std::vector<platform::MessageBoxRequest>{
                           PreviousVersionBox(), ErrorBox(62, "Input past end of file", "FileOps.LoadFileOld_1002")}));
    // Refresh must be back on after either reader fails.
    EXPECT_FALSE(schedule_.items->Internal().NoRefresh());
    EXPECT_FALSE(schedule_.rooms->Internal().NoRefresh());
  }
}

}  // namespace
}  // namespace vantrel::files::testing
