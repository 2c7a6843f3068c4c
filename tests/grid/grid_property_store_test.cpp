// A grid control in the host's property store: the keys it writes and their
// order, what it reads from a store (an empty one included), the lists under
// indexed keys, and the failures it reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/grid_fixture.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/property_table.h"
#include "vantrel/platform/memory_property_store.h"
#include "vantrel/platform/property_keys.h"

namespace vantrel::grid::testing {
namespace {

using platform::MemoryPropertyStore;
using platform::PropertyValue;

// The colour a category or other-category element gets when its stored colour key is missing; the
// test on empty names and missing colours compares with it.
constexpr Color kBlue = 0x00FF0000;

// Both helpers hand back a control the caller owns. Each test gets a fresh store, so keys from one
// test never reach another.
class GridPropertyStoreTest : public GridFixture {
 protected:
  // A stored instance, as a host creates one from its store.
  template <class Control>
  std::unique_ptr<Control> Read(const MemoryPropertyStore& store) {
    auto control = std::make_unique<Control>();
    // The control is new and was never written, so every key the store lacks leaves the
    // constructor's value in place. The empty-store test depends on this.
    control->ReadProperties(store);
    return control;
  }

  // A day grid with every property away from its default and all three lists filled.
  std::unique_ptr<Schedule> Changed() {
    // Every setter below changes a value away from the one the empty-store test expects. That way
    // each property's key has to appear in the written store.
    auto c = MakeSchedule();
    c->SetBackColor(0x00102030);
    c->SetForeColor(0x00405060);
    c->SetFont(std::make_shared<platform::Font>(kTestFace, 11));
    c->SetRowHeight(30);
    // Both dates are set in one call. They come out as separate MinDate and MaxDate keys, with
    // StartTime written between them.
    c->SetMinMaxDate(DateSerial(2001, 2, 3), DateSerial(2001, 4, 5));
    c->SetStartTime(TimeSerial(7, 0, 0));
    c->SetDayLength(12);
    c->SetApptBackColor(0x00AABBCC);
    c->SetApptForeColor(0x00DDEEFF);
    c->SetAllowDelete(false);
    c->SetScheduleIncrement(sch15Minute);
    c->SetAllowEdit(false);
    c->SetAllowProperties(false);
    c->SetAllowMove(false);
    c->SetAutoSelect(false);
    c->SetHiliteBackColor(0x00010203);
    c->SetHiliteForeColor(0x00040506);
    c->SetConflictWarn(false);
    c->SetAllowAdd(false);
    c->SetHeaderDateFormat("dd.mm.");
    c->SetCategoryBar(false);
    c->SetAllowAddDialog(false);
    c->SetUseOtherCategories(false);
    c->SetOverlapLayout(olSideBySide);
    c->SetUndoLimit(40);
    c->SetUndoKeys(true);
    c->SetEnabled(false);
    // The list name is stored under CategoryName, and its two entries are stored under
    // CategoryName(i) and CategoryColor(i).
    c->Categories()->SetName("Kinds");
    c->Categories()->Add("Work", 0x000000FF);
    c->Categories()->Add("Home", 0x0000FF00);
    auto group = c->ScheduleItems()->Categories()->Add("Mood");
    group->Add("Calm", 0x00111111);
    group->Add("Busy", 0x00222222);
    // A group with no elements still writes its name and CategoryOtherCount(2), but no element
    // keys.
    c->ScheduleItems()->Categories()->Add("Empty");
    return c;
  }
};

TEST_F(GridPropertyStoreTest, AControlWithItsDefaultsStoresOnlyTheListsAndTheRowHeight) {
  MemoryPropertyStore store;
  // The lists here are empty, yet CategoryName is still written, and CategoryCount and
  // CategoryOtherCount are not.
  MakeSchedule()->WriteProperties(store);
  // 8.25 points give rows of 16 against an unrounded default of 16.5.
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"RowHeight", "CategoryName"}));
  // The second argument is the value returned if the key were absent, so 0 cannot be mistaken for
  // a stored 16.
  EXPECT_EQ(store.ReadLong("RowHeight", 0), 16);
  EXPECT_EQ(store.ReadText("CategoryName", ""), "Categories");

  MemoryPropertyStore rooms;
  MakeRoomSchedule()->WriteProperties(rooms);
  // A room grid with no rooms writes no RoomCount key.
  EXPECT_EQ(rooms.Keys(), (std::vector<std::string>{"RowHeight", "CategoryName"}));
  // No error box was shown while writing either control.
  EXPECT_TRUE(ErrorTexts().empty());
}

