/*
 * Unit tests for clsConflictCol, a collection of scheduling conflicts built on first read, and for
 * its day and room builders. The ConflictsTest fixture owns an item list and a room list. It adds
 * items by day and Span, and it makes collections in a given mode wired to both lists.
 * ErrorNumberOf turns a thrown Error into its number. The tests pin down the overlap rule, element
 * order, probe queries, the stale flag that gates rebuilding, hash collisions, overflow failures,
 * the error box for an unknown mode, and positional access to elements and their sub-collections.
 */
#include "vantrel/model/conflicts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/conflict_lists.h"
#include "support/headless_fixture.h"
#include "vantrel/core/error.h"
#include "vantrel/model/conflict_builders.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/platform/services.h"

namespace vantrel {
namespace {

using testing::ListOf;

// The index under which a builder's probe is listed, as the expected lists show.
constexpr int32_t kProbe = -1;
const Date kMonday = DateSerial(2000, 5, 1);
const Date kTuesday = kMonday + 1;

// Start hour and minute on the item's day, plus a length in minutes.
struct Span {
  int hour;
  int minute;
  int length;
};

class ConflictsTest : public ::testing::Test {
 protected:
  void Add(Date day, Span span, const std::string& room = "") {
    // The start is floor(day) plus the span's time, so a fractional day still starts at the given
    // hour on the whole day.
    items->Add("", day, std::floor(day) + TimeSerial(span.hour, span.minute, 0), span.length, "", {}, room);
  }

  // Each call returns a new collection that is not yet built; it builds on first read.
  std::shared_ptr<clsConflictCol> Conflicts(int32_t mode) {
    auto conflicts = std::make_shared<clsConflictCol>();
    conflicts->Internal().SetMode(mode);
    conflicts->Internal().SetScheduleItems(items);
    conflicts->Internal().SetRooms(rooms);
    return conflicts;
  }

  // Returns 0 when the action throws nothing; exceptions of any other type are not caught.
  static int32_t ErrorNumberOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const Error& error) {
      return error.Number();
    }
    return 0;
  }

  // Records requested message boxes, so tests can inspect them through MessageBoxes().Shown().
  testing::ScopedHeadlessPlatform platform;
  std::shared_ptr<clsScheduleCol> items = std::make_shared<clsScheduleCol>();
  std::shared_ptr<clsRoomCol> rooms = std::make_shared<clsRoomCol>();
};

// Items 1 and 2 conflict, each listed under the other.
const ConflictList kFirstTwoConflict = {{1, {2}}, {2, {1}}};

TEST_F(ConflictsTest, SpansConflictWhenTheyOverlapHalfOpen) {
  struct Case {
    Span first, second;
    bool conflict;
  };
  // Spans are half-open. 9:00+60 ends at exactly 10:00, so it does not meet a span starting at
  // 10:00. 23:00+120 runs to 25:00, but 0:30 is read as that same day's 0:30 and lies before
  // 23:00.
  const std::vector<Case> cases = {
      {{9, 0, 60}, {10, 0, 60}, false},  // touching
      {{10, 0, 60}, {9, 0, 60}, false},  // touching, the later one listed first
      {{8, 0, 60}, {7, 0, 60}, false},   // 7:00 + 60 minutes lands a rounding unit above 8:00
      {{7, 0, 60}, {8, 0, 60}, false},
      {{9, 0, 60}, {9, 59, 31}, true},   // one minute of overlap
      {{9, 0, 60}, {9, 0, 60}, true},    // equal spans
      {{9, 0, 1}, {9, 0, 1}, true},
      {{9, 0, 180}, {10, 0, 30}, true},  // one inside the other, both ways
      {{10, 0, 30}, {9, 0, 180}, true},
      {{23, 0, 120}, {0, 30, 30}, false},  // past midnight counts against the same day's times
  };
  for (const Case& c : cases) {
    // Clearing keeps each case to exactly items 1 and 2.
    items->Clear();
    Add(kMonday, c.first);
    Add(kMonday, c.second);
    EXPECT_EQ(ListOf(*Conflicts(kConflictDayMode)), c.conflict ? kFirstTwoConflict : ConflictList{})
        << c.first.hour << ":" << c.first.minute << " and " << c.second.hour << ":" << c.second.minute;
  }
}

