/*
 * Builds random scenarios for conflict-search tests from a caller's std::mt19937, each draw going
 * through Between so one seeded generator repeats the same scenario. A scenario has a mode of 1 or
 * 2, up to 40 items over one to four days from a fixed base day, a room list and, by chance, a
 * probe item and an ignore index. Most items sit in office hours on a quarter-hour grid so spans
 * often touch or coincide; others start anywhere, run past midnight or carry odd seconds.
 * MakeItems and MakeRooms turn a scenario into the model's collections, and RandomWeights draws
 * five weights.
 */
#include "support/conflict_scenarios.h"

#include <cmath>

#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::testing {

namespace {

constexpr Date kBaseDay = 36526;  // 1 January 2000, an even day: .5 rounds down to it

// Both ends are inclusive: Between(random, 0, 9) yields one of ten values.
int32_t Between(std::mt19937& random, int32_t low, int32_t high) {
  return std::uniform_int_distribution<int32_t>(low, high)(random);
}

template <class T>
const T& PickFrom(std::mt19937& random, const std::vector<T>& values) {
  // The vector must not be empty; the index runs from 0 to size - 1, and repeated entries (three
  // zeros in kDayFractions, two 60s in kLengths) make those values likelier.
  return values[static_cast<size_t>(Between(random, 0, static_cast<int32_t>(values.size()) - 1))];
}

const std::vector<std::string> kRoomNames = {"Red", "Blue", "Green", "Board room", "Café", "Zimmer Ä", "☃ Snow", ""};
const std::vector<std::string> kNumericRooms = {"1", "2", "3", "2.5", "3.5", "0", "9", " 2 ", "1,000"};
// Quarter days: x.5 rounds to the even neighbour, so dates 0.5 apart can share a sort day.
const std::vector<double> kDayFractions = {0, 0, 0, 0.25, 0.5, 0.75};
const std::vector<int32_t> kLengths = {15, 30, 45, 60, 60, 90, 120};

ScenarioItem RandomItem(std::mt19937& random, int32_t dayCount, bool numericRooms) {
  ScenarioItem item;
  // For example, with dayCount 3 a draw of day 2 and fraction 0.25 gives 36528.25.
  item.itemDate = kBaseDay + Between(random, 0, dayCount - 1) + PickFrom(random, kDayFractions);
  switch (Between(random, 0, 9)) {
    case 0:  // anywhere in the day, any length, also past midnight
      item.startMinute = Between(random, 0, 1439);
      item.length = Between(random, 1, 600);
      break;
    case 1:  // late, running past midnight
      item.startMinute = Between(random, 22 * 60, 1439);
      item.length = Between(random, 30, 300);
      break;
    default:  // office hours on a quarter-hour grid: many touching and equal spans
      // Hours 8 to 12 and quarters 0 to 3: 60 * 9 + 15 * 2 = 570, which is 9:30.
      item.startMinute = 60 * Between(random, 8, 12) + 15 * Between(random, 0, 3);
      item.length = PickFrom(random, kLengths);
  }
  // One item in four starts 1 to 59 seconds past its minute.
  item.startSeconds = Between(random, 0, 3) == 0 ? Between(random, 1, 59) : 0;
  // && binds before ?:, so numeric-looking rooms come one draw in four, and only when numericRooms
  // is set.
  item.room = numericRooms && Between(random, 0, 3) == 0 ? PickFrom(random, kNumericRooms) : PickFrom(random, kRoomNames);
  return item;
}

}  // namespace

ConflictScenario RandomConflictScenario(std::mt19937& random, bool numericRooms) {
  ConflictScenario scenario;
  scenario.mode = Between(random, 1, 2);
  const int32_t dayCount = Between(random, 1, 4);
  const int32_t itemCount = Between(random, 0, 40);
  for (int32_t i = 0; i < itemCount; ++i) scenario.items.push_back(RandomItem(random, dayCount, numericRooms));
  for (const std::string& name : kRoomNames)
    if (!name.empty() && Between(random, 0, 2) != 0) scenario.roomList.push_back(name);
  // Values 0 and 1 leave the probe unset; 2 copies an existing item at a 1-based position; 3 to 5,
  // or 2 with no items, draw a fresh probe.
  switch (Between(random, 0, 5)) {
    case 0:
    case 1:
      break;  // the whole collection
    case 2:
      if (itemCount > 0) {
        scenario.probeItemPosition = Between(random, 1, itemCount);
        scenario.probe = scenario.items[static_cast<size_t>(scenario.probeItemPosition - 1)];
        break;
      }
      [[fallthrough]];
    default:
      scenario.probe = RandomItem(random, dayCount, numericRooms);
  }
  // One scenario in three sets an ignore index from -1 to itemCount + 1, reaching one past each
  // end of the positions.
  if (Between(random, 0, 2) == 0) scenario.ignoreIndex = Between(random, -1, itemCount + 1);
  return scenario;
}

std::shared_ptr<clsScheduleCol> MakeItems(const ConflictScenario& scenario) {
  auto items = std::make_shared<clsScheduleCol>();
  for (const ScenarioItem& item : scenario.items)
    items->Add("", item.itemDate, std::floor(item.itemDate) + TimeSerial(0, item.startMinute, item.startSeconds), item.length, "",
               {}, item.room);
  return items;
}

std::shared_ptr<clsRoomCol> MakeRooms(const ConflictScenario& scenario) {
  auto rooms = std::make_shared<clsRoomCol>();
  for (const std::string& name : scenario.roomList) rooms->Add(name);
  return rooms;
}

std::array<int32_t, 5> RandomWeights(std::mt19937& random) {
  std::array<int32_t, 5> weights{};
  for (int32_t& weight : weights) weight = Between(random, 1, 10000);
  return weights;
}

}  // namespace vantrel::testing
