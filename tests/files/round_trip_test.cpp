// Saving and loading again gives the same schedule, apart from what the format
// does not keep: the date part and seconds of a start time, the fraction of the
// font size, and whether a category position was held as a number or as digits.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "files/schedule_fixture.h"
#include "vantrel/core/serial_date.h"

#include "vantrel/platform/font.h"

namespace vantrel::files::testing {
namespace {

// Puts every settings value in one tuple so a single comparison covers them all; a field the
// writer or reader misses shows up as a mismatch.
auto SettingsTuple(const clsProperties& s) {
  return std::make_tuple(s.AllowAdd(), s.AllowDelete(), s.AllowEdit(), s.AllowMove(), s.AllowProperties(),
                         s.ApptBackColor(), s.ApptForeColor(), s.AutoSelect(), s.BackColor(), s.CategoryBar(),
                         s.ConflictWarn(), s.DateFormat(), s.DayLength(), s.Enabled(), s.ForeColor(),
                         s.HeaderDateFormat(), s.HiliteBackColor(), s.HiliteForeColor(), s.MaxDate(), s.MinDate(),
                         s.ScheduleIncrement(), s.StartTime(), s.AllowAddDialog(), s.UseOtherCategories());
}

// Lists are 1-based, so the loop runs from 1 to Count inclusive.
std::vector<std::tuple<std::string, Color>> CategoriesOf(const clsCategoryCol& list) {
  std::vector<std::tuple<std::string, Color>> out;
  for (int32_t i = 1; i <= list.Count(); ++i) out.emplace_back(list.Item(i)->Name(), list.Item(i)->Color());
  return out;
}

// An item's choices are read by position, one per group.
std::vector<std::string> ChoicesOf(const clsScheduleEl& item) {
  std::vector<std::string> out;
  for (int32_t k = 1; k <= item.Categories()->Count(); ++k) out.push_back(item.Categories()->Item(k)->Name());
  return out;
}

// The values reach the format's limits: non-ASCII text, a CR LF pair, a date before MinDate, a
// 40000-byte note, a negative priority, a start time with a date and seconds, and a character
// outside the code page.
class RoundTrip : public ScheduleFileTest {
 protected:
  void SetUp() override {
    clsScheduleCol& items = *schedule_.items;
    items.SetTitle("Week 12");
    // é and € must come back unchanged, unlike the α below.
    items.SetSubject("Caf\u00e9 rota \u20ac");
    items.SetCreator("R\u00e9my");
    items.SetDescription("Line one\r\nLine two");

    clsProperties& s = *schedule_.settings;
    s.SetAllowAdd(true);
    s.SetAllowDelete(false);
    s.SetAllowEdit(true);
    s.SetAllowMove(false);
    s.SetAllowProperties(true);
    s.SetApptBackColor(0x00C0FFFF);
    s.SetApptForeColor(0x80000008);
    s.SetAutoSelect(false);
    s.SetBackColor(0x00E0FFFF);
    s.SetCategoryBar(true);
    s.SetConflictWarn(false);
    s.SetDateFormat("dd-mmm-yyyy");
    s.SetDayLength(16);
    s.SetEnabled(true);
    s.SetForeColor(0x80000012);
    s.SetHeaderDateFormat("dddd\rdd-mmm-yyyy");
    s.SetHiliteBackColor(0x000000FF);
    s.SetHiliteForeColor(0x00FFFFFF);
    s.SetMaxDate(DateSerial(2000, 12, 31));
    s.SetMinDate(DateSerial(2000, 1, 1));
    s.SetScheduleIncrement(20);
    s.SetStartTime(TimeSerial(8, 0, 0));
    s.SetAllowAddDialog(true);
    s.SetUseOtherCategories(true);

    schedule_.categories->SetName("Colours");
    schedule_.categories->Add("Red", 0x0000FF);
    schedule_.categories->Add("Green", 0x00FF00);
    schedule_.categories->Add("Blue sky", 0xFF0000);

    auto site = items.Categories()->Add("Site");
    site->Add("North", 0x111111);
    site->Add("South", 0x222222);
    items.Categories()->Add("Staff")->Add("Ann", 0x333333);

    // The start time passed includes the date and 45 seconds, of which only 9:30 comes back; the
    // category is the number 3, not text.
    auto dentist = items.Add("Dentist", DateSerial(2000, 5, 5), DateSerial(2000, 5, 5) + TimeSerial(9, 30, 45), 45,
                             "Check-up", Variant(3));
    dentist->SetNotes("bring forms");
    dentist->SetPriority(2);
    // Each item has one choice per group, Site first and Staff second, so these two calls fill
    // both.
    dentist->Categories()->Item(1)->SetName("North");
    dentist->Categories()->Item(2)->SetName("Ann");

    // This item has no name, a room and a text category; its 1980 date lies before MinDate and is
    // kept anyway.
    auto hall = items.Add("", DateSerial(1980, 1, 1), TimeSerial(14, 0, 0), 90, "Meeting", Variant("Red"), "Hall");
    hall->SetNotes(std::string(40000, 'n'));  // beyond a signed 16-bit byte count
    hall->SetPriority(-7);

    // With no category argument, the category comes back as an empty text; only the first choice
    // is set.
    auto greek = items.Add("", DateSerial(2000, 5, 6), TimeSerial(23, 59, 0), 1, "\u03b1 team");
    greek->Categories()->Item(1)->SetName("South");

    schedule_.rooms->Add("Hall");
    schedule_.rooms->Add("Annex");
  }

