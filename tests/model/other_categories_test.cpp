// Groups of other categories and the items' choices that follow them.

#include "vantrel/model/other_categories.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model_test_util.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel {
namespace {

using testing::ExpectError;
using testing::Names;
using testing::NamesOf;

// Names of the item's own choice list, in order; after each change to the groups it should hold
// one entry per group.
Names ChoicesOf(const clsScheduleEl& item) { return NamesOf(*item.Categories()); }

// Each test starts with two items, one named and one with a blank name, which is stored without a
// key. ItemAdded events are counted and the positions reported by ItemRemoved are recorded in
// order.
class OtherCategoriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    first = items.Add("First", 0, 0, 30, "one");
    second = items.Add("", 0, 0, 30, "two");
    // The Connection objects are kept as members so the handlers stay attached for the whole test;
    // one test disconnects them itself before releasing the list.
    added = groups().ItemAdded.Connect([this] { ++addedCount; });
    removed = groups().ItemRemoved.Connect([this](int16_t position) { removedPositions.push_back(position); });
  }
  clsSchCategorySuperCol& groups() { return *items.Categories(); }
  // Names each item's choices after their group so that a test can see which one went.
  void LabelChoices() {
    // Positions are one-based, so k runs from 1 to the item's own count. Each choice takes the
    // name of the group at the same position, so after a removal the surviving labels show which
    // group's choice was dropped.
    for (const auto& item : {first, second})
      for (int32_t k = 1; k <= item->Categories()->Count(); ++k)
        item->Categories()->Item(Variant(k))->SetName(groups().Item(Variant(k))->Name());
  }

  clsScheduleCol items;
  std::shared_ptr<clsScheduleEl> first, second;
  Connection added, removed;
  int addedCount = 0;
  std::vector<int16_t> removedPositions;
};

// Adding a group appends a blank choice to every existing item and marks the collection dirty.
// Removing a group drops the choice at that group's position from every item. A later item starts
// with one blank choice per remaining group.
TEST_F(OtherCategoriesTest, AddingAndRemovingGroupsKeepsOneChoicePerGroup) {
  // Cleared first so the check after Add proves that Add set the flag.
  items.Internal().SetDirty(false);
  groups().Add("Site");
  EXPECT_EQ(ChoicesOf(*first), (Names{""}));
  EXPECT_EQ(ChoicesOf(*second), (Names{""}));
  EXPECT_TRUE(items.Dirty());
  groups().Add("Staff");
  EXPECT_EQ(addedCount, 2);
  LabelChoices();

  items.Internal().SetDirty(false);
  // The lower-case "site" still finds "Site", so Remove looks names up regardless of case; the
  // event reports the group's old position, 1.
  groups().Remove(Variant("site"));
  EXPECT_EQ(removedPositions, (std::vector<int16_t>{1}));
  EXPECT_EQ(ChoicesOf(*first), (Names{"Staff"}));
  EXPECT_EQ(ChoicesOf(*second), (Names{"Staff"}));
  EXPECT_TRUE(items.Dirty());
  // Choices are the items' own, not a change to the items.
  EXPECT_FALSE(first->Dirty());

  const auto third = items.Add("Third", 0, 0, 30, "three");
  EXPECT_EQ(ChoicesOf(*third), (Names{""}));
}

// Each Remove reports the position it actually removed. With groups A, B, C, the value 2.5 rounds
// to 2 and removes B, leaving A, C. The text "2" is then read as position 2 and removes C, so both
// events report 2.
TEST_F(OtherCategoriesTest, RemoveByNumberReportsTheRoundedPosition) {
  for (const char* name : {"A", "B", "C"}) groups().Add(name);
  LabelChoices();
  groups().Remove(Variant(2.5));
  groups().Remove(Variant("2"));
  EXPECT_EQ(removedPositions, (std::vector<int16_t>{2, 2}));
  EXPECT_EQ(NamesOf(groups()), (Names{"A"}));
  EXPECT_EQ(ChoicesOf(*first), (Names{"A"}));
}

// Each call below fails before anything changes. "SITE" clashes with "Site" regardless of case, an
// unknown name is an invalid procedure call, and position 2 is out of range with one group. No
// event is raised and the items' choices keep their single blank entry.
TEST_F(OtherCategoriesTest, FailuresChangeNothing) {
  groups().Add("Site");
  ExpectError(errnum::kDuplicateKey, [&] { groups().Add("SITE"); });
  ExpectError(errnum::kInvalidProcedureCall, [&] { groups().Remove(Variant("Staff")); });
  ExpectError(errnum::kSubscriptOutOfRange, [&] { groups().Remove(Variant(2)); });
  EXPECT_EQ(NamesOf(groups()), (Names{"Site"}));
  EXPECT_EQ(ChoicesOf(*first), (Names{""}));
  EXPECT_EQ(addedCount, 1);
  EXPECT_TRUE(removedPositions.empty());
}