// Both items are Red on different days: day mode sees no conflict, while room mode matches on the
// room whatever the day. Moving item 2 to Blue clears it.
TEST_F(ConflictsTest, DayModeComparesDaysRoomModeComparesRooms) {
  rooms->Add("Red");
  rooms->Add("Blue");
  Add(kMonday, {9, 0, 60}, "Red");
  Add(kTuesday, {9, 0, 60}, "Red");
  EXPECT_TRUE(ListOf(*Conflicts(kConflictDayMode)).empty());
  EXPECT_EQ(ListOf(*Conflicts(kConflictRoomMode)), kFirstTwoConflict);
  items->Item(Variant(2))->SetRoom("Blue");
  EXPECT_TRUE(ListOf(*Conflicts(kConflictRoomMode)).empty());
}

TEST_F(ConflictsTest, NumericRoomsStandForRoomPositions) {
  rooms->Add("Red");
  rooms->Add("Blue");
  // With Red and Blue listed, "2" resolves to Blue, so items 1 and 2 conflict and item 3, with the
  // empty room, does not.
  Add(kMonday, {9, 0, 60}, "2");
  Add(kMonday, {9, 0, 60}, "Blue");
  Add(kMonday, {9, 0, 60}, "");
  EXPECT_EQ(ListOf(*Conflicts(kConflictRoomMode)), kFirstTwoConflict);
  // With one room in the list, position 2 names no room: the empty name.
  rooms->Remove(Variant(2));
  const ConflictList expected = {{1, {3}}, {3, {1}}};
  EXPECT_EQ(ListOf(*Conflicts(kConflictRoomMode)), expected);
}

// Exists takes item positions; with no probe, kProbe is absent. All conflicts fall on one day, so
// ConflictDayCount is 1.
TEST_F(ConflictsTest, WholeCollectionListsEachPairUnderBothItems) {
  Add(kMonday, {9, 0, 60});
  Add(kMonday, {9, 30, 60});
  auto conflicts = Conflicts(kConflictDayMode);
  EXPECT_EQ(ListOf(*conflicts), kFirstTwoConflict);
  EXPECT_TRUE(conflicts->Exists(2));
  EXPECT_FALSE(conflicts->Exists(kProbe));
  EXPECT_FALSE(conflicts->Exists(3));
  EXPECT_EQ(conflicts->ConflictDayCount(), 1);
}

// Monday items come before Tuesday items, and items keep collection order within a day. Item 5
// (13:00-14:30) overlaps 2 (14:00-15:00) and 4 (14:00-14:30); 1 and 3 overlap on Tuesday.
// ConflictDayCount gives 2 here and 0 in room mode.
TEST_F(ConflictsTest, ElementsFollowTheDaysThenTheCollectionOrder) {
  Add(kTuesday, {9, 0, 60});   // 1
  Add(kMonday, {14, 0, 60});   // 2
  Add(kTuesday, {9, 30, 60});  // 3
  Add(kMonday, {14, 0, 30});   // 4
  Add(kMonday, {13, 0, 90});   // 5
  auto conflicts = Conflicts(kConflictDayMode);
  const ConflictList expected = {{2, {4, 5}}, {4, {2, 5}}, {5, {2, 4}}, {1, {3}}, {3, {1}}};
  EXPECT_EQ(ListOf(*conflicts), expected);
  EXPECT_EQ(conflicts->ConflictDayCount(), 2);
  EXPECT_EQ(Conflicts(kConflictRoomMode)->ConflictDayCount(), 0);
}

