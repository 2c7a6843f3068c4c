// Behaviour the category list and the room list share: lookup, renaming and
// moving with their events, errors and dirty flags.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "model_test_util.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/random_source.h"
#include "vantrel/model/rooms.h"

namespace vantrel {
namespace {

using testing::ExpectError;
using testing::Names;
using testing::NamesOf;

// What differs in shape between the two lists, for the shared tests.
template <class List>
struct ListTraits;

// The category list's Add also needs a colour, and its events are CatAdded and CatRemoved.
template <>
struct ListTraits<clsCategoryCol> {
  static void Add(clsCategoryCol& list, const std::string& name) { list.Add(name, Rgb(1, 2, 3)); }
  static Event<>& Added(clsCategoryCol& list) { return list.CatAdded; }
  static Event<>& Removed(clsCategoryCol& list) { return list.CatRemoved; }
};

// The room list's Add takes only the name, and its events are ItemAdded and ItemRemoved.
template <>
struct ListTraits<clsRoomCol> {
  static void Add(clsRoomCol& list, const std::string& name) { list.Add(name); }
  static Event<>& Added(clsRoomCol& list) { return list.ItemAdded; }
  static Event<>& Removed(clsRoomCol& list) { return list.ItemRemoved; }
};

template <class List>
class NamedListTest : public ::testing::Test {
 protected:
  using Traits = ListTraits<List>;

  // Adds the names in order, then clears the dirty flag so that a test sees only its own changes.
  void Fill(const Names& names) {
    for (const auto& name : names) Traits::Add(*list, name);
    list->SetDirty(false);
  }
  // Counts removal events and checks that each one sees the list complete and
  // consistent: every element found under its own name.
  Connection CountRemovals() {
    // The handler reads every name and looks each one up again, so a removal event fired while the
    // list was half changed fails the test.
    return Traits::Removed(*list).Connect([this] {
      ++removals;
      for (const auto& name : NamesOf(*list)) EXPECT_EQ(list->Item(Variant(name))->Name(), name);
    });
  }

