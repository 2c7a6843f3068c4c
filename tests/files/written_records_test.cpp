// The writer's records, field by field, against files assembled independently
// from the record tables: a filled schedule must come out byte for byte as the
// assembled file, including the values the writer normalises on the way.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/file_bytes_builder.h"
#include "files/schedule_fixture.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/platform/font.h"

namespace vantrel::files::testing {
namespace {

class WrittenRecords : public ScheduleFileTest {
 protected:
  void SetUp() override {
    // The settings and font the assembled file carries by default.
    const SettingsRecord r;
    clsProperties& s = *schedule_.settings;
    s.SetAllowAdd(r.allowAdd);
    s.SetAllowAddDialog(r.allowAddDialog);
    s.SetAllowDelete(r.allowDelete);
    s.SetAllowEdit(r.allowEdit);
    s.SetAllowMove(r.allowMove);
    s.SetAllowProperties(r.allowProperties);
    s.SetApptBackColor(r.apptBackColor);
    s.SetApptForeColor(r.apptForeColor);
    s.SetAutoSelect(r.autoSelect);
    s.SetBackColor(r.backColor);
    s.SetCategoryBar(r.categoryBar);
    s.SetConflictWarn(r.conflictWarn);
    s.SetDateFormat(r.dateFormat);
    s.SetDayLength(r.dayLength);
    s.SetEnabled(r.enabled);
    s.SetForeColor(r.foreColor);
    s.SetHeaderDateFormat(r.headerDateFormat);
    s.SetHiliteBackColor(r.hiliteBackColor);
    s.SetHiliteForeColor(r.hiliteForeColor);
    s.SetMaxDate(r.maxDate);
    s.SetMinDate(r.minDate);
    s.SetScheduleIncrement(r.scheduleIncrement);
    s.SetStartTime(r.startTime);
    s.SetUseOtherCategories(r.useOtherCategories);

    const FontRecord f;
    auto font = std::make_shared<platform::Font>(f.name, f.size + 0.25);  // the fraction is not written
    font->SetItalic(f.italic);
    font->SetUnderline(f.underline);
    font->SetStrikethrough(f.strikethrough);
    font->SetWeight(f.weight);
    s.SetFont(font);
  }
};

TEST_F(WrittenRecords, AFilledScheduleIsWrittenAsItsRecordTablesSay) {
  clsScheduleCol& items = *schedule_.items;
  items.SetTitle("Week 12");
  items.SetSubject("Caf\u00e9");
  items.SetCreator("Ann");
  items.SetDescription("d");
  schedule_.categories->SetName("Colours");
  schedule_.categories->Add("Red", 0x0000FF);
  schedule_.categories->Add("Green", 0x00FF00);
  auto site = items.Categories()->Add("Site");
  site->Add("North", 0x10);
  items.Categories()->Add("Staff");

  // A start time with a date part and seconds is written as the whole minutes of its day.
  auto dentist = items.Add("Dentist", DateSerial(2000, 5, 5), DateSerial(2000, 5, 5) + TimeSerial(9, 30, 45), 45,
                           "Check-up", Variant(3));
  dentist->SetNotes("bring forms");
  dentist->SetPriority(-2);
  dentist->Categories()->Item(1)->SetName("North");
  items.Add("", DateSerial(1980, 1, 1), TimeSerial(14, 0, 0), 90, "Meeting", Variant("Red"), "Hall");
  items.Add("", DateSerial(2000, 5, 6), TimeSerial(8, 0, 0), 30, "No category");
  schedule_.rooms->Add("Hall");
  schedule_.rooms->Add("Annex");

  ScheduleRecords expected;
  expected.texts = {"Week 12", "Caf\xe9", "Ann", "d"};
  expected.categoryListName = "Colours";
  expected.categories = {{"Red", 0x0000FF}, {"Green", 0x00FF00}};
  expected.groups = {{"Site", {{"North", 0x10}}}, {"Staff", {}}};
  expected.items = {
      {"Dentist", "Check-up", DateSerial(2000, 5, 5), "", TimeSerial(9, 30, 0), 45, "3", "bring forms", -2,
       {"North", ""}},
      {"", "Meeting", DateSerial(1980, 1, 1), "Hall", TimeSerial(14, 0, 0), 90, "Red", "", 0, {"", ""}},
      {"", "No category", DateSerial(2000, 5, 6), "", TimeSerial(8, 0, 0), 30, "", "", 0, {"", ""}},
  };
  expected.withRooms = true;
  expected.rooms = {"Hall", "Annex"};

  const std::string path = folder_.File("filled.sch");
  ASSERT_TRUE(schedule_.Save(path, /*withRooms=*/true));
  EXPECT_EQ(ReadBytes(path), CurrentFormatFile(expected));

  expected.withRooms = false;
  ASSERT_TRUE(schedule_.Save(path));
  EXPECT_EQ(ReadBytes(path), CurrentFormatFile(expected)) << "a day schedule writes no room record";
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace vantrel::files::testing