  // A second set of objects, so the load cannot reuse anything the saving objects hold.
  ScheduleObjects loaded_;
};

TEST_F(RoundTrip, EveryRecordComesBack) {
  const std::string path = folder_.File("week.sch");
  ASSERT_TRUE(schedule_.Save(path, /*withRooms=*/true));
  ASSERT_TRUE(loaded_.Load(path, /*withRooms=*/true));
  EXPECT_TRUE(Boxes().empty());

  EXPECT_EQ(loaded_.items->Title(), "Week 12");
  EXPECT_EQ(loaded_.items->Subject(), "Caf\u00e9 rota \u20ac");
  EXPECT_EQ(loaded_.items->Creator(), "R\u00e9my");
  EXPECT_EQ(loaded_.items->Description(), "Line one\r\nLine two");
  EXPECT_EQ(SettingsTuple(*loaded_.settings), SettingsTuple(*schedule_.settings));

  EXPECT_EQ(loaded_.categories->Name(), "Colours");
  EXPECT_EQ(CategoriesOf(*loaded_.categories), CategoriesOf(*schedule_.categories));
  const auto& groups = *loaded_.items->Categories();
  ASSERT_EQ(groups.Count(), 2);
  EXPECT_EQ(groups.Item(1)->Name(), "Site");
  EXPECT_EQ(CategoriesOf(*groups.Item(1)), CategoriesOf(*schedule_.items->Categories()->Item(1)));
  EXPECT_EQ(groups.Item(2)->Name(), "Staff");
  EXPECT_EQ(CategoriesOf(*groups.Item(2)), CategoriesOf(*schedule_.items->Categories()->Item(2)));

  ASSERT_EQ(loaded_.items->Count(), 3);
  // Items are reached by name or by 1-based position; the checks by position rely on the load
  // keeping the saved order.
  const auto& dentist = *loaded_.items->Item(Variant("Dentist"));
  EXPECT_EQ(dentist.DisplayText(), "Check-up");
  EXPECT_EQ(dentist.ItemDate(), DateSerial(2000, 5, 5));
  EXPECT_EQ(dentist.StartTime(), TimeSerial(9, 30, 0)) << "date part and seconds are not kept";
  EXPECT_EQ(dentist.Length(), 45);
  EXPECT_EQ(dentist.Category(), Variant(3));
  EXPECT_EQ(dentist.Room(), "");
  EXPECT_EQ(dentist.Notes(), "bring forms");
  EXPECT_EQ(dentist.Priority(), 2);
  EXPECT_EQ(ChoicesOf(dentist), (std::vector<std::string>{"North", "Ann"}));

  const auto& hall = *loaded_.items->Item(2);
  EXPECT_EQ(hall.Name(), "");
  EXPECT_EQ(hall.ItemDate(), DateSerial(1980, 1, 1));
  EXPECT_EQ(hall.StartTime(), TimeSerial(14, 0, 0));
  EXPECT_EQ(hall.Length(), 90);
  EXPECT_EQ(hall.Category(), Variant("Red"));
  EXPECT_EQ(hall.Room(), "Hall");
  EXPECT_EQ(hall.Notes(), std::string(40000, 'n'));
  EXPECT_EQ(hall.Priority(), -7);
  EXPECT_EQ(ChoicesOf(hall), (std::vector<std::string>{"", ""}));

  const auto& greek = *loaded_.items->Item(3);
  EXPECT_EQ(greek.DisplayText(), "? team") << "a character the code page lacks is written as ?";
  EXPECT_EQ(greek.StartTime(), TimeSerial(23, 59, 0));
  EXPECT_TRUE(greek.Category().IsText()) << "an empty category comes back as the empty text";
  EXPECT_EQ(greek.Category().AsText(), "");
  EXPECT_EQ(ChoicesOf(greek), (std::vector<std::string>{"South", ""}));

  ASSERT_EQ(loaded_.rooms->Count(), 2);
  EXPECT_EQ(loaded_.rooms->Item(1)->Name(), "Hall");
  EXPECT_EQ(loaded_.rooms->Item(2)->Name(), "Annex");
}

// Both sets of objects must end clean: saving clears the flags set by the edits above, and loading
// sets none.
TEST_F(RoundTrip, SavingAndLoadingLeaveEveryFlagClean) {
  const std::string path = folder_.File("week.sch");
  schedule_.items->Item(1)->SetLength(50);
  schedule_.categories->Item(1)->SetColor(0x0000FE);
  ASSERT_TRUE(schedule_.items->Dirty() && schedule_.categories->Dirty() && schedule_.settings->Dirty() &&
              schedule_.rooms->Dirty());
  ASSERT_TRUE(schedule_.Save(path, true));
  EXPECT_FALSE(schedule_.items->Dirty());
  EXPECT_FALSE(schedule_.items->Item(1)->Dirty());
  EXPECT_FALSE(schedule_.categories->Dirty());
  EXPECT_FALSE(schedule_.settings->Dirty());
  EXPECT_FALSE(schedule_.rooms->Dirty());

  ASSERT_TRUE(loaded_.Load(path, true));
  EXPECT_FALSE(loaded_.items->Dirty());
  EXPECT_FALSE(loaded_.categories->Dirty());
  EXPECT_FALSE(loaded_.settings->Dirty());
  EXPECT_FALSE(loaded_.rooms->Dirty());
  // A successful load must also leave refresh suppression off.
  EXPECT_FALSE(loaded_.items->Internal().NoRefresh());
  EXPECT_FALSE(loaded_.categories->Internal().NoRefresh());
  EXPECT_FALSE(loaded_.rooms->Internal().NoRefresh());
}

// Once the first save has dropped what the format does not keep, a load followed by a save
// reproduces the file byte for byte.
TEST_F(RoundTrip, ASecondSaveWritesTheSameBytes) {
  const std::string first = folder_.File("first.sch");
  const std::string second = folder_.File("second.sch");
  ASSERT_TRUE(schedule_.Save(first, true));
  ASSERT_TRUE(loaded_.Load(first, true));
  ASSERT_TRUE(loaded_.Save(second, true));
  EXPECT_EQ(ReadBytes(second), ReadBytes(first));
}

// Loading without rooms skips the room list and keeps the old one, while the items keep their room
// texts.
TEST_F(RoundTrip, ARoomScheduleFileLoadsIntoADayScheduleWithoutItsRooms) {
  const std::string path = folder_.File("rooms.sch");
  ASSERT_TRUE(schedule_.Save(path, /*withRooms=*/true));
  loaded_.rooms->Add("Untouched");
  ASSERT_TRUE(loaded_.Load(path, /*withRooms=*/false));
  EXPECT_EQ(loaded_.items->Item(2)->Room(), "Hall") << "the items keep their room names";
  EXPECT_EQ(loaded_.rooms->Count(), 1);
}

// A day file has no room list, so loading it as a room schedule empties the rooms and shows no
// box.
TEST_F(RoundTrip, ADayScheduleFileLoadsIntoARoomScheduleWithNoRooms) {
  const std::string path = folder_.File("day.sch");
  ASSERT_TRUE(schedule_.Save(path, /*withRooms=*/false));
  loaded_.rooms->Add("Old room");
  ASSERT_TRUE(loaded_.Load(path, /*withRooms=*/true));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(loaded_.rooms->Count(), 0);
  EXPECT_EQ(loaded_.items->Count(), 3);
}

// 65535 is the largest value the unsigned 16-bit count before each text can hold.
TEST_F(RoundTrip, TheLongestTextTheCountCanHoldComesBack) {
  schedule_.items->Item(1)->SetNotes(std::string(65535, 'x'));
  const std::string path = folder_.File("long.sch");
  ASSERT_TRUE(schedule_.Save(path));
  ASSERT_TRUE(loaded_.Load(path));
  EXPECT_EQ(loaded_.items->Item(1)->Notes(), std::string(65535, 'x'));
}

// Every font flag is set so each one must come back; bold is checked along with weight 700.
TEST_F(RoundTrip, TheFontComesBackWithWholePoints) {
  auto font = std::make_shared<platform::Font>("Arial", 10.5);
  font->SetItalic(true);
  font->SetUnderline(true);
  font->SetStrikethrough(true);
  font->SetBold(true);
  schedule_.settings->SetFont(font);
  const std::string path = folder_.File("font.sch");
  ASSERT_TRUE(schedule_.Save(path));
  ASSERT_TRUE(loaded_.Load(path));
  const auto& back = loaded_.settings->Font();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Name(), "Arial");
  EXPECT_EQ(back->Size(), 10.0) << "10.5 points round to 10 (halves to even)";
  EXPECT_TRUE(back->Bold());
  EXPECT_EQ(back->Weight(), 700);
  EXPECT_TRUE(back->Italic());
  EXPECT_TRUE(back->Underline());
  EXPECT_TRUE(back->Strikethrough());
}

}  // namespace
}  // namespace vantrel::files::testing
