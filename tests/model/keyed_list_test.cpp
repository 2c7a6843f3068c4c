/*
 * Checks KeyedList, which holds values at 1-based positions and can file each one under a key
 * matched without regard to letter case. Entries can be added at the end, before a position or
 * after one. A failed call raises 9 for a bad position, 5 for an absent key or 457 for a key
 * already in use, and leaves the list as it was. ScarceValue makes a chosen copy or move throw
 * bad_alloc, so each step of an insertion can fail in turn. The last tests remove many entries
 * from the front and check that positions and keys stay right.
 */
#include "vantrel/model/keyed_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/error_expectations.h"

namespace vantrel {
namespace {

using vantrel::testing::ExpectError;

// Collects the values in list order through ForEach, so the order can be compared as one vector.
std::vector<std::string> Contents(const KeyedList<std::string>& list) {
  std::vector<std::string> out;
  list.ForEach([&](const std::string& s) { out.push_back(s); });
  return out;
}

// Trace: a, then b, then c before 1 gives c a b. Adding d after 2 gives c a d b, and e after 4
// gives c a d b e. Find returns the value stored under a key, and PositionOfKey gives 0 for an
// unknown key.
TEST(KeyedList, PositionsFollowInsertionAndInsertBeforeAfter) {
  KeyedList<std::string> list;
  list.Add("a", "A");
  list.Add("b");
  list.InsertBefore(1, "c", "C");
  list.InsertAfter(2, "d");
  list.InsertAfter(4, "e");
  EXPECT_EQ(Contents(list), (std::vector<std::string>{"c", "a", "d", "b", "e"}));
  EXPECT_EQ(list.At(2), "a");
  EXPECT_EQ(list.Find("c"), "c");
  EXPECT_EQ(list.PositionOfKey("a"), 2);
  EXPECT_EQ(list.PositionOfKey("zz"), 0);
}

// Folding also covers accented Latin-1 letters, so Ä and ä are one key, and adding "dentist"
// clashes with "Dentist".
TEST(KeyedList, KeysAreCaseInsensitiveIncludingLatin1) {
  KeyedList<std::string> list;
  list.Add("x", "Dentist");
  list.Add("y", "Ärzte");
  EXPECT_TRUE(list.HasKey("DENTIST"));
  EXPECT_EQ(list.Find("ärzte"), "y");
  ExpectError(457, [&] { list.Add("z", "dentist"); });
  EXPECT_EQ(list.Count(), 2);
}

TEST(KeyedList, FailuresRaiseTheCollectionErrorsAndChangeNothing) {
  KeyedList<std::string> list;
  list.Add("a", "A");
  list.Add("b", "B");
  // Position 0 and Count plus one are both outside the list for reads, removals and inserts.
  ExpectError(9, [&] { list.At(0); });
  ExpectError(9, [&] { list.At(3); });
  ExpectError(9, [&] { list.RemoveAt(3); });
  ExpectError(9, [&] { list.InsertBefore(0, "x"); });
  ExpectError(5, [&] { list.Find("C"); });
  ExpectError(5, [&] { list.Remove("C"); });
  // A key already in use makes InsertAfter fail before anything is inserted.
  ExpectError(457, [&] { list.InsertAfter(1, "x", "b"); });
  EXPECT_EQ(Contents(list), (std::vector<std::string>{"a", "b"}));
}

// A value whose copies and moves run out of memory on a chosen one, so that
// every allocation step of an insertion can be made to fail in turn.
class ScarceValue {
 public:
  explicit ScarceValue(int value) : value_(value) {}
  // Copies and moves each spend one step of the countdown, so every copy or move an insertion
  // makes is a point where it can fail.
  ScarceValue(const ScarceValue& other) : value_(other.value_) { Spend(); }
  ScarceValue(ScarceValue&& other) : value_(other.value_) { Spend(); }
  ScarceValue& operator=(const ScarceValue& other) {
    Spend();
    value_ = other.value_;
    return *this;
  }
  ScarceValue& operator=(ScarceValue&& other) {
    Spend();
    value_ = other.value_;
    return *this;
  }
  int Value() const { return value_; }

  // The n-th copy or move from now on fails; 0 lets every one succeed.
  static void FailOn(int n) { countdown_ = n; }

