#pragma once
// Random schedules for the conflict tests, drawn to hit the cases that matter:
// touching and equal spans, items past midnight, item dates with a time part
// (which share a sort day but not a group), numeric rooms, rooms missing from
// the list, probes with and without an index to ignore.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "vantrel/core/serial_date.h"

namespace vantrel {
class clsRoomCol;
class clsScheduleCol;
}  // namespace vantrel

namespace vantrel::testing {

struct ScenarioItem {
  Date itemDate = 0;
  int32_t startMinute = 0;
  int32_t startSeconds = 0;  // dropped when StartTime is read
  int32_t length = 1;
  std::string room;
};

struct ConflictScenario {
  int32_t mode = 1;
  std::vector<ScenarioItem> items;
  std::vector<std::string> roomList;
  std::optional<ScenarioItem> probe;
  int32_t probeItemPosition = 0;  // when not 0, the probe is this item of the collection
  int32_t ignoreIndex = 0;
};

// `numericRooms`: whether Room texts may be numbers standing for room positions.
ConflictScenario RandomConflictScenario(std::mt19937& random, bool numericRooms);

// The items as a collection (StartTime written with the date and seconds that
// reading drops), and the room list.
std::shared_ptr<clsScheduleCol> MakeItems(const ConflictScenario& scenario);
std::shared_ptr<clsRoomCol> MakeRooms(const ConflictScenario& scenario);

// Random weights in 1..10000.
std::array<int32_t, 5> RandomWeights(std::mt19937& random);

}  // namespace vantrel::testing
