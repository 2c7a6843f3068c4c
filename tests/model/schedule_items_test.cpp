// Schedule items and the item collection: keys, lookups, removal, dirty
// flags, GoRefresh and the 16-bit loop limit.

#include "vantrel/model/schedule_items.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model_test_util.h"

namespace vantrel {
namespace {

using testing::ExpectError;

// Every test counts GoRefresh events on a fresh collection.
class ItemCollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    refreshConnection = items.GoRefresh.Connect([this] { ++refreshes; });
  }
  std::shared_ptr<clsScheduleEl> AddNamed(const std::string& name) {
    // Gives every item the same date, time and 30-minute length; only the name and text vary.
    return items.Add(name, DateSerial(2000, 5, 5), TimeSerial(9, 0, 0), 30, "text " + name);
  }
  // Resets the collection's dirty flag and the refresh count, so the checks that follow see only
  // later calls.
  void MarkClean() {
    items.Internal().SetDirty(false);
    refreshes = 0;
  }

  clsScheduleCol items;
  Connection refreshConnection;
  int refreshes = 0;
};

// Add stores every argument. The notes and priority that Add was not given start empty and zero,
// and the draw position starts at the values checked below. The new item is clean while the
// collection is dirty, one GoRefresh is raised, and the name works as a case-insensitive key.
TEST_F(ItemCollectionTest, AddStoresEveryFieldAndStartsClean) {
  const auto item =
      items.Add("Dentist", DateSerial(2000, 5, 5), TimeSerial(9, 30, 0), 45, "Check-up", Variant("Red"), "Room 1");
  EXPECT_EQ(item->Name(), "Dentist");
  EXPECT_EQ(item->ItemDate(), DateSerial(2000, 5, 5));
  EXPECT_EQ(item->StartTime(), TimeSerial(9, 30, 0));
  EXPECT_EQ(item->Length(), 45);
  EXPECT_EQ(item->DisplayText(), "Check-up");
  EXPECT_EQ(item->Category(), Variant("Red"));
  EXPECT_EQ(item->Room(), "Room 1");
  EXPECT_EQ(item->Notes(), "");
  EXPECT_EQ(item->Priority(), 0);
  EXPECT_EQ(item->DrawLeft(), clsScheduleEl::kNotDrawn);
  EXPECT_EQ(item->DrawTop(), -9999999);
  EXPECT_FALSE(item->Dirty());
  EXPECT_TRUE(items.Dirty());
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(items.Item(Variant("DENTIST")), item);
  EXPECT_EQ(items.Item(Variant(1)), item);
}

// Lengths of zero or below become 1, both through Add and through SetLength: 0 and -5 give 1,
// while 1 and 90 are kept.
TEST_F(ItemCollectionTest, LengthIsAtLeastOneMinute) {
  for (const int32_t length : {0, -5, 1, 90}) {
    const auto item = AddNamed("");
    item->SetLength(length);
    EXPECT_EQ(item->Length(), length > 0 ? length : 1);
    EXPECT_EQ(items.Add("", 0, 0, length, "")->Length(), length > 0 ? length : 1);
  }
}

// Add rounds a numeric category, given as a number or as numeric text, to a whole number, with
// halves going to even: 2.5 gives 2 and 3.5 gives 4. Surrounding spaces are ignored, so " 7 "
// gives 7. A non-numeric category or an empty one is stored unchanged.
TEST_F(ItemCollectionTest, AddConvertsANumericCategoryToAWholeNumber) {
  const struct {
    Variant given;
    Variant stored;
  } cases[] = {
      {Variant("2"), Variant(2)}, {Variant("Red"), Variant("Red")}, {Variant(2.5), Variant(2)},
      {Variant(3.5), Variant(4)}, {Variant(" 7 "), Variant(7)},     {Variant(), Variant()},
  };
  for (const auto& c : cases) {
    const auto item = items.Add("", 0, 0, 30, "", c.given);
    EXPECT_EQ(item->Category(), c.stored) << c.given.AsText();
  }
  // Written afterwards, the category is stored as given.
  const auto item = AddNamed("");
  item->SetCategory(Variant("2"));
  EXPECT_EQ(item->Category(), Variant("2"));
}

