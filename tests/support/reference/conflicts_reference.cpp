/*
 * Builds one working record per item, plus one for the probe placed last. The records are sorted
 * by key, split into runs of records in the same group, and every pair within a run is compared.
 * Each conflict is registered in both directions. In day mode the key is the item date and the
 * group is the exact date; in room mode both are the room hash. With a probe, only the probe's
 * group is searched, and only pairs that include the probe's position count.
 */
#include "support/reference/conflicts_reference.h"

#include <utility>

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/error.h"
#include "vantrel/core/number_text.h"
#include "vantrel/core/text_encoding.h"
#include "vantrel/core/variant.h"
#include "vantrel/model/globals.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::reference {

namespace {

// Any mode other than day groups by hash; FindConflicts calls this only after rejecting other
// modes.
bool SameGroup(const WorkingRecord& x, const WorkingRecord& y, int32_t mode) {
  if (mode == kConflictDayMode) return x.itemDate == y.itemDate;
  return x.roomHash == y.roomHash;
}

// Finds the entry for x by a linear scan, or appends a new one, and then ignores y if that entry
// already holds it. Entries therefore keep the order of their first registration.
void Register(ConflictList& result, int32_t x, int32_t y) {
  ConflictEntry* entry = nullptr;
  for (ConflictEntry& candidate : result)
    if (candidate.index == x) {
      entry = &candidate;
      break;
    }
  if (entry == nullptr) {
    result.push_back(ConflictEntry{x, {}});
    entry = &result.back();
  }
  for (const int32_t existing : entry->items)
    if (existing == y) return;
  entry->items.push_back(y);
}

// The first span runs from a to e and the second from b to c, in days, where a length is in
// minutes divided by kMinutesPerDay. The snaps make nearly equal ends exactly equal before any
// comparison.
bool Overlap(const WorkingRecord& first, const WorkingRecord& second) {
  Date a = first.startTime;
  const Date e = a + first.length / static_cast<double>(kMinutesPerDay);
  Date b = second.startTime;
  Date c = b + second.length / static_cast<double>(kMinutesPerDay);
  if (DatesEqual(b, c)) b = c;
  if (DatesEqual(b, a)) b = a;
  if (DatesEqual(b, e)) b = e;
  if (DatesEqual(c, b)) c = b;
  if (DatesEqual(c, e)) c = e;
  if (DatesEqual(a, e)) a = e;
  // Without this snap, a later record ending exactly where the earlier one
  // starts would compare its end with that start through rounding noise
  // (7:00 + 60 minutes lands one unit above 8:00), and touching spans would
  // conflict in one order of the items but not in the other.
  if (DatesEqual(c, a)) c = a;
  // The four clauses cover the second span enclosing the first, the first enclosing the second,
  // the second starting before a and ending after it, and the second starting inside the first.
  // Touching ends fail every clause: for 9:00 for 60 minutes against 10:00 for 30, the snap makes
  // b equal to e, so e > b is false. For 9:00 for 60 against 9:30 for 60, the last clause holds.
  return (b <= a && e <= c) || (b >= a && e >= c) || (b <= a && c > a) || (b >= a && e > b);
}

}  // namespace