TEST_F(ConflictsTest, DayQueryListsTheProbeBetweenItsConflicts) {
  Add(kMonday, {9, 0, 60});
  Add(kTuesday, {9, 30, 60});
  Add(kMonday, {10, 15, 45});
  Add(kMonday, {10, 30, 30});
  // The probe runs 9:30-10:30 on the date passed separately. It overlaps 1 (9:00-10:00) and 3
  // (10:15-11:00); 4 starts exactly at 10:30, and 2 is on Tuesday.
  const Date start = TimeSerial(9, 30, 0);
  const ConflictList expected = {{1, {kProbe}}, {kProbe, {1, 3}}, {3, {kProbe}}};
  EXPECT_EQ(ListOf(*BuildDayConflicts(kMonday, start, 60, items, 0)), expected);
  const ConflictList ignoringThird = {{1, {kProbe}}, {kProbe, {1}}};
  // Passing 3 as the ignore index drops item 3 from the probe's list.
  EXPECT_EQ(ListOf(*BuildDayConflicts(kMonday, start, 60, items, 3)), ignoringThird);
  EXPECT_TRUE(ListOf(*BuildDayConflicts(kMonday, TimeSerial(12, 0, 0), 60, items, 0)).empty());
  // Building a query leaves the item list unchanged.
  EXPECT_EQ(items->Count(), 4);
}

TEST_F(ConflictsTest, RoomQueryResolvesTheProbesRoom) {
  rooms->Add("Red");
  rooms->Add("Blue");
  Add(kMonday, {9, 0, 60}, "Red");
  Add(kTuesday, {9, 30, 60}, "1");
  Add(kMonday, {9, 0, 60}, "Blue");
  const ConflictList expected = {{1, {kProbe}}, {kProbe, {1, 2}}, {2, {kProbe}}};
  // The probe runs 9:45-10:15 in Red. Item 1 overlaps, and so does item 2, whose "1" resolves to
  // Red, though it is on Tuesday. Item 3 is in Blue.
  EXPECT_EQ(ListOf(*BuildRoomConflicts("Red", TimeSerial(9, 45, 0), 30, items, rooms, 0)), expected);
  // A numeric probe room resolves the same way, giving the same result.
  EXPECT_EQ(ListOf(*BuildRoomConflicts("1", TimeSerial(9, 45, 0), 30, items, rooms, 0)), expected);
  const ConflictList blue = {{3, {kProbe}}, {kProbe, {3}}};
  EXPECT_EQ(ListOf(*BuildRoomConflicts("Blue", TimeSerial(9, 45, 0), 30, items, rooms, 0)), blue);
}

// The first Count builds the collection and marks it current. A later Add is not seen until
// SetIsCurrent(false). Then all three spans (9:00-10:00, 9:30-10:30, 9:45-9:55) overlap pairwise,
// giving 3 elements.
TEST_F(ConflictsTest, StaysAsBuiltUntilTheOwnerMarksItStale) {
  Add(kMonday, {9, 0, 60});
  Add(kMonday, {9, 30, 60});
  auto conflicts = Conflicts(kConflictDayMode);
  EXPECT_FALSE(conflicts->Internal().IsCurrent());
  EXPECT_EQ(conflicts->Count(), 2);
  EXPECT_TRUE(conflicts->Internal().IsCurrent());
  Add(kMonday, {9, 45, 10});
  EXPECT_EQ(conflicts->Count(), 2);
  conflicts->Internal().SetIsCurrent(false);
  EXPECT_EQ(conflicts->Count(), 3);
}

