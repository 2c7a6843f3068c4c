// The conflict collection against the literal reference on random schedules:
// the same elements, in the same order, each with the same items in the same order.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "support/conflict_lists.h"
#include "support/conflict_scenarios.h"
#include "support/headless_fixture.h"
#include "support/reference/conflicts_reference.h"
#include "vantrel/model/conflict_builders.h"
#include "vantrel/model/conflict_records.h"
#include "vantrel/model/conflicts.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel {
namespace {

using testing::ConflictScenario;

// A probe that is not one of the items (probeItemPosition 0) goes through the public builder for
// its mode, and any mode other than day mode goes to BuildRoomConflicts. Every other scenario is
// set up by hand through Internal().
std::shared_ptr<clsConflictCol> OurCollection(const ConflictScenario& scenario, const std::shared_ptr<clsScheduleCol>& items,
                                              const std::shared_ptr<clsRoomCol>& rooms) {
  if (scenario.probe && scenario.probeItemPosition == 0) {
    const testing::ScenarioItem& probe = *scenario.probe;
    // The start includes the probe's seconds, so the builders get sub-minute starts.
    const Date start = probe.itemDate + TimeSerial(0, probe.startMinute, probe.startSeconds);
    if (scenario.mode == kConflictDayMode)
      return BuildDayConflicts(probe.itemDate, start, probe.length, items, scenario.ignoreIndex);
    return BuildRoomConflicts(probe.room, start, probe.length, items, rooms, scenario.ignoreIndex);
  }
  auto conflicts = std::make_shared<clsConflictCol>();
  auto access = conflicts->Internal();
  access.SetMode(scenario.mode);
  access.SetScheduleItems(items);
  access.SetRooms(rooms);
  access.SetIgnoreIndex(scenario.ignoreIndex);
  // The probe is the very item at that position, so it can meet itself as an item.
  if (scenario.probeItemPosition != 0) access.SetProbeItem(items->Item(Variant(scenario.probeItemPosition)));
  return conflicts;
}

// The reference groups by hash: keep to weights under which the names differ.
bool HashesDiffer(clsConflictCol& conflicts, const clsScheduleCol& items, const clsRoomCol& rooms) {
  std::set<std::string> names;
  // Names are resolved against the room list before they are hashed with the collection's own
  // weights, so the check uses the names the collection compares.
  for (int32_t i = 1; i <= items.Count(); ++i) names.insert(ResolveRoomName(items.Item(Variant(i))->Room(), &rooms));
  if (const auto& probe = conflicts.Internal().ProbeItem()) names.insert(ResolveRoomName(probe->Room(), &rooms));
  std::set<int32_t> hashes;
  for (const std::string& name : names) hashes.insert(conflicts.Internal().RoomHash(name));
  return hashes.size() == names.size();
}

TEST(ConflictsDifferential, MatchesTheReferenceOnRandomSchedules) {
  testing::ScopedHeadlessPlatform platform;
  std::mt19937 random(77);
  int withConflicts = 0;
  for (int round = 0; round < 400; ++round) {
    const ConflictScenario scenario = testing::RandomConflictScenario(random, true);
    const auto items = testing::MakeItems(scenario);
    const auto rooms = testing::MakeRooms(scenario);
    const auto ours = OurCollection(scenario, items, rooms);
    do ours->Internal().SetWeights(testing::RandomWeights(random));
    while (!HashesDiffer(*ours, *items, *rooms));

    reference::Query query;
    query.items = items;
    // The room list is given to the reference only in room mode.
    query.rooms = scenario.mode == kConflictRoomMode ? rooms : nullptr;
    // The reference takes its probe from the collection, which covers probes made by the builders.
    query.probe = ours->Internal().ProbeItem();
    query.mode = scenario.mode;
    query.ignoreIndex = scenario.ignoreIndex;
    query.weights = ours->Internal().Weights();
    const ConflictList expected = reference::BuildConflicts(query);

    ASSERT_EQ(testing::ListOf(*ours), expected) << "round " << round;
    std::set<int32_t> listed;
    for (const ConflictEntry& entry : expected) listed.insert(entry.index);
    // The loop runs from -2 to Count+1, covering 0, negative probe indices and one past the end.
    // Exists must be true exactly for the indices listed as elements.
    for (int32_t index = -2; index <= items->Count() + 1; ++index)
      ASSERT_EQ(ours->Exists(index), listed.count(index) == 1) << "round " << round << " index " << index;
    withConflicts += expected.empty() ? 0 : 1;
  }
  EXPECT_GT(withConflicts, 150);
  // No message box in any round means that no build failed.
  EXPECT_TRUE(platform.MessageBoxes().Shown().empty());
}

// Thousands of pairs in long runs: the sweep, the ordering of pairs and the
// layout of the lists at a size the small schedules do not reach.
TEST(ConflictsDifferential, MatchesTheReferenceOnACrowdedSchedule) {
  std::mt19937 random(5);
  // 1000 items spread over three serial days, starting between 8:00 and 18:00 and lasting 1 to 180
  // minutes, in one of four room names.
  std::uniform_int_distribution<int32_t> day(0, 2), minute(8 * 60, 18 * 60), length(1, 180), room(0, 3);
  const std::vector<std::string> rooms = {"Red", "Blue", "Green", "2"};
  auto items = std::make_shared<clsScheduleCol>();
  for (int i = 0; i < 1000; ++i)
    items->Add("", 36526 + day(random), TimeSerial(0, minute(random), 0), length(random), "", {},
               rooms[static_cast<size_t>(room(random))]);
  // Both modes run on the same items with fixed weights; each must yield over 700 elements, so
  // long runs and large lists are exercised.
  for (const int32_t mode : {kConflictDayMode, kConflictRoomMode}) {
    clsConflictCol ours;
    ours.Internal().SetMode(mode);
    ours.Internal().SetScheduleItems(items);
    ours.Internal().SetWeights({3, 5, 7, 11, 13});
    reference::Query query;
    query.items = items;
    query.mode = mode;
    query.weights = ours.Internal().Weights();
    const ConflictList expected = reference::BuildConflicts(query);
    ASSERT_GT(expected.size(), 700u);
    EXPECT_EQ(testing::ListOf(ours), expected) << "mode " << mode;
  }
}

}  // namespace
}  // namespace vantrel