 private:
  static void Spend() {
    // Only the step that takes the countdown from 1 to 0 throws; the steps after it find 0 and
    // pass.
    if (countdown_ > 0 && --countdown_ == 0) throw std::bad_alloc();
  }
  static inline int countdown_ = 0;
  int value_;
};

struct InsertionCase {
  const char* name;
  std::function<void(KeyedList<ScarceValue>&, ScarceValue, std::string_view)> insert;
};

TEST(KeyedList, AnInsertionThatRunsOutOfMemoryLeavesNeitherEntryNorKey) {
  const std::vector<InsertionCase> cases = {
      {"Add", [](KeyedList<ScarceValue>& l, ScarceValue v, std::string_view k) { l.Add(std::move(v), k); }},
      {"InsertBefore",
       [](KeyedList<ScarceValue>& l, ScarceValue v, std::string_view k) { l.InsertBefore(1, std::move(v), k); }},
      {"InsertAfter",
       [](KeyedList<ScarceValue>& l, ScarceValue v, std::string_view k) { l.InsertAfter(1, std::move(v), k); }},
  };
  constexpr int kStepsTried = 12;
  for (const InsertionCase& c : cases) {
    int failures = 0;
    for (int failOn = 1; failOn <= kStepsTried; ++failOn) {
      KeyedList<ScarceValue> list;
      list.Add(ScarceValue(1), "one");
      list.Add(ScarceValue(2), "two");
      ScarceValue added(3);
      ScarceValue::FailOn(failOn);
      try {
        // Passing added by value into the call spends steps too, so the first failures come before
        // the list is touched. Once failOn exceeds the number of steps, the insertion succeeds.
        c.insert(list, added, "Three");
        ScarceValue::FailOn(0);
        EXPECT_EQ(list.Count(), 3) << c.name << " " << failOn;
        continue;
      } catch (const std::bad_alloc&) {
        ScarceValue::FailOn(0);
        ++failures;
      }
      EXPECT_EQ(list.Count(), 2) << c.name << " " << failOn;
      EXPECT_FALSE(list.HasKey("three")) << c.name << " " << failOn;
      EXPECT_EQ(list.PositionOfKey("THREE"), 0) << c.name << " " << failOn;
      // Once memory is back, the same key goes in.
      c.insert(list, ScarceValue(3), "three");
      EXPECT_EQ(list.Find("Three").Value(), 3) << c.name << " " << failOn;
      EXPECT_EQ(list.Count(), 3) << c.name << " " << failOn;
    }
    // At least two of the tried steps must have thrown for each kind of insertion.
    EXPECT_GT(failures, 1) << c.name;
  }
}

// Trace: from A B C D, removing c gives A B D, removing the first gives B D, and removing the last
// gives B. Key A is then free, and its new value sits at 2.
TEST(KeyedList, RemovalFreesTheKeyAtAnyPosition) {
  KeyedList<std::string> list;
  for (const char* k : {"A", "B", "C", "D"}) list.Add(k, k);
  list.Remove("c");
  list.RemoveAt(1);
  list.RemoveAt(list.Count());
  EXPECT_EQ(Contents(list), (std::vector<std::string>{"B"}));
  list.Add("A2", "A");  // the removed key can be used again
  EXPECT_EQ(list.PositionOfKey("A"), 2);
}

TEST(KeyedList, FrontRemovalAndReinsertionKeepPositionsAndKeys) {
  KeyedList<std::string> list;
  constexpr int kEntries = 100;
  for (int i = 0; i < kEntries; ++i) list.Add(std::to_string(i), "k" + std::to_string(i));
  for (int i = 0; i < 70; ++i) list.RemoveAt(1);  // past the point where the dead front is dropped
  EXPECT_EQ(list.Count(), 30);
  EXPECT_EQ(list.At(1), "70");
  // Keys k70 to k99 sit at positions 1 to 30 after the front removals, and folding lets K99 match
  // k99.
  EXPECT_EQ(list.PositionOfKey("K99"), 30);
  EXPECT_FALSE(list.HasKey("k69"));
  // front goes in before 1 with key F, second before 2 with no key, and back after the last with
  // key B. That makes 33 entries with back at 33.
  list.InsertBefore(1, "front", "F");
  list.InsertBefore(2, "second");
  list.InsertAfter(list.Count(), "back", "B");
  EXPECT_EQ(list.At(1), "front");
  EXPECT_EQ(list.At(2), "second");
  EXPECT_EQ(list.At(3), "70");
  EXPECT_EQ(list.PositionOfKey("b"), 33);
  // FoldedKeyAt gives an entry's stored key in folded case, or nullopt for an entry added without
  // a key.
  EXPECT_EQ(list.FoldedKeyAt(1), "f");
  EXPECT_EQ(list.FoldedKeyAt(2), std::nullopt);
  list.RemoveAt(2);
  // Removing second and k80 leaves front at 1 and 70 to 79 at 2 to 11, so k81 moves up to 12.
  list.Remove("k80");
  EXPECT_EQ(list.PositionOfKey("k81"), 12);
  EXPECT_EQ(Contents(list).size(), 31u);
  while (list.Count() > 0) list.RemoveAt(1);
  list.Add("again", "F");
  EXPECT_EQ(list.Find("f"), "again");
}

}  // namespace
}  // namespace vantrel