  // The list is held by shared pointer so that a test can replace it or destroy it with reset.
  std::shared_ptr<List> list = std::make_shared<List>();
  int removals = 0;
};

using ListTypes = ::testing::Types<clsCategoryCol, clsRoomCol>;
// Every TYPED_TEST below runs once for each of the two list types.
TYPED_TEST_SUITE(NamedListTest, ListTypes);

// Item accepts a position, numeric text taken as a position, a fraction rounded with halves to
// even, or a name in any letter case. A position past the end raises subscript out of range, and
// an unknown name raises invalid procedure call.
TYPED_TEST(NamedListTest, LookupByPositionNameAndNumericText) {
  this->Fill({"Red", "Green", "Blue"});
  auto& list = *this->list;
  EXPECT_EQ(list.Item(Variant(2))->Name(), "Green");
  EXPECT_EQ(list.Item(Variant("3"))->Name(), "Blue");
  EXPECT_EQ(list.Item(Variant(2.5))->Name(), "Green");  // halves to even
  EXPECT_EQ(list.Item(Variant("gREEN"))->Name(), "Green");
  ExpectError(errnum::kSubscriptOutOfRange, [&] { list.Item(Variant(4)); });
  ExpectError(errnum::kInvalidProcedureCall, [&] { list.Item(Variant("Pink")); });

  // Index gives a name's position, or 0 for an unknown name, but passes numbers through unchecked.
  // "7" gives 7 in a three-element list, and 3.5 rounds to 4. IndexOfName treats numeric text the
  // same way and gives 0 for an empty name.
  EXPECT_EQ(list.Index(Variant("blue")), 3);
  EXPECT_EQ(list.Index(Variant("Pink")), 0);
  EXPECT_EQ(list.Index(Variant("7")), 7);  // numbers are returned whether or not they exist
  EXPECT_EQ(list.Index(Variant(3.5)), 4);
  EXPECT_EQ(list.IndexOfName("GREEN"), 2);
  EXPECT_EQ(list.IndexOfName("12"), 12);
  EXPECT_EQ(list.IndexOfName(""), 0);
  // 40000 raises Overflow instead of being passed through like 7.
  ExpectError(errnum::kOverflow, [&] { list.Index(Variant(40000)); });

  // Exists is false for an empty Variant, for 0 and for a position past the end. It is true for a
  // name in any case and for numeric text within range.
  EXPECT_TRUE(list.Exists(Variant("red")));
  EXPECT_FALSE(list.Exists(Variant("Pink")));
  EXPECT_FALSE(list.Exists(Variant()));
  EXPECT_FALSE(list.Exists(Variant(0)));
  EXPECT_FALSE(list.Exists(Variant(4)));
  EXPECT_TRUE(list.Exists(Variant("3")));
}

// Numeric text comes back as a position without the list being consulted, so this works with no
// elements.
TYPED_TEST(NamedListTest, IndexReadOfNumericTextWorksOnAnEmptyList) {
  EXPECT_EQ(this->list->Index(Variant("7")), 7);
  EXPECT_EQ(this->list->Index(Variant("Red")), 0);
}

// Each add fires one added event and sets the dirty flag.
TYPED_TEST(NamedListTest, AddAndRemoveRaiseEventsAndSetDirty) {
  auto& list = *this->list;
  int added = 0;
  auto addedConnection = TestFixture::Traits::Added(list).Connect([&] { ++added; });
  auto removedConnection = this->CountRemovals();
  TestFixture::Traits::Add(list, "A");
  EXPECT_EQ(added, 1);
  EXPECT_TRUE(list.Dirty());

  // With NoRefresh set, the adds still happen but fire no added event.
  list.Internal().SetNoRefresh(true);
  TestFixture::Traits::Add(list, "B");
  TestFixture::Traits::Add(list, "C");
  TestFixture::Traits::Add(list, "D");
  EXPECT_EQ(added, 1);
  EXPECT_EQ(list.Count(), 4);

  list.SetDirty(false);
  list.Remove(Variant("2"));  // numeric text: a position
  EXPECT_EQ(NamesOf(list), (Names{"A", "C", "D"}));
  EXPECT_EQ(this->removals, 1);
  EXPECT_TRUE(list.Dirty());
  // A removal by name ignores case, and each removal fires one event, three in all.
  list.Remove(Variant("d"));
  list.Remove(Variant(1.5));  // nearest with halves to even: 2
  EXPECT_EQ(NamesOf(list), (Names{"A"}));
  EXPECT_EQ(this->removals, 3);
}

// A duplicate name in another case, positions 3 and 0, and an absent name each raise their own
// error. None of them fires an event or changes the names or the dirty flag.
TYPED_TEST(NamedListTest, FailedAddOrRemoveChangesNothing) {
  this->Fill({"A", "B"});
  auto& list = *this->list;
  int added = 0;
  auto addedConnection = TestFixture::Traits::Added(list).Connect([&] { ++added; });
  auto removedConnection = this->CountRemovals();

  ExpectError(errnum::kDuplicateKey, [&] { TestFixture::Traits::Add(list, "a"); });
  ExpectError(errnum::kSubscriptOutOfRange, [&] { list.Remove(Variant(3)); });
  ExpectError(errnum::kSubscriptOutOfRange, [&] { list.Remove(Variant(0)); });
  ExpectError(errnum::kInvalidProcedureCall, [&] { list.Remove(Variant("C")); });
  EXPECT_EQ(NamesOf(list), (Names{"A", "B"}));
  EXPECT_EQ(added, 0);
  EXPECT_EQ(this->removals, 0);
  EXPECT_FALSE(list.Dirty());
}

// Clear fires one removal event per element, four here, and each one sees a consistent list.
TYPED_TEST(NamedListTest, ClearRaisesOneRemovalPerElement) {
  this->Fill({"A", "B", "C", "D"});
  auto connection = this->CountRemovals();
  this->list->Clear();
  EXPECT_EQ(this->list->Count(), 0);
  EXPECT_EQ(this->removals, 4);
  EXPECT_TRUE(this->list->Dirty());
}

TYPED_TEST(NamedListTest, DestructionRemovesElementsOneByOne) {
  this->Fill({"A", "B", "C"});
  int removals = 0;
  // Release keeps the handler attached after its connection object is gone, so it still counts
  // while reset destroys the list. The counter is a local that outlives the list.
  TestFixture::Traits::Removed(*this->list).Connect([&] { ++removals; }).Release();
  this->list.reset();
  EXPECT_EQ(removals, 3);
}

// Rename returns the same element it found, now under the new name at the same position, and fires
// one removal event per rename. The old name can then no longer be found, and it can be added
// again.
TYPED_TEST(NamedListTest, RenameReKeysInPlaceWithOneRemoval) {
  this->Fill({"Red", "Green", "Blue"});
  auto& list = *this->list;
  auto connection = this->CountRemovals();
  for (const char* from : {"Green", "Blue", "Red"}) {
    const auto element = list.Item(Variant(from));
    EXPECT_EQ(list.Rename(Variant(from), std::string(from) + "2"), element);
  }
  EXPECT_EQ(NamesOf(list), (Names{"Red2", "Green2", "Blue2"}));
  EXPECT_EQ(this->removals, 3);
  EXPECT_TRUE(list.Dirty());
  ExpectError(errnum::kInvalidProcedureCall, [&] { list.Item(Variant("Green")); });
  EXPECT_EQ(list.Index(Variant("blue2")), 3);
  // The freed names can be used again.
  TestFixture::Traits::Add(list, "Green");
  EXPECT_EQ(list.Count(), 4);
}

// The element to rename can be given by position or by numeric text; a position past the end fails
// and leaves the names as they were.
TYPED_TEST(NamedListTest, RenameByPosition) {
  this->Fill({"A", "B", "C"});
  EXPECT_EQ(this->list->Rename(Variant(2), "X")->Name(), "X");
  EXPECT_EQ(this->list->Rename(Variant("3"), "Y")->Name(), "Y");
  EXPECT_EQ(NamesOf(*this->list), (Names{"A", "X", "Y"}));
  ExpectError(errnum::kSubscriptOutOfRange, [&] { this->list->Rename(Variant(4), "Z"); });
  EXPECT_EQ(NamesOf(*this->list), (Names{"A", "X", "Y"}));
}

// A change of letter case only keeps the element's key, so no removal event fires and both old
// spellings still find it.
TYPED_TEST(NamedListTest, RenameInLetterCaseOnlyKeepsTheKeyAndRaisesNothing) {
  this->Fill({"Red", "Blue"});
  auto& list = *this->list;
  auto connection = this->CountRemovals();
  EXPECT_EQ(list.Rename(Variant("red"), "RED")->Name(), "RED");
  EXPECT_EQ(this->removals, 0);
  EXPECT_EQ(list.Item(Variant("red"))->Name(), "RED");
  EXPECT_EQ(list.Item(Variant("Red"))->Name(), "RED");
  EXPECT_EQ(NamesOf(list), (Names{"RED", "Blue"}));
}

// An empty name, a numeric name and a name already used in any case are each refused with their
// own message, and nothing changes.
TYPED_TEST(NamedListTest, RenameFailuresChangeNothing) {
  this->Fill({"Red", "Blue"});
  auto& list = *this->list;
  auto connection = this->CountRemovals();
  ExpectError(
      errnum::kEmptyName, [&] { list.Rename(Variant("Red"), ""); }, "Object name can not be empty");
  ExpectError(
      errnum::kNumericName, [&] { list.Rename(Variant("Red"), "12"); }, "Object name can not be numeric");
  ExpectError(
      errnum::kNameNotUnique, [&] { list.Rename(Variant("Red"), "blue"); },
      "Item name is not unique. Multiple items for the same tab can not have the same name.");
  // Checked before the key is even looked at.
  ExpectError(errnum::kNameNotUnique, [&] { list.Rename(Variant("Pink"), "Blue"); });
  // An absent element with a free new name is not an error: Rename returns null and changes
  // nothing.
  EXPECT_EQ(list.Rename(Variant("Pink"), "Green"), nullptr);
  EXPECT_EQ(NamesOf(list), (Names{"Red", "Blue"}));
  EXPECT_EQ(this->removals, 0);
  EXPECT_FALSE(list.Dirty());
  // Pins the numeric value of kNameNotUnique.
  EXPECT_EQ(errnum::kNameNotUnique, static_cast<int32_t>(0x8004003Bu));
}

// Every pair of from and to positions in a five-element list is tried on a fresh list. The
// expected order comes from erasing the element and inserting it at the target, e.g. B from 2 to 4
// gives A C D B E.
TYPED_TEST(NamedListTest, MovePlacesTheElementAndRaisesOneRemoval) {
  const Names names{"A", "B", "C", "D", "E"};
  for (int from = 1; from <= 5; ++from) {
    for (int to = 1; to <= 5; ++to) {
      this->list = std::make_shared<TypeParam>();
      this->removals = 0;
      this->Fill(names);
      auto connection = this->CountRemovals();
      this->list->SetIndex(Variant(names[from - 1]), static_cast<int16_t>(to));

      Names expected = names;
      const std::string moved = expected[from - 1];
      expected.erase(expected.begin() + (from - 1));
      expected.insert(expected.begin() + (to - 1), moved);
      EXPECT_EQ(NamesOf(*this->list), expected) << from << " -> " << to;
      // Each move, even to its own position, fires exactly one removal event, sets dirty and
      // leaves every name findable.
      EXPECT_EQ(this->removals, 1);
      EXPECT_TRUE(this->list->Dirty());
      for (const auto& name : names) EXPECT_EQ(this->list->Item(Variant(name))->Name(), name);
    }
  }
}

TYPED_TEST(NamedListTest, MoveByPositionAndTheSpecifiedOrders) {
  this->Fill({"A", "B", "C", "D", "E"});
  auto& list = *this->list;
  // Trace: C moves from 3 to 1, giving C A B D E. Numeric text "1" then moves C from the front to
  // 5, giving A B D E C.
  list.SetIndex(Variant(3), 1);
  EXPECT_EQ(NamesOf(list), (Names{"C", "A", "B", "D", "E"}));
  list.SetIndex(Variant("1"), 5);
  EXPECT_EQ(NamesOf(list), (Names{"A", "B", "D", "E", "C"}));
}

TYPED_TEST(NamedListTest, MoveOfAnAbsentNameDoesNothingAndABadPositionFailsCleanly) {
  this->Fill({"A", "B", "C"});
  auto& list = *this->list;
  auto connection = this->CountRemovals();
  // An absent name is ignored without an error. A target of 0 or past the end, or a source
  // position past the end, raises subscript out of range.
  list.SetIndex(Variant("Pink"), 1);
  ExpectError(errnum::kSubscriptOutOfRange, [&] { list.SetIndex(Variant("B"), 4); });
  ExpectError(errnum::kSubscriptOutOfRange, [&] { list.SetIndex(Variant("B"), 0); });
  ExpectError(errnum::kSubscriptOutOfRange, [&] { list.SetIndex(Variant(9), 1); });
  EXPECT_EQ(NamesOf(list), (Names{"A", "B", "C"}));
  EXPECT_EQ(this->removals, 0);
  EXPECT_FALSE(list.Dirty());
}

// ---- where the two lists differ ----

TEST(CategoryList, AddCreatesADirtyElementWithItsColour) {
  // Add returns the new element, already dirty, with the given name and colour, and places it at
  // position 1.
  clsCategoryCol list;
  const auto red = list.Add("Red", Rgb(255, 0, 0));
  EXPECT_EQ(red->Name(), "Red");
  EXPECT_EQ(red->Color(), Rgb(255, 0, 0));
  EXPECT_TRUE(red->Dirty());
  EXPECT_EQ(list.Item(Variant(1)), red);
}

// A new element starts clean, and writing a colour marks it dirty even when the value stays the
// same.
TEST(CategoryList, ANewElementIsBlueAndColourWritesMakeItDirty) {
  clsCategoryEl element;
  EXPECT_EQ(element.Color(), 0xFF0000u);
  EXPECT_FALSE(element.Dirty());
  element.SetColor(element.Color());
  EXPECT_TRUE(element.Dirty());
}

// The list reports dirty when it or any of its elements is dirty. SetDirty(false) on the list
// clears its elements too, and SetDirty(true) followed by false ends clean.
TEST(CategoryList, DirtyCombinesTheListAndItsElements) {
  clsCategoryCol list;
  list.Add("Red", 1);
  list.Add("Blue", 2);
  list.SetDirty(false);
  EXPECT_FALSE(list.Dirty());
  EXPECT_FALSE(list.Item(Variant(1))->Dirty());
  EXPECT_FALSE(list.Item(Variant(2))->Dirty());

  list.Item(Variant(2))->SetColor(3);
  EXPECT_TRUE(list.Dirty());
  list.SetDirty(true);
  list.SetDirty(false);
  EXPECT_FALSE(list.Dirty());

  list.SetName("Categories");  // the list's name is not a change to its contents
  EXPECT_EQ(list.Name(), "Categories");
  EXPECT_FALSE(list.Dirty());

  list.Rename(Variant("Red"), "RED");  // a name write marks the element
  EXPECT_TRUE(list.Item(Variant(1))->Dirty());
}

// Numbers are taken as they are: 1.5 lies between 1 and the count of 2, while 2.5 and 0.6 lie
// outside, though rounding would put them at 2 and 1.
TEST(CategoryList, ExistsComparesNumbersWithoutRounding) {
  clsCategoryCol list;
  list.Add("A", 1);
  list.Add("B", 2);
  EXPECT_FALSE(list.Exists(Variant(2.5)));
  EXPECT_FALSE(list.Exists(Variant(0.6)));
  EXPECT_TRUE(list.Exists(Variant(1.5)));
}

TEST(RoomList, ExistsRoundsNumbersFirst) {
  clsRoomCol list;
  list.Add("A");
  list.Add("B");
  EXPECT_TRUE(list.Exists(Variant(2.5)));     // 2
  EXPECT_TRUE(list.Exists(Variant(0.6)));     // 1
  EXPECT_FALSE(list.Exists(Variant(0.5)));    // 0
  EXPECT_FALSE(list.Exists(Variant("2.6")));  // 3
  // A number far too large for a position gives false instead of raising an error.
  EXPECT_FALSE(list.Exists(Variant(1e20)));
}

// The second argument names the neighbour to add before and the third the one to add after, by
// position or by name in any case. Adding after the last position appends.
TEST(RoomList, AddBeforeOrAfterANeighbour) {
  clsRoomCol list;
  list.Add("A");
  list.Add("B");
  list.Add("C", Variant(1));
  EXPECT_EQ(NamesOf(list), (Names{"C", "A", "B"}));

  clsRoomCol other;
  other.Add("A");
  other.Add("B");
  other.Add("C", Variant(), Variant("a"));
  EXPECT_EQ(NamesOf(other), (Names{"A", "C", "B"}));
  other.Add("D", Variant(), Variant(3));
  EXPECT_EQ(NamesOf(other), (Names{"A", "C", "B", "D"}));
}

// Giving both before and after, an unknown before name, or an after position past the end each
// raises its own error. None of them adds anything, fires an event or makes the list dirty.
TEST(RoomList, AddFailuresAddNothing) {
  clsRoomCol list;
  list.Add("A");
  list.SetDirty(false);
  int added = 0;
  auto connection = list.ItemAdded.Connect([&] { ++added; });
  ExpectError(
      errnum::kBothBeforeAndAfter, [&] { list.Add("B", Variant(1), Variant(1)); },
      "Can not specify both parameters 'Before' and 'After'");
  // Pins the numeric value of kBothBeforeAndAfter.
  EXPECT_EQ(errnum::kBothBeforeAndAfter, static_cast<int32_t>(0x8004000Cu));
  ExpectError(errnum::kInvalidProcedureCall, [&] { list.Add("B", Variant("Z")); });
  ExpectError(errnum::kSubscriptOutOfRange, [&] { list.Add("B", Variant(), Variant(2)); });
  EXPECT_EQ(NamesOf(list), (Names{"A"}));
  EXPECT_EQ(added, 0);
  EXPECT_FALSE(list.Dirty());
}

// Unlike the category list, the room list's dirty state is a single flag that SetDirty sets either
// way.
TEST(RoomList, DirtyIsAPlainFlag) {
  clsRoomCol list;
  EXPECT_FALSE(list.Dirty());
  list.Add("A");
  EXPECT_TRUE(list.Dirty());
  list.SetDirty(false);
  EXPECT_FALSE(list.Dirty());
  list.SetDirty(true);
  EXPECT_TRUE(list.Dirty());
}

}  // namespace
}  // namespace vantrel