TEST_F(GridPropertyStoreTest, KeysAreWrittenInTableOrderThenTheLists) {
  MemoryPropertyStore store;
  Changed()->WriteProperties(store);
  // Enabled is third here although Changed sets it last, so the order follows the property table
  // and not the order of the setter calls. Each list comes after all properties. For each group
  // the order is name, then element count, then name and colour for each element.
  const std::vector<std::string> expected = {
      "BackColor", "ForeColor", "Enabled", "Font", "RowHeight", "MinDate", "StartTime", "MaxDate", "DayLength",
      "ApptBackColor", "ApptForeColor", "AllowDelete", "ScheduleIncrement", "AllowEdit", "AllowProperties",
      "AllowMove", "AutoSelect", "HiliteBackColor", "HiliteForeColor", "ConflictWarn", "AllowAdd",
      "HeaderDateFormat", "CategoryBar", "AllowAddDialog", "UseOtherCategories", "OverlapLayout",
      "UndoLimit", "UndoKeys", "CategoryName", "CategoryCount",
      "CategoryName(1)", "CategoryColor(1)", "CategoryName(2)", "CategoryColor(2)", "CategoryOtherCount",
      "CategoryOtherName(1)", "CategoryOtherCount(1)", "CategoryOther(1).ElementName(1)",
      "CategoryOther(1).ElementColor(1)", "CategoryOther(1).ElementName(2)", "CategoryOther(1).ElementColor(2)",
      "CategoryOtherName(2)", "CategoryOtherCount(2)"};
  EXPECT_EQ(store.Keys(), expected);
  // The two counts are stored as different kinds, an Integer for the groups and a Long for the
  // main list. The hand-built stores below write them the same way.
  EXPECT_EQ(store.Find("CategoryOtherCount")->GetKind(), PropertyValue::Kind::Integer);
  EXPECT_EQ(store.Find("CategoryCount")->GetKind(), PropertyValue::Kind::Long);
  // A false Enabled is still written, as a boolean value.
  EXPECT_EQ(store.Find("Enabled")->ToBoolean(), false);
}

TEST_F(GridPropertyStoreTest, EveryPropertyAndListComesBackFromTheStore) {
  auto original = Changed();
  MemoryPropertyStore store;
  original->WriteProperties(store);
  auto copy = Read<Schedule>(store);
  GridEngine& from = EngineOf(*original);
  GridEngine& to = EngineOf(*copy);
  // Every table property that applies to the day grid is compared through its getter on the two
  // engines. Properties for other control kinds are skipped.
  for (const GridProperty& property : GridProperties()) {
    if (!property.descriptor.Has(platform::ControlKind::Schedule)) continue;
    SCOPED_TRACE(std::string(property.descriptor.name));
    if (property.id == PropertyId::Font) {
      EXPECT_EQ(*copy->Font(), *original->Font());
      EXPECT_NE(copy->Font(), original->Font());
    } else {
      EXPECT_EQ(property.get(to), property.get(from));
    }
  }
  EXPECT_EQ(copy->Categories()->Name(), "Kinds");
  ASSERT_EQ(copy->Categories()->Count(), 2);
  // Items are addressed from 1, so Variant(2) is the second category, "Home".
  EXPECT_EQ(copy->Categories()->Item(Variant(2))->Name(), "Home");
  EXPECT_EQ(copy->Categories()->Item(Variant(2))->Color(), 0x0000FF00u);
  const auto& groups = *copy->ScheduleItems()->Categories();
  ASSERT_EQ(groups.Count(), 2);
  EXPECT_EQ(groups.Item(Variant(1))->Name(), "Mood");
  ASSERT_EQ(groups.Item(Variant(1))->Count(), 2);
  EXPECT_EQ(groups.Item(Variant(1))->Item(Variant(2))->Name(), "Busy");
  EXPECT_EQ(groups.Item(Variant(1))->Item(Variant(2))->Color(), 0x00222222u);
  // The empty group comes back as a group with zero elements instead of being dropped.
  EXPECT_EQ(groups.Item(Variant(2))->Count(), 0);
  // Written again, the copy gives the same store.
  MemoryPropertyStore again;
  copy->WriteProperties(again);
  // Writing the copy gives an equal store, keys and their order included, so one write and read
  // loses nothing.
  EXPECT_EQ(again, store);
  EXPECT_TRUE(ErrorTexts().empty());
}