TEST_F(ConflictsTest, RoomNamesThatHashAlikeDoNotConflict) {
  Add(kMonday, {9, 0, 60}, "AB");
  Add(kMonday, {9, 0, 60}, "BA");
  Add(kMonday, {9, 30, 60}, "AB");
  auto conflicts = Conflicts(kConflictRoomMode);
  conflicts->Internal().SetWeights({1, 1, 1, 1, 1});
  ASSERT_EQ(conflicts->Internal().RoomHash("AB"), conflicts->Internal().RoomHash("BA"));
  // AB items 1 and 3 overlap; BA item 2 has the same hash and time but stays apart.
  const ConflictList expected = {{1, {3}}, {3, {1}}};
  EXPECT_EQ(ListOf(*conflicts), expected);

  // The weights are set after the builder returns but before the first read.
  auto query = BuildRoomConflicts("BA", TimeSerial(9, 15, 0), 30, items, rooms, 0);
  query->Internal().SetWeights({1, 1, 1, 1, 1});
  const ConflictList onlyBA = {{2, {kProbe}}, {kProbe, {2}}};
  EXPECT_EQ(ListOf(*query), onlyBA);
}

TEST_F(ConflictsTest, ItemDatesGroupByExactValueAmongNeighbours) {
  // An even serial day: day + 0.5 rounds down to it, so all three sort as one
  // day, but the item with a time part splits the run of the other two.
  const Date evenDay = kTuesday;
  ASSERT_EQ(std::fmod(evenDay, 2), 0);
  Add(evenDay, {9, 0, 60});
  Add(evenDay + 0.5, {9, 0, 60});
  Add(evenDay, {9, 0, 60});
  EXPECT_TRUE(ListOf(*Conflicts(kConflictDayMode)).empty());
  // After the swap, items 1 and 2 share the exact date and sit side by side, so they conflict,
  // while item 3 with the time part matches neither.
  items->Item(Variant(2))->SetItemDate(evenDay);
  items->Item(Variant(3))->SetItemDate(evenDay + 0.5);
  EXPECT_EQ(ListOf(*Conflicts(kConflictDayMode)), kFirstTwoConflict);
}

TEST_F(ConflictsTest, LengthsBeyondSixteenBitsFailTheBuildUntilMended) {
  // A length of 32767 builds normally. 32768 makes the rebuild throw kOverflow and leaves the
  // collection marked not current.
  Add(kMonday, {9, 0, 60});
  Add(kMonday, {9, 0, 32767});
  auto conflicts = Conflicts(kConflictDayMode);
  EXPECT_EQ(conflicts->Count(), 2);
  items->Item(Variant(2))->SetLength(32768);
  conflicts->Internal().SetIsCurrent(false);
  EXPECT_EQ(ErrorNumberOf([&] { conflicts->Count(); }), errnum::kOverflow);
  EXPECT_FALSE(conflicts->Internal().IsCurrent());
  // The next read tries again instead of reporting an empty collection.
  items->Item(Variant(2))->SetLength(30);
  // After item 2 is mended to 9:00-9:30, it overlaps item 1 again.
  EXPECT_EQ(conflicts->Count(), 2);
}

TEST_F(ConflictsTest, RoomNamesTooLongForTheHashFailInRoomModeOnly) {
  // A 2000-character name with the largest weights overflows the hash in room mode. Day mode never
  // hashes, so it just finds one item and no conflict.
  Add(kMonday, {9, 0, 60}, std::string(2000, 'z'));
  auto roomConflicts = Conflicts(kConflictRoomMode);
  roomConflicts->Internal().SetWeights({10000, 10000, 10000, 10000, 10000});
  EXPECT_EQ(ErrorNumberOf([&] { roomConflicts->Count(); }), errnum::kOverflow);
  EXPECT_EQ(Conflicts(kConflictDayMode)->Count(), 0);
}

// Setting mode 0 after a day query makes the first read return 0 and show one box with these
// fields.
TEST_F(ConflictsTest, AProbeInAnUnknownModeShowsTheErrorBoxOnce) {
  Add(kMonday, {9, 0, 60});
  auto conflicts = BuildDayConflicts(kMonday, TimeSerial(9, 0, 0), 60, items, 0);
  conflicts->Internal().SetMessageBoxes(platform::Current().messageBoxes);
  conflicts->Internal().SetMode(0);
  EXPECT_EQ(conflicts->Count(), 0);
  const platform::MessageBoxRequest expected{"There was an error in the conflict resolution.", "Error!",
                                             platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1};
  ASSERT_EQ(platform.MessageBoxes().Shown(), std::vector<platform::MessageBoxRequest>{expected});
  // Restoring day mode and marking stale still gives 0 elements and shows no second box.
  conflicts->Internal().SetIsCurrent(false);
  conflicts->Internal().SetMode(kConflictDayMode);
  EXPECT_EQ(conflicts->Count(), 0);
  EXPECT_FALSE(conflicts->Exists(1));
  EXPECT_EQ(platform.MessageBoxes().Shown().size(), 1u);
}

