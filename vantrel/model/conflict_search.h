#pragma once
// The heart of conflict detection, on plain working records: which items overlap
// in time on the same day (day mode) or in the same room (room mode), listed in
// the order the conflict collection presents them.
//
// The order of the result is part of the contract: records are grouped after a
// stable sort on their sort key, runs of neighbours sharing a group value (the
// exact date, or the room name) are examined, and the pairs of a run are
// registered as if every record were compared with every later record of its
// run. The work, though, stays near linear when few pairs overlap: a sweep over
// start times finds the overlapping pairs, and registration is constant time
// per pair. Spans are half-open in whole minutes: spans that only touch do not
// conflict, equal spans do.

#include <cstdint>
#include <vector>

#include "vantrel/core/serial_date.h"

namespace vantrel {

inline constexpr int32_t kConflictDayMode = 1;
inline constexpr int32_t kConflictRoomMode = 2;
// The position that names the probe when it is not an item of the collection.
inline constexpr int32_t kProbePosition = -1;

// One examined item.
struct ConflictRecord {
  int32_t position = 0;     // 1-based position in the item collection, or kProbePosition
  Date itemDate = 0;        // day mode groups by this exact value
  int32_t startMinute = 0;  // time of day in whole minutes
  int32_t length = 1;       // minutes; items never hold less than one
  int32_t sortKey = 0;      // day mode: the nearest whole day; room mode: the room hash
  int32_t roomRank = 0;     // room mode: the rank (from 0) of the resolved room name among
                            // the distinct names, in byte order; 0 in day mode
};

struct ConflictSearch {
  int32_t mode = kConflictDayMode;
  int32_t ignoreIndex = 0;  // pairs involving this position are never reported; 0 ignores nothing
  bool hasProbe = false;    // when set, the last record is the probe's
  int32_t probeIndex = kProbePosition;
};

// One item in conflict and the items it conflicts with, both by position.
struct ConflictEntry {
  int32_t index = 0;
  std::vector<int32_t> items;

  bool operator==(const ConflictEntry&) const = default;
};
using ConflictList = std::vector<ConflictEntry>;

// The same result in three flat arrays, which a build of hundreds of thousands
// of pairs fills without an allocation per element.
struct ConflictTable {
  std::vector<int32_t> indexes;     // the elements' positions, in order
  std::vector<int32_t> firstItems;  // element e lists items[firstItems[e] .. firstItems[e + 1])
  std::vector<int32_t> items;

  ConflictList ToList() const;
};

// Positions must lie in kProbePosition..records.size(); lengths must be at least 1.
ConflictTable FindConflicts(const std::vector<ConflictRecord>& records, const ConflictSearch& search);

}  // namespace vantrel