// StartTime returns only the time of day, cut down to whole minutes. 9:30:45 on a date reads as
// 9:30, and 36526.6 reads as 0.6 of a day, which is 864 minutes, or 14:24.
TEST_F(ItemCollectionTest, StartTimeReadsAsWholeMinutesOfTheDay) {
  const auto item = AddNamed("");
  item->SetStartTime(DateSerial(2000, 5, 5) + TimeSerial(9, 30, 45));
  EXPECT_EQ(item->StartTime(), TimeSerial(9, 30, 0));
  item->SetStartTime(36526.6);
  EXPECT_NEAR(item->StartTime(), 0.6, 1e-12);
  EXPECT_EQ(item->StartTime(), TimeSerial(14, 24, 0));
}

// Empty and all-space names are kept as given, and the items are still counted. A name with spaces
// is keyed exactly as passed, apart from case. Exists still finds blank names, even though Item
// cannot look them up.
TEST_F(ItemCollectionTest, BlankNamesAreStoredWithoutAKey) {
  const auto a = AddNamed("");
  const auto b = AddNamed("   ");
  const auto c = AddNamed(" Spaced ");
  EXPECT_EQ(items.Count(), 3);
  EXPECT_EQ(b->Name(), "   ");
  EXPECT_EQ(items.Item(Variant(" spaced ")), c);  // keyed exactly as passed
  ExpectError(errnum::kInvalidProcedureCall, [&] { items.Item(Variant("Spaced")); });
  ExpectError(errnum::kInvalidProcedureCall, [&] { items.Item(Variant("")); });
  EXPECT_TRUE(items.Exists(Variant("")));
  EXPECT_TRUE(items.Exists(Variant("   ")));
}

// A name that differs only in case, and a category too large to become a whole number, both fail
// without adding the item, setting dirty or raising GoRefresh.
TEST_F(ItemCollectionTest, ADuplicateNameFailsAndChangesNothing) {
  AddNamed("DENTIST");
  MarkClean();
  ExpectError(errnum::kDuplicateKey, [&] { AddNamed("Dentist"); });
  ExpectError(errnum::kOverflow, [&] { items.Add("", 0, 0, 30, "", Variant(1e20)); });
  EXPECT_EQ(items.Count(), 1);
  EXPECT_FALSE(items.Dirty());
  EXPECT_EQ(refreshes, 0);
}

// A number is always a position, rounded half to even, so 2.5 finds the second item. Remove also
// reads numeric text as a position, while non-numeric text is a key.
TEST_F(ItemCollectionTest, ItemTakesTextAsAKeyButRemoveAsAPosition) {
  const auto first = AddNamed("A");
  const auto two = AddNamed("2");
  const auto third = AddNamed("C");
  EXPECT_EQ(items.Item(Variant("2")), two);
  EXPECT_EQ(items.Item(Variant(3)), third);
  EXPECT_EQ(items.Item(Variant(2.5)), two);

  items.Remove(Variant("3"));  // position 3, not a key
  EXPECT_EQ(items.GetIndex(third), 0);
  // After the third item goes, position 2 is the item named "2".
  items.Remove(Variant("2"));  // position 2: the item named 2
  EXPECT_EQ(items.Count(), 1);
  EXPECT_EQ(items.Item(Variant(1)), first);
  // Non-numeric text is looked up as a key regardless of case.
  items.Remove(Variant("a"));
  EXPECT_EQ(items.Count(), 0);
}