// The collection reports only through the box service it is handed.
TEST_F(ConflictsTest, WithoutABoxServiceAProbeInAnUnknownModeShowsNothing) {
  // A builder's collection starts with no box service, so an unknown mode shows nothing.
  Add(kMonday, {9, 0, 60});
  auto conflicts = BuildDayConflicts(kMonday, TimeSerial(9, 0, 0), 60, items, 0);
  EXPECT_EQ(conflicts->Internal().MessageBoxes(), nullptr);
  conflicts->Internal().SetMode(0);
  EXPECT_EQ(conflicts->Count(), 0);
  EXPECT_TRUE(platform.MessageBoxes().Shown().empty());
}

// A collection first read with no item list stays at 0, even after items are set and it is marked
// stale.
TEST_F(ConflictsTest, WithoutItemsItStaysEmptyForGood) {
  auto conflicts = std::make_shared<clsConflictCol>();
  conflicts->Internal().SetMode(kConflictDayMode);
  EXPECT_EQ(conflicts->Count(), 0);
  Add(kMonday, {9, 0, 60});
  Add(kMonday, {9, 0, 60});
  conflicts->Internal().SetScheduleItems(items);
  conflicts->Internal().SetIsCurrent(false);
  EXPECT_EQ(conflicts->Count(), 0);
}

// Two identical items give two elements, at positions 1 and 2.
TEST_F(ConflictsTest, ElementsAndSubElementsByPosition) {
  Add(kMonday, {9, 0, 60});
  Add(kMonday, {9, 0, 60});
  auto conflicts = Conflicts(kConflictDayMode);
  EXPECT_EQ(ErrorNumberOf([&] { conflicts->Item(0); }), errnum::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { conflicts->Item(3); }), errnum::kSubscriptOutOfRange);
  const auto first = conflicts->Item(1);
  // Repeated reads return the same shared element.
  EXPECT_EQ(conflicts->Item(1), first);
  const auto subs = first->ConflictItems();
  EXPECT_EQ(subs->Item(1), subs->Item(1));
  // The sub-collection of element 1 holds item 2 only. Exists takes the item index (2), while Item
  // takes a position, so Item(2) is out of range.
  EXPECT_TRUE(subs->Exists(2));
  EXPECT_FALSE(subs->Exists(1));
  EXPECT_EQ(ErrorNumberOf([&] { subs->Item(2); }), errnum::kSubscriptOutOfRange);
  // A null replacement is rejected, and a non-null one is stored as given.
  EXPECT_EQ(ErrorNumberOf([&] { first->SetConflictItems(nullptr); }), errnum::kInvalidProcedureCall);
  const auto replacement = std::make_shared<clsConflictSubCol>(std::vector<int32_t>{7, 8});
  first->SetConflictItems(replacement);
  EXPECT_EQ(first->ConflictItems(), replacement);
  EXPECT_EQ(replacement->Count(), 2);
}

TEST_F(ConflictsTest, NewCollectionsDrawTheirRoomHashWeights) {
  // The weights are drawn per collection, so several rounds are checked; every weight lies in
  // 1..10000.
  for (int round = 0; round < 20; ++round) {
    clsConflictCol conflicts;
    for (const int32_t weight : conflicts.Internal().Weights()) {
      EXPECT_GE(weight, 1);
      EXPECT_LE(weight, 10000);
    }
  }
}

}  // namespace
}  // namespace vantrel