// Clear always removes the front group, so three groups give three removals, each reported at
// position 1, and every item's choices end empty.
TEST_F(OtherCategoriesTest, ClearRemovesTheFirstGroupEachTime) {
  for (const char* name : {"A", "B", "C"}) groups().Add(name);
  groups().Clear();
  EXPECT_EQ(removedPositions, (std::vector<int16_t>{1, 1, 1}));
  EXPECT_EQ(groups().Count(), 0);
  EXPECT_EQ(first->Categories()->Count(), 0);
  EXPECT_EQ(second->Categories()->Count(), 0);
}

// Exists matches the exact spelling, but Item and Index ignore case. Index returns numeric text as
// a number without checking range: "9" gives 9 with only one group. An unknown name gives 0.
TEST_F(OtherCategoriesTest, ExistsIsCaseSensitiveButItemIsNot) {
  const auto staff = groups().Add("Staff");
  EXPECT_TRUE(groups().Exists("Staff"));
  EXPECT_FALSE(groups().Exists("staff"));
  EXPECT_EQ(groups().Item(Variant("staff")), staff);
  EXPECT_EQ(groups().Item(Variant(1)), staff);
  EXPECT_EQ(groups().Index(Variant("STAFF")), 1);
  EXPECT_EQ(groups().Index(Variant("9")), 9);
  EXPECT_EQ(groups().Index(Variant("Site")), 0);
}

// Rename and SetIndex raise neither ItemAdded nor ItemRemoved and never touch the items' choices.
// After the moves the choices keep their old order and labels, so they no longer line up with the
// groups' new order. Order trace: Place, Staff, Kind, then Kind moved to 1 gives Kind, Place,
// Staff, then Place moved to 3 gives Kind, Staff, Place.
TEST_F(OtherCategoriesTest, RenameAndMoveRaiseNothingAndLeaveChoicesAlone) {
  for (const char* name : {"Site", "Staff", "Kind"}) groups().Add(name);
  LabelChoices();
  const auto site = groups().Item(Variant("Site"));
  site->Add("North", 1);

  EXPECT_EQ(groups().Rename(Variant("Site"), "Place"), site);
  EXPECT_EQ(site->Name(), "Place");
  EXPECT_EQ(groups().Item(Variant("place")), site);
  groups().SetIndex(Variant("Kind"), 1);
  groups().SetIndex(Variant("Place"), 3);
  EXPECT_EQ(NamesOf(groups()), (Names{"Kind", "Staff", "Place"}));
  EXPECT_EQ(site->Count(), 1);  // the group's own categories travel with it

  EXPECT_EQ(addedCount, 3);
  EXPECT_TRUE(removedPositions.empty());
  EXPECT_EQ(ChoicesOf(*first), (Names{"Site", "Staff", "Kind"}));

  // Three bad names fail with their own errors: "staff" clashes with "Staff" regardless of case,
  // and an empty name is refused. "1.5" reads as a number, and Index treats numeric text as a
  // position.
  ExpectError(errnum::kNameNotUnique, [&] { groups().Rename(Variant("Kind"), "staff"); });
  ExpectError(errnum::kEmptyName, [&] { groups().Rename(Variant("Kind"), ""); });
  ExpectError(errnum::kNumericName, [&] { groups().Rename(Variant("Kind"), "1.5"); });
  // An unknown group makes Rename return null rather than fail, and the order is unchanged.
  EXPECT_EQ(groups().Rename(Variant("Nothing"), "Else"), nullptr);
  EXPECT_EQ(NamesOf(groups()), (Names{"Kind", "Staff", "Place"}));
}

// SetName changes only the name. The next line shows that "Staff" still counts as taken, and the
// line after it that the group can still be found by its new name, "Crew", and re-keyed.
TEST_F(OtherCategoriesTest, RenamingAGroupThroughItsOwnNameStillReKeysSafely) {
  groups().Add("Site");
  const auto staff = groups().Add("Staff");
  // The group's name is freely writable; the list must not trip over a key
  // that no longer matches it.
  staff->SetName("Crew");
  ExpectError(errnum::kNameNotUnique, [&] { groups().Rename(Variant("Site"), "Staff"); });
  EXPECT_EQ(groups().Rename(Variant("Crew"), "staff"), staff);
  EXPECT_EQ(groups().Item(Variant("Staff")), staff);
  // The lower-case key finds the group re-keyed as "staff", and moving it to the front leaves its
  // spelling as given to Rename.
  groups().SetIndex(Variant("staff"), 1);
  EXPECT_EQ(NamesOf(groups()), (Names{"staff", "Site"}));
  EXPECT_EQ(groups().Item(Variant("STAFF")), staff);
}

