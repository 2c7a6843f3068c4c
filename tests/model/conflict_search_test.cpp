/*
 * Checks FindConflicts over ConflictRecord lists against reference::FindConflicts, which works on
 * its own record type. MakeRecords turns one scenario into two parallel record lists and one
 * ConflictSearch, so both searches see the same positions, dates, times and sort keys.
 * HashesDiffer rejects hash weights under which two distinct room names collide, because the
 * reference can only tell rooms apart by hash. The random test compares the two searches over many
 * scenarios, and three fixed cases cover colliding hashes, a probe that is also an item, and an
 * unknown mode.
 */
#include "vantrel/model/conflict_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "support/conflict_lists.h"
#include "support/conflict_scenarios.h"
#include "support/reference/conflicts_reference.h"
#include "vantrel/core/arithmetic.h"
#include "vantrel/model/room_hash.h"

namespace vantrel {
namespace {

using testing::ConflictScenario;
using testing::ScenarioItem;

// Working records for both searches, with Room taken as the resolved name.
struct RecordPair {
  // Input for FindConflicts; the last field is the room's rank among the sorted distinct names, a
  // key that stays exact even when hashes collide.
  std::vector<ConflictRecord> ours;
  // Input for the reference; it carries the room hash and a TimeSerial start in place of the rank
  // and start minute.
  std::vector<reference::WorkingRecord> literal;
  // Settings passed to both searches, so mode, probe and ignored index cannot drift apart.
  ConflictSearch search;
};

// Items get positions 1..n in scenario order and the probe, if any, is appended last. For three
// items and a probe with probeItemPosition 2, the positions are 1,2,3,2.
RecordPair MakeRecords(const ConflictScenario& scenario, const RoomHashWeights& weights) {
  std::vector<ScenarioItem> items = scenario.items;
  std::vector<int32_t> positions;
  for (size_t i = 0; i < items.size(); ++i) positions.push_back(static_cast<int32_t>(i + 1));
  RecordPair pair;
  pair.search.mode = scenario.mode;
  pair.search.ignoreIndex = scenario.ignoreIndex;
  if (scenario.probe) {
    items.push_back(*scenario.probe);
    // A nonzero probeItemPosition makes the probe share an item's position; zero falls back to
    // kProbePosition.
    positions.push_back(scenario.probeItemPosition != 0 ? scenario.probeItemPosition : kProbePosition);
    pair.search.hasProbe = true;
    pair.search.probeIndex = positions.back();
  }
  std::set<std::string> names;
  for (const ScenarioItem& item : items) names.insert(item.room);
  std::map<std::string, int32_t> rankOf;
  // Each name's rank is the map size before it is inserted, so names are numbered from 0 in set
  // order: {"Blue","Red"} gives Blue 0 and Red 1.
  for (const std::string& name : names) rankOf.emplace(name, static_cast<int32_t>(rankOf.size()));

  for (size_t i = 0; i < items.size(); ++i) {
    const ScenarioItem& item = items[i];
    const bool room = scenario.mode == kConflictRoomMode;
    const int32_t hash = room ? RoomHash(item.room, weights) : 0;
    // Room mode sorts by hash; any other mode sorts by the item date as a long, with hash and rank
    // left at 0.
    const int32_t sortKey = room ? hash : ToLong(item.itemDate);
    pair.ours.push_back(ConflictRecord{positions[i], item.itemDate, item.startMinute, item.length, sortKey,
                                       room ? rankOf.at(item.room) : 0});
    pair.literal.push_back(reference::WorkingRecord{positions[i], item.itemDate, hash, TimeSerial(0, item.startMinute, 0),
                                                    static_cast<int16_t>(item.length), sortKey});
  }
  return pair;
}

// True only when each distinct name, the probe's included, maps to its own hash; a single
// collision makes the hash set smaller than the name set.
bool HashesDiffer(const ConflictScenario& scenario, const RoomHashWeights& weights) {
  std::set<int32_t> hashes;
  std::set<std::string> names;
  for (const ScenarioItem& item : scenario.items) names.insert(item.room);
  if (scenario.probe) names.insert(scenario.probe->room);
  for (const std::string& name : names) hashes.insert(RoomHash(name, weights));
  return hashes.size() == names.size();
}

TEST(ConflictSearch, MatchesTheLiteralSearchOnRandomRecords) {
  std::mt19937 random(20240611);
  int withConflicts = 0;
  for (int round = 0; round < 600; ++round) {
    const ConflictScenario scenario = testing::RandomConflictScenario(random, false);
    // The fixed seed makes a failure reproducible from the round number; the weights are redrawn
    // until no two names collide.
    RoomHashWeights weights = testing::RandomWeights(random);
    while (!HashesDiffer(scenario, weights)) weights = testing::RandomWeights(random);
    const RecordPair records = MakeRecords(scenario, weights);
    const ConflictList expected = reference::FindConflicts(records.literal, records.search.mode, records.search.hasProbe,
                                                           records.search.probeIndex, records.search.ignoreIndex);
    ASSERT_EQ(FindConflicts(records.ours, records.search).ToList(), expected) << "round " << round;
    // Rounds with a non-empty result are counted for the check below.
    withConflicts += expected.empty() ? 0 : 1;
  }
  // The draw must exercise the registration, not just agree on empty results.
  EXPECT_GT(withConflicts, 200);
}

// Room mode parts records by the exact name even when two names hash alike,
// which the literal search (grouping by hash) cannot.
TEST(ConflictSearch, RoomNamesThatHashAlikeStayApart) {
  // The ASSERT on the next line keeps the test meaningful: it proves that AB and BA really collide
  // under these weights.
  const RoomHashWeights equal = {1, 1, 1, 1, 1};
  ASSERT_EQ(RoomHash("AB", equal), RoomHash("BA", equal));
  const int32_t hash = RoomHash("AB", equal);
  // AB 9:00-10:00, BA 9:30-10:30, AB 9:45-10:00: only 1 and 3 share a room.
  const std::vector<ConflictRecord> records = {
      {1, 0, 540, 60, hash, 0}, {2, 0, 570, 60, hash, 1}, {3, 0, 585, 15, hash, 0}};
  // Record 1 (540-600) and record 3 (585-600) overlap in rank 0. Record 2 (570-630) overlaps both
  // in time but has rank 1, so it is left out.
  const ConflictList expected = {{1, {3}}, {3, {1}}};
  EXPECT_EQ(FindConflicts(records, ConflictSearch{kConflictRoomMode, 0, false, kProbePosition}).ToList(), expected);
}

// The fourth record repeats position 2 as the probe. Item 2 (560-620) overlaps 1 (540-600) and 3
// (600-630), while 1 and 3 only touch at 600.
TEST(ConflictSearch, AProbeThatIsAlsoAnItemIsListedOncePerPair) {
  // Item 2 examined as the probe: its pairs are met twice, once per record.
  const std::vector<ConflictRecord> records = {
      {1, 5, 540, 60, 5, 0}, {2, 5, 560, 60, 5, 0}, {3, 5, 600, 30, 5, 0}, {2, 5, 560, 60, 5, 0}};
  const ConflictList expected = {{1, {2}}, {2, {1, 3}}, {3, {2}}};
  EXPECT_EQ(FindConflicts(records, ConflictSearch{kConflictDayMode, 0, true, 2}).ToList(), expected);
}

// Mode 0 matches no mode and finds nothing; the day-mode call on the same records shows that they
// do conflict.
TEST(ConflictSearch, UnknownModeFindsNothing) {
  const std::vector<ConflictRecord> records = {{1, 5, 540, 60, 5, 0}, {2, 5, 540, 60, 5, 0}};
  EXPECT_TRUE(FindConflicts(records, ConflictSearch{0, 0, false, kProbePosition}).ToList().empty());
  EXPECT_EQ(FindConflicts(records, ConflictSearch{kConflictDayMode, 0, false, kProbePosition}).ToList().size(), 2u);
}

}  // namespace
}  // namespace vantrel