ConflictList FindConflicts(std::vector<WorkingRecord> records, int32_t mode, bool hasProbe, int32_t probeIndex,
                           int32_t ignoreIndex) {
  ConflictList result;
  // Any other mode yields an empty list.
  if (mode != kConflictDayMode && mode != kConflictRoomMode) return result;
  const size_t n = records.size();
  // Copied before sorting, because the sort can move the probe's record away from the back.
  const WorkingRecord probe = hasProbe && n > 0 ? records.back() : WorkingRecord{};

  // Stable exchange sort: only neighbours out of order change places.
  for (size_t pass = 1; pass < n; ++pass)
    for (size_t j = 0; j + pass < n; ++j)
      if (records[j].sortKey > records[j + 1].sortKey) std::swap(records[j], records[j + 1]);

  size_t runStart = 0;
  while (runStart < n) {
    size_t runEnd = runStart;
    while (runEnd + 1 < n && SameGroup(records[runEnd], records[runEnd + 1], mode)) ++runEnd;
    // A run of one record has no pairs. With a probe, any run outside the probe's group is
    // skipped.
    const bool skipped = runEnd == runStart || (hasProbe && !SameGroup(records[runStart], probe, mode));
    if (!skipped) {
      for (size_t i = runStart; i <= runEnd; ++i) {
        for (size_t j = i + 1; j <= runEnd; ++j) {
          if (!Overlap(records[i], records[j])) continue;
          const int32_t p = records[i].position;
          const int32_t q = records[j].position;
          // p equals q when the probe is an item of the collection, because its own record and the
          // probe's record share a position. Item positions start at 1.
          if (p == ignoreIndex || q == ignoreIndex || p == q) continue;
          // When the probe is in the collection, the item's own record carries probeIndex too, so
          // its pairs also count.
          if (hasProbe && p != probeIndex && q != probeIndex) continue;
          Register(result, p, q);
          Register(result, q, p);
        }
      }
    }
    runStart = runEnd + 1;
  }
  return result;
}

// The weight index is k % 5, so the first byte uses weights[1] and the fifth uses weights[0]. For
// "AB" the hash is 65*weights[1] + 66*weights[2]. Bytes are read unsigned, so each code is in
// 0..255, and an empty name hashes to 0.
int32_t RoomHash(const std::string& roomName, const Weights& weights) {
  const std::string codes = Utf8ToWindows1252(roomName);
  int32_t hash = 0;
  for (size_t k = 1; k <= codes.size(); ++k) {
    const int32_t term = static_cast<unsigned char>(codes[k - 1]) * weights[k % weights.size()];
    if (__builtin_add_overflow(hash, term, &hash)) throw Error::Overflow();
  }
  return hash;
}

namespace {

// A numeric text is read as a room position rounded half to even, so 2.5 becomes 2. A position
// within 1..Count becomes that room's name. A position out of range, or a missing room list, gives
// an empty name, which hashes to 0. A non-numeric text is returned unchanged.
std::string ResolvedRoom(const std::string& room, const clsRoomCol* rooms) {
  const auto number = ParseNumber(room);
  if (!number) return room;
  const double position = RoundHalfEven(*number);
  if (rooms != nullptr && position >= 1 && position <= rooms->Count()) return rooms->Item(Variant(position))->Name();
  return "";
}

WorkingRecord MakeRecord(const clsScheduleEl& item, int32_t position, const Query& query) {
  WorkingRecord record;
  record.position = position;
  record.itemDate = item.ItemDate();
  record.startTime = item.StartTime();
  record.length = CheckedInteger(item.Length());
  if (query.mode == kConflictDayMode) {
    record.sortKey = ToLong(record.itemDate);
  } else if (query.mode == kConflictRoomMode) {
    record.roomHash = RoomHash(ResolvedRoom(item.Room(), query.rooms.get()), query.weights);
    record.sortKey = record.roomHash;
  }
  return record;
}

}  // namespace

ConflictList BuildConflicts(const Query& query) {
  std::vector<WorkingRecord> records;
  for (int32_t i = 1; i <= query.items->Count(); ++i)
    records.push_back(MakeRecord(*query.items->Item(Variant(static_cast<double>(i))), i, query));
  // A probe that is not in the collection gets kProbePosition. A GetIndex result of 0 is treated
  // as not found.
  int32_t probeIndex = kProbePosition;
  if (query.probe) {
    const int32_t position = query.items->GetIndex(query.probe);
    probeIndex = position != 0 ? position : kProbePosition;
    records.push_back(MakeRecord(*query.probe, probeIndex, query));
  }
  // The probe's record was appended last, which is the layout FindConflicts expects.
  return FindConflicts(std::move(records), query.mode, query.probe != nullptr, probeIndex, query.ignoreIndex);
}

}  // namespace vantrel::reference
