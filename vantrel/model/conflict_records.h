#pragma once
// Turns an item collection (and the probe of a conflict query) into the working
// records the conflict search runs on.

#include <cstdint>
#include <memory>
#include <vector>

#include "vantrel/model/conflict_search.h"
#include "vantrel/model/room_hash.h"

namespace vantrel {

class clsRoomCol;
class clsScheduleCol;
class clsScheduleEl;

struct ConflictRecordSource {
  const clsScheduleCol* items = nullptr;
  const clsRoomCol* rooms = nullptr;        // room mode: turns a numeric Room into a room name
  const clsScheduleEl* probe = nullptr;     // when set, its record comes last
  int32_t probeIndex = kProbePosition;
  int32_t mode = kConflictDayMode;
  RoomHashWeights weights{};
};

// One record per item in collection order, then the probe's. Raises Overflow (6)
// for a length above 32,767 minutes, a room name too long for the hash, or a
// day outside the 32-bit range.
std::vector<ConflictRecord> MakeConflictRecords(const ConflictRecordSource& source);

// The room name an item's Room stands for: a numeric Room names the room at that
// position (nearest whole number, halves to even), or no room (the empty name)
// when there is none; any other Room is the name itself.
std::string ResolveRoomName(const std::string& room, const clsRoomCol* rooms);

}  // namespace vantrel