// Trace with A, B, C, D: 2.5 rounds to 2 and removes B, giving A, C, D. The text "2.5" also rounds
// to 2 and removes C, leaving A, D.
TEST_F(ItemCollectionTest, RemoveRoundsHalvesToEven) {
  for (const char* name : {"A", "B", "C", "D"}) AddNamed(name);
  items.Remove(Variant(2.5));
  items.Remove(Variant("2.5"));
  EXPECT_EQ(testing::NamesOf(items), (testing::Names{"A", "D"}));
}

// Position 2 is past the one item, and 0.4 rounds to 0. An unknown key and an empty Variant are
// invalid procedure calls. None of them changes the count, the dirty flag or the refresh count.
TEST_F(ItemCollectionTest, FailedRemoveChangesNothing) {
  AddNamed("A");
  MarkClean();
  ExpectError(errnum::kSubscriptOutOfRange, [&] { items.Remove(Variant(2)); });
  ExpectError(errnum::kSubscriptOutOfRange, [&] { items.Remove(Variant(0.4)); });
  ExpectError(errnum::kInvalidProcedureCall, [&] { items.Remove(Variant("B")); });
  ExpectError(errnum::kInvalidProcedureCall, [&] { items.Remove(Variant()); });
  EXPECT_EQ(items.Count(), 1);
  EXPECT_FALSE(items.Dirty());
  EXPECT_EQ(refreshes, 0);
}

// With items A, B and C, positions 0 and 4 are out of range. 2.5 rounds to 2, which exists. "3" is
// a position and "b" matches a key regardless of case. An empty Variant and empty text find
// nothing.
TEST_F(ItemCollectionTest, ExistsByPositionNameOrNothing) {
  for (const char* name : {"A", "B", "C"}) AddNamed(name);
  const struct {
    Variant index;
    bool exists;
  } cases[] = {
      {Variant(0), false},  {Variant(4), false},  {Variant(1), true},    {Variant(2.5), true}, {Variant(3.1), false},
      {Variant("3"), true}, {Variant("b"), true}, {Variant("D"), false}, {Variant(), false},   {Variant(""), false},
  };
  for (const auto& c : cases) EXPECT_EQ(items.Exists(c.index), c.exists) << c.index.AsText();
}

// GetIndex matches by identity, so an item with the same fields from another collection, or null,
// gives 0.
TEST_F(ItemCollectionTest, GetIndexComparesIdentity) {
  const auto a = AddNamed("A");
  const auto b = AddNamed("B");
  clsScheduleCol other;
  const auto lookalike = other.Add("B", DateSerial(2000, 5, 5), TimeSerial(9, 0, 0), 30, "text B");
  EXPECT_EQ(items.GetIndex(a), 1);
  EXPECT_EQ(items.GetIndex(b), 2);
  EXPECT_EQ(items.GetIndex(lookalike), 0);
  EXPECT_EQ(items.GetIndex(nullptr), 0);
}

// NoRefresh silences GoRefresh only for Add; Remove and Clear each still raise it once.
TEST_F(ItemCollectionTest, GoRefreshFollowsNoRefreshOnlyForAdd) {
  items.Internal().SetNoRefresh(true);
  EXPECT_TRUE(items.Internal().NoRefresh());
  AddNamed("A");
  AddNamed("B");
  AddNamed("C");
  EXPECT_EQ(refreshes, 0);
  items.Remove(Variant(1));
  EXPECT_EQ(refreshes, 1);
  items.Clear();
  EXPECT_EQ(refreshes, 2);
}

// Clearing an empty collection still raises GoRefresh but does not mark it dirty. With items it
// raises one GoRefresh however many items go, marks the collection dirty, and frees their keys.
TEST_F(ItemCollectionTest, ClearRaisesGoRefreshOnce) {
  items.Clear();
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(items.Dirty());  // nothing was removed
  for (int i = 0; i < 5; ++i) AddNamed("");
  AddNamed("Named");
  MarkClean();
  items.Clear();
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(items.Count(), 0);
  EXPECT_TRUE(items.Dirty());
  AddNamed("Named");  // the key was freed
}

