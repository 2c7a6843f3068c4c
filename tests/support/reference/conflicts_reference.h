#pragma once
// A plain, literal transcription of conflict detection as first designed: a
// stable exchange sort of the working records, a comparison of every pair of
// records within each run, and registration by scanning the result. It is
// quadratic on purpose; the tests hold the library's builder to its results
// and the benchmarks race the two.
//
// It groups room-mode records by the room hash, as designed; compare with the
// library only where no two different room names hash alike.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/model/conflict_search.h"
#include "vantrel/core/serial_date.h"

namespace vantrel {
class clsRoomCol;
class clsScheduleCol;
class clsScheduleEl;
}  // namespace vantrel

namespace vantrel::reference {

using Weights = std::array<int32_t, 5>;

struct WorkingRecord {
  int32_t position = 0;
  Date itemDate = 0;
  int32_t roomHash = 0;
  Date startTime = 0;
  int16_t length = 1;
  int32_t sortKey = 0;
};

// Sorting, runs, pairs and registration. With a probe, the last record is the probe's.
ConflictList FindConflicts(std::vector<WorkingRecord> records, int32_t mode, bool hasProbe, int32_t probeIndex,
                           int32_t ignoreIndex);

// Sum of Windows-1252 code times weight[place mod 5]; Overflow (6) past 32 bits.
int32_t RoomHash(const std::string& roomName, const Weights& weights);

struct Query {
  std::shared_ptr<clsScheduleCol> items;
  std::shared_ptr<clsRoomCol> rooms;
  std::shared_ptr<clsScheduleEl> probe;
  int32_t mode = kConflictDayMode;
  int32_t ignoreIndex = 0;
  Weights weights{};
};

// The whole build: records from the items (and the probe), then FindConflicts.
ConflictList BuildConflicts(const Query& query);

}  // namespace vantrel::reference
