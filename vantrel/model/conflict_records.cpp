/*
 * MakeConflictRecords reads the items in collection order through the 1-based Item, then the
 * probe, into ConflictRecords. Day mode keys each record by its whole day. Room mode resolves each
 * Room text to a name id through RoomNames, and only after every record exists gives each record
 * its name's hash and rank. Ranks depend on the full set of distinct names, so this is a second
 * pass.
 */
#include "vantrel/model/conflict_records.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <unordered_map>

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/number_text.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/core/variant.h"

namespace vantrel {

namespace {

// StartTime reads whole minutes as the double nearest to minutes / 1440, so
// scaling back and rounding recovers the minute exactly.
int32_t StartMinuteOf(Date startTime) { return static_cast<int32_t>(std::lround(startTime * kMinutesPerDay)); }

// The distinct room names met while making the records. Many items share a
// room, so each Room text is resolved, and each name hashed, only once.
class RoomNames {
 public:
  // Two maps, text to id and name to id, let different texts that resolve to one room share an id.
  // For example, with room 2 named "Hall", the text "Hall" creates name 0, and a later "2" is a
  // new text whose resolved name is found, so it also gets 0.
  int32_t IdOf(const std::string& roomText, const clsRoomCol* rooms) {
    // The placeholder 0 is replaced with the real id below once the text is new.
    const auto [text, isNewText] = idOfText_.try_emplace(roomText, 0);
    if (isNewText) {
      std::string name = ResolveRoomName(roomText, rooms);
      const auto [named, isNewName] = idOfName_.try_emplace(name, static_cast<int32_t>(names_.size()));
      if (isNewName) names_.push_back(std::move(name));
      text->second = named->second;
    }
    return text->second;
  }

  std::vector<int32_t> Hashes(const RoomHashWeights& weights) const {
    std::vector<int32_t> hashes;
    hashes.reserve(names_.size());
    for (const std::string& name : names_) hashes.push_back(RoomHash(name, weights));
    return hashes;
  }

  // Each name's place in the byte order of the names.
  std::vector<int32_t> Ranks() const {
    std::vector<int32_t> byName(names_.size());
    std::iota(byName.begin(), byName.end(), 0);
    // Sorting ids by name and then inverting gives each id its rank. For example, names {"b","a"}
    // sort to byName {1,0}, which gives ranks {1,0}.
    std::sort(byName.begin(), byName.end(), [this](int32_t x, int32_t y) { return names_[static_cast<size_t>(x)] < names_[static_cast<size_t>(y)]; });
    std::vector<int32_t> ranks(names_.size());
    for (size_t rank = 0; rank < byName.size(); ++rank) ranks[static_cast<size_t>(byName[rank])] = static_cast<int32_t>(rank);
    return ranks;
  }

 private:
  std::unordered_map<std::string, int32_t> idOfText_;
  std::unordered_map<std::string, int32_t> idOfName_;
  std::vector<std::string> names_;
};

}  // namespace

// Text that does not parse as a number is returned unchanged as the room name.
std::string ResolveRoomName(const std::string& room, const clsRoomCol* rooms) {
  const std::optional<double> number = ParseNumber(room);
  if (!number) return room;
  const double position = RoundHalfEven(*number);
  // Missing rooms, or a position outside 1..Count after rounding, give the empty name. For
  // example, "2.5" rounds to 2 and "3.5" rounds to 4.
  if (rooms == nullptr || !(position >= 1 && position <= rooms->Count())) return {};
  return rooms->Item(Variant(position))->Name();
}

std::vector<ConflictRecord> MakeConflictRecords(const ConflictRecordSource& source) {
  const bool dayMode = source.mode == kConflictDayMode;
  const bool roomMode = source.mode == kConflictRoomMode;
  // A null collection yields no item records, only the probe's, if any.
  const int32_t itemCount = source.items != nullptr ? source.items->Count() : 0;

  std::vector<ConflictRecord> records;
  // The extra slot holds the probe's record.
  records.reserve(static_cast<size_t>(itemCount) + 1);
  RoomNames roomNames;
  std::vector<int32_t> nameIds;
  // In room mode nameIds grows in step with records, so nameIds[i] belongs to records[i].
  const auto add = [&](const clsScheduleEl& item, int32_t position) {
    ConflictRecord record;
    record.position = position;
    record.itemDate = item.ItemDate();
    record.startMinute = StartMinuteOf(item.StartTime());
    record.length = CheckedInteger(item.Length());
    if (dayMode) record.sortKey = ToLong(record.itemDate);
    if (roomMode) nameIds.push_back(roomNames.IdOf(item.Room(), source.rooms));
    records.push_back(record);
  };
  for (int32_t position = 1; position <= itemCount; ++position)
    add(*source.items->Item(Variant(static_cast<double>(position))), position);
  // The probe keeps probeIndex, which is either kProbePosition or its own position when it is also
  // an item.
  if (source.probe != nullptr) add(*source.probe, source.probeIndex);

  if (roomMode) {
    const std::vector<int32_t> hashes = roomNames.Hashes(source.weights);
    const std::vector<int32_t> ranks = roomNames.Ranks();
    for (size_t i = 0; i < records.size(); ++i) {
      const auto id = static_cast<size_t>(nameIds[i]);
      records[i].sortKey = hashes[id];
      records[i].roomRank = ranks[id];
    }
  }
  return records;
}

}  // namespace vantrel