// Every public setter marks both the item and the collection dirty, even when it writes back the
// value already there. Writes made through Internal, including to the item's choices, mark
// neither.
TEST_F(ItemCollectionTest, DirtyFollowsItemEditsAndTheInternalWrite) {
  const auto item = AddNamed("A");
  const std::vector<std::function<void()>> edits = {
      [&] { item->SetItemDate(item->ItemDate()); }, [&] { item->SetStartTime(item->StartTime()); },
      [&] { item->SetLength(item->Length()); },     [&] { item->SetCategory(item->Category()); },
      [&] { item->SetRoom(item->Room()); },         [&] { item->SetDisplayText(item->DisplayText()); },
      [&] { item->SetNotes(item->Notes()); },       [&] { item->SetPriority(item->Priority()); },
  };
  for (size_t i = 0; i < edits.size(); ++i) {
    MarkClean();
    EXPECT_FALSE(item->Dirty());
    edits[i]();
    EXPECT_TRUE(item->Dirty()) << "edit " << i;
    EXPECT_TRUE(items.Dirty()) << "edit " << i;
  }

  MarkClean();
  item->Internal().SetDrawLeft(5);
  item->Internal().SetDrawTop(6);
  item->Internal().SetName("A");
  item->Categories()->Internal().Add("x");
  EXPECT_EQ(item->DrawLeft(), 5);
  EXPECT_EQ(item->DrawTop(), 6);
  EXPECT_FALSE(item->Dirty());
  EXPECT_FALSE(items.Dirty());

  // Setting the collection's flag through Internal leaves the item's own flag alone.
  items.Internal().SetDirty(true);
  EXPECT_TRUE(items.Dirty());
  EXPECT_FALSE(item->Dirty());
}

// The descriptive texts mark the collection dirty when written. CloseSchedule empties them and the
// items but keeps the groups, marks dirty and raises one GoRefresh.
TEST_F(ItemCollectionTest, DescriptiveTextsAndCloseSchedule) {
  items.Categories()->Add("Site");
  AddNamed("A");
  AddNamed("B");
  MarkClean();
  items.SetTitle("T");
  EXPECT_TRUE(items.Dirty());
  items.SetSubject("S");
  items.SetCreator("C");
  items.SetDescription("D");
  EXPECT_EQ(items.Title() + items.Subject() + items.Creator() + items.Description(), "TSCD");

  MarkClean();
  items.CloseSchedule();
  EXPECT_EQ(items.Title() + items.Subject() + items.Creator() + items.Description(), "");
  EXPECT_EQ(items.Count(), 0);
  EXPECT_EQ(items.Categories()->Count(), 1);
  EXPECT_TRUE(items.Dirty());
  EXPECT_EQ(refreshes, 1);
}

// Choices follow groups by position: adding a group appends a blank choice, and removing group 2
// drops c2.
TEST_F(ItemCollectionTest, ChoicesFollowTheGroups) {
  for (const char* name : {"G1", "G2", "G3"}) items.Categories()->Add(name);
  const auto item = AddNamed("A");
  EXPECT_EQ(testing::NamesOf(*item->Categories()), (testing::Names{"", "", ""}));
  for (int k = 1; k <= 3; ++k) item->Categories()->Item(Variant(k))->SetName("c" + std::to_string(k));
  items.Categories()->Add("G4");
  EXPECT_EQ(testing::NamesOf(*item->Categories()), (testing::Names{"c1", "c2", "c3", ""}));
  items.Categories()->Remove(Variant(2));
  EXPECT_EQ(testing::NamesOf(*item->Categories()), (testing::Names{"c1", "c3", ""}));
}