// SetCategories moves the items' listening to the new list. Events from the old list stop reaching
// the items, while Add and Remove on the replacement change every item's choices. The choices
// already present stay: one from "Site", plus A and B, makes 3, and removing position 1 makes 2.
TEST_F(OtherCategoriesTest, ReplacingTheGroupsMovesTheListening) {
  groups().Add("Site");
  auto old = items.Categories();
  auto replacement = std::make_shared<clsSchCategorySuperCol>();
  items.SetCategories(replacement);
  EXPECT_EQ(items.Categories(), replacement);
  EXPECT_EQ(ChoicesOf(*first), (Names{""}));  // replacing does not touch choices

  old->Add("Ignored");
  EXPECT_EQ(first->Categories()->Count(), 1);
  replacement->Add("A");
  replacement->Add("B");
  EXPECT_EQ(first->Categories()->Count(), 3);
  replacement->Remove(Variant(1));
  EXPECT_EQ(first->Categories()->Count(), 2);

  // The old list going away says goodbye to nobody we care about.
  added.Disconnect();
  removed.Disconnect();
  std::weak_ptr<clsSchCategorySuperCol> watch = old;
  old.reset();
  // The expired weak pointer shows that nothing else kept the old list alive. Destroying it leaves
  // the items' choices at 2.
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(first->Categories()->Count(), 2);

  // A null list is refused, and the replacement stays in place.
  ExpectError(errnum::kInvalidProcedureCall, [&] { items.SetCategories(nullptr); });
  EXPECT_EQ(items.Categories(), replacement);
}

// Once first's choices are replaced by an empty list, removing group 2 skips that item, whose list
// is too short, instead of failing. The second item still loses its choice at position 2.
TEST_F(OtherCategoriesTest, AnItemWithAShorterChoiceListIsSkipped) {
  groups().Add("A");
  groups().Add("B");
  first->SetCategories(std::make_shared<clsSchCategoryCol>());
  groups().Remove(Variant(2));
  EXPECT_EQ(first->Categories()->Count(), 0);
  EXPECT_EQ(second->Categories()->Count(), 1);
}

// A choice list is found only by position, given as a number or numeric text; a name makes Item
// and Remove fail. IndexOfName ignores case, returns 0 for an unknown name, and returns numeric
// text as that number without a range check ("5" gives 5 with two choices).
TEST(SchCategoryCol, ChoicesArePositionalOnly) {
  clsSchCategoryCol choices;
  choices.Internal().Add("North");
  const auto south = choices.Internal().Add("South");
  EXPECT_EQ(choices.Item(Variant(2)), south);
  EXPECT_EQ(choices.Item(Variant("2")), south);
  ExpectError(errnum::kInvalidProcedureCall, [&] { choices.Item(Variant("South")); });
  EXPECT_EQ(choices.Internal().IndexOfName("south"), 2);
  EXPECT_EQ(choices.Internal().IndexOfName("West"), 0);
  EXPECT_EQ(choices.Internal().IndexOfName("5"), 5);

  choices.Internal().Remove(Variant("1"));
  EXPECT_EQ(NamesOf(choices), (Names{"South"}));
  ExpectError(errnum::kInvalidProcedureCall, [&] { choices.Internal().Remove(Variant("South")); });
  choices.Internal().Clear();
  EXPECT_EQ(choices.Count(), 0);

  choices.SetName("anything");
  EXPECT_EQ(choices.Name(), "anything");
}

// Destroying the list removes its groups from the front, one ItemRemoved(1) per group. The
// temporary Connection is released rather than stored, so the handler is still attached when reset
// destroys the list.
TEST(SchCategorySuperCol, DestructionRemovesEachGroupAtPositionOne) {
  auto groups = std::make_shared<clsSchCategorySuperCol>();
  groups->Add("A");
  groups->Add("B");
  std::vector<int16_t> removed;
  groups->ItemRemoved.Connect([&](int16_t position) { removed.push_back(position); }).Release();
  groups.reset();
  EXPECT_EQ(removed, (std::vector<int16_t>{1, 1}));
}

}  // namespace
}  // namespace vantrel