TEST_F(GridPropertyStoreTest, TheRoomListComesBackAfterTheProperties) {
  auto original = MakeRoomSchedule();
  original->Rooms()->Add("North");
  original->Rooms()->Add("South");
  original->SetCategoryBar(false);
  MemoryPropertyStore store;
  original->WriteProperties(store);
  const std::vector<std::string> keys = store.Keys();
  // This gives the key's position in the written order, or keys.size() if the key was not written.
  const auto at = [&](const std::string& key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
  // The room keys follow the properties (CategoryBar is the last one changed here) and come before
  // the category list.
  EXPECT_LT(at("CategoryBar"), at("RoomCount"));
  EXPECT_LT(at("RoomName(2)"), at("CategoryName"));
  // MinDate is not among the room grid's written keys.
  EXPECT_EQ(at("MinDate"), static_cast<long>(keys.size()));

  auto copy = Read<RoomSchedule>(store);
  ASSERT_EQ(copy->Rooms()->Count(), 2);
  EXPECT_EQ(copy->Rooms()->Item(Variant(1))->Name(), "North");
  EXPECT_EQ(copy->Rooms()->Item(Variant(2))->Name(), "South");
  EXPECT_FALSE(copy->CategoryBar());
}

TEST_F(GridPropertyStoreTest, AnEmptyStoreGivesTheDefaultsAndAnUnnamedCategoryList) {
  const MemoryPropertyStore empty;
  auto control = Read<Schedule>(empty);
  // These are the constructor defaults, because an empty store supplies nothing.
  EXPECT_EQ(control->BackColor(), 0x0080FFFFu);
  EXPECT_EQ(control->MinDate(), DateSerial(1998, 1, 1));
  EXPECT_EQ(control->MaxDate(), DateSerial(1998, 12, 31));
  EXPECT_EQ(control->StartTime(), 0);
  EXPECT_EQ(control->DayLength(), 24);
  EXPECT_EQ(control->ScheduleIncrement(), 30);
  EXPECT_TRUE(control->AllowAdd() && control->AllowDelete() && control->AllowEdit() && control->AllowMove());
  EXPECT_TRUE(control->AllowProperties() && control->AllowAddDialog() && control->AutoRedraw());
  // Reading leaves the list unnamed, while a new, unread control writes "Categories" as its name.
  EXPECT_EQ(control->Categories()->Name(), "");
  EXPECT_EQ(control->Categories()->Count(), 0);
  // The ambient font, and half-even rows for its unrounded 16.5.
  EXPECT_EQ(control->Font()->Size(), 8.25);
  EXPECT_EQ(control->RowHeight(), 16);
  // The record is filled from what was read.
  EXPECT_EQ(EngineOf(*control).Settings()->DayLength(), 24);
  EXPECT_EQ(EngineOf(*control).Settings()->Font(), control->Font());
  EXPECT_TRUE(ErrorTexts().empty());
}

TEST_F(GridPropertyStoreTest, EmptyCategoryNamesAreSkippedAndMissingColoursAreBlue) {
  MemoryPropertyStore store;
  // Three names are announced but CategoryName(2) is absent. The empty name is skipped, so "C"
  // becomes the second category, and with no CategoryColor(3) it gets kBlue.
  store.WriteLong("CategoryCount", 3);
  store.WriteText("CategoryName(1)", "A");
  store.WriteColor("CategoryColor(1)", 0x00000011);
  store.WriteText("CategoryName(3)", "C");
  store.WriteInteger("CategoryOtherCount", 1);
  // The group has no stored name and two announced elements, of which only element 2 has a name.
  // The group is kept under the name "", the nameless element is skipped, and "Late" is the only
  // element, in blue.
  store.WriteLong("CategoryOtherCount(1)", 2);
  store.WriteText("CategoryOther(1).ElementName(2)", "Late");
  auto control = Read<Schedule>(store);
  ASSERT_EQ(control->Categories()->Count(), 2);
  EXPECT_EQ(control->Categories()->Item(Variant(2))->Name(), "C");
  EXPECT_EQ(control->Categories()->Item(Variant(2))->Color(), kBlue);
  const auto group = control->ScheduleItems()->Categories()->Item(Variant(1));
  EXPECT_EQ(group->Name(), "");
  ASSERT_EQ(group->Count(), 1);
  EXPECT_EQ(group->Item(Variant(1))->Color(), kBlue);
}

TEST_F(GridPropertyStoreTest, RoomsLoadWithoutARepaintPerRoom) {
  MemoryPropertyStore store;
  store.WriteLong("RoomCount", 2);
  store.WriteText("RoomName(1)", "North");
  store.WriteText("RoomName(2)", "South");
  auto control = std::make_unique<RoomSchedule>();
  // The font is set before the log is cleared, so only repaints caused by ReadProperties are
  // counted.
  control->SetFont(TestFont());
  GridEngine& engine = EngineOf(*control);
  Screen(engine).ClearLog();
  control->ReadProperties(store);
  EXPECT_EQ(control->Rooms()->Count(), 2);
  // Only the layout at the end repaints.
  EXPECT_EQ(RepaintCount(engine), 1u);
}

TEST_F(GridPropertyStoreTest, ADuplicateCategoryIsReportedAndTheRestIsNotRead) {
  MemoryPropertyStore store;
  store.WriteColor("BackColor", 0x00000001);
  store.WriteLong("CategoryCount", 3);
  store.WriteText("CategoryName(1)", "Same");
  // "same" differs from "Same" only in case, and the test expects it to be reported as a duplicate
  // with error 457.
  store.WriteText("CategoryName(2)", "same");
  store.WriteText("CategoryName(3)", "Later");
  store.WriteInteger("CategoryOtherCount", 1);
  store.WriteText("CategoryOtherName(1)", "Group");
  auto control = Read<Schedule>(store);
  ASSERT_EQ(ErrorTexts().size(), 1u);
  EXPECT_NE(ErrorTexts()[0].find("Proc: UserControl_ReadProperties"), std::string::npos);
  EXPECT_NE(ErrorTexts()[0].find("Error: 457"), std::string::npos);
  // BackColor comes before the lists, so it was read. Of the categories only the first was added,
  // and the groups were never read.
  EXPECT_EQ(control->BackColor(), 0x00000001u);
  EXPECT_EQ(control->Categories()->Count(), 1);
  EXPECT_EQ(control->ScheduleItems()->Categories()->Count(), 0);
  // The lists hear their changes again, and the record has what was read.
  control->Categories()->Add("After", kBlue);
  EXPECT_EQ(EngineOf(*control).Settings()->BackColor(), 0x00000001u);
}

TEST_F(GridPropertyStoreTest, AValueOfTheWrongTypeEndsTheReadingWithOneBox) {
  MemoryPropertyStore store;
  store.WriteColor("BackColor", 0x00000002);
  // Enabled holds text where a boolean is expected, which gives error 13. ForeColor precedes
  // Enabled in the table and is read. DayLength follows it, so its stored 5 is never read and the
  // control reports 0, not the 24 an empty store gives.
  store.WriteText("Enabled", "perhaps");
  store.WriteColor("ForeColor", 0x00000003);
  store.WriteLong("DayLength", 5);
  auto control = Read<Schedule>(store);
  ASSERT_EQ(ErrorTexts().size(), 1u);
  EXPECT_NE(ErrorTexts()[0].find("Error: 13"), std::string::npos);
  EXPECT_EQ(control->BackColor(), 0x00000002u);
  EXPECT_EQ(control->ForeColor(), 0x00000003u);
  EXPECT_EQ(control->DayLength(), 0);
}

TEST_F(GridPropertyStoreTest, AListCountBeyondTheStoreIsRefusedBeforeAnythingIsAdded) {
  for (const std::string key : {"RoomCount", "CategoryOtherCount"}) {
    SCOPED_TRACE(key);
    MemoryPropertyStore store;
    // Each count is written with the kind the reader expects: RoomCount as a Long and
    // CategoryOtherCount as an Integer.
    if (key == "RoomCount")
      store.WriteLong(key, 2000000000);
    else
      store.WriteInteger(key, 30000);
    auto control = Read<RoomSchedule>(store);
    ASSERT_EQ(ErrorTexts().size(), 1u);
    // Both too-large counts are refused with error 6, and no room or group is added.
    EXPECT_NE(ErrorTexts()[0].find("Error: 6"), std::string::npos);
    EXPECT_EQ(control->Rooms()->Count(), 0);
    EXPECT_EQ(control->ScheduleItems()->Categories()->Count(), 0);
    // The recorded boxes are cleared so the next key's single-box check starts from none.
    platform_.MessageBoxes().ClearLog();
  }
  // A category count far beyond the names stops where the names end.
  MemoryPropertyStore store;
  // The main category count is not refused. Reading ends at the first missing name, so only "Only"
  // is added and no box appears.
  store.WriteLong("CategoryCount", 2000000000);
  store.WriteText("CategoryName(1)", "Only");
  auto control = Read<Schedule>(store);
  EXPECT_EQ(control->Categories()->Count(), 1);
  EXPECT_TRUE(ErrorTexts().empty());
}

TEST_F(GridPropertyStoreTest, IndexedKeysAreThePrefixTheNumberAndAParenthesis) {
  // The prefix carries the opening parenthesis, and IndexedKey appends the number and the closing
  // one.
  EXPECT_EQ(platform::IndexedKey("CategoryName(", 3), "CategoryName(3)");
  EXPECT_EQ(platform::IndexedKey("RoomName(", 120), "RoomName(120)");
  // NestedKey joins the outer prefix, the outer index, the middle text and the inner index, then
  // closes with ")".
  EXPECT_EQ(platform::NestedKey("CategoryOther(", 2, ").ElementName(", 5), "CategoryOther(2).ElementName(5)");
}


// A stored layout value this library never writes (a damaged or foreign
// store) reads as the classic layout rather than as a value no setter takes.
TEST_F(GridPropertyStoreTest, AnUnknownStoredOverlapLayoutReadsAsStacked) {
  // olSideBySide is kept, while 7 and -1 are values no setter takes and must read as olStacked.
  for (const int32_t stored : {int32_t{olSideBySide}, 7, -1}) {
    SCOPED_TRACE(stored);
    MemoryPropertyStore store;
    store.WriteLong("OverlapLayout", stored, 0);
    EXPECT_EQ(Read<Schedule>(store)->OverlapLayout(), stored == olSideBySide ? olSideBySide : olStacked);
  }
  // Replacing an unknown layout value shows no error box.
  EXPECT_TRUE(ErrorTexts().empty());
}

}  // namespace
}  // namespace vantrel::grid::testing