// The host's shared pointers keep a choice and a choice list alive after the collection is gone.
// The early item also gets a choice for each group added after it: three, then two after the
// removal.
TEST(ItemCollection, AChoiceHeldByTheHostOutlivesItsItem) {
  std::shared_ptr<clsSchCategoryEl> held;
  std::shared_ptr<clsSchCategoryCol> laterChoices;
  {
    clsScheduleCol items;
    const auto early = items.Add("", 0, 0, 30, "");  // added before any group exists
    for (const char* name : {"G1", "G2", "G3"}) items.Categories()->Add(name);
    const auto item = items.Add("", 0, 0, 30, "");
    held = item->Categories()->Item(Variant(2));
    held->SetName("kept");
    items.Categories()->Remove(Variant(2));
    EXPECT_EQ(testing::NamesOf(*item->Categories()), (testing::Names{"", ""}));
    laterChoices = early->Categories();
    EXPECT_EQ(testing::NamesOf(*laterChoices), (testing::Names{"", ""}));
  }
  EXPECT_EQ(held->Name(), "kept");
  EXPECT_EQ(laterChoices->Count(), 2);
}

// Destroying the collection clears it with a single GoRefresh; the released Connection keeps the
// handler attached until then.
TEST(ItemCollection, DestructionClearsWithOneGoRefresh) {
  auto items = std::make_shared<clsScheduleCol>();
  items->Add("", 0, 0, 30, "");
  items->Add("", 0, 0, 30, "");
  int refreshes = 0;
  items->GoRefresh.Connect([&] { ++refreshes; }).Release();
  items.reset();
  EXPECT_EQ(refreshes, 1);
}

// Up to kMaxCountedItems items, the calls that go through every item work. One more item makes
// each of them fail with kOverflow. Calls by position or key, SetTitle and Remove still work, and
// removing one item brings the loops back.
TEST(ItemCollection, LoopsOverMoreThan32767ItemsOverflow) {
  auto items = std::make_shared<clsScheduleCol>();
  items->Internal().SetNoRefresh(true);
  const auto first = items->Add("First", 0, 0, 30, "");
  // Starting from 1 makes the total, with "First", exactly kMaxCountedItems.
  for (int32_t i = 1; i < clsScheduleCol::kMaxCountedItems; ++i) items->Add("", 0, 0, 30, "");
  ASSERT_EQ(items->Count(), 32767);
  EXPECT_TRUE(items->Dirty());
  EXPECT_TRUE(items->Exists(Variant("first")));
  EXPECT_EQ(items->GetIndex(first), 1);

  items->Add("Last", 0, 0, 30, "");
  items->SetTitle("Kept");
  ExpectError(errnum::kOverflow, [&] { items->Dirty(); });
  ExpectError(errnum::kOverflow, [&] { items->Exists(Variant("first")); });
  ExpectError(errnum::kOverflow, [&] { items->GetIndex(first); });
  ExpectError(errnum::kOverflow, [&] { items->Clear(); });
  ExpectError(errnum::kOverflow, [&] { items->Internal().SetDirty(false); });
  ExpectError(errnum::kOverflow, [&] { items->CloseSchedule(); });
  EXPECT_EQ(items->Count(), 32768);
  // The failed CloseSchedule left the title set just before it.
  EXPECT_EQ(items->Title(), "Kept");
  // Positions need no loop and keep working.
  EXPECT_TRUE(items->Exists(Variant(32768)));
  EXPECT_EQ(items->Item(Variant("last"))->Name(), "Last");
  items->Remove(Variant(1));
  EXPECT_TRUE(items->Dirty());
  items.reset();  // releasing a collection works whatever its size
}

// Replacing an item's choices does not mark the item dirty. Null is refused, and the replacement
// is kept.
TEST(ScheduleEl, ReplacingTheChoicesNeedsAList) {
  clsScheduleCol items;
  const auto item = items.Add("", 0, 0, 30, "");
  auto replacement = std::make_shared<clsSchCategoryCol>();
  item->SetCategories(replacement);
  EXPECT_EQ(item->Categories(), replacement);
  EXPECT_FALSE(item->Dirty());
  ExpectError(errnum::kInvalidProcedureCall, [&] { item->SetCategories(nullptr); });
  EXPECT_EQ(item->Categories(), replacement);
}

}  // namespace
}  // namespace vantrel
