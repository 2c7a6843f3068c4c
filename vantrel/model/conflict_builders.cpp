/*
 * Each builder makes a probe item in a throwaway collection, then configures a new conflict
 * collection through its Internal accessor with the mode, the items, the probe and the ignore
 * index. Room mode also passes the room collection. No search runs here.
 */
#include "vantrel/model/conflict_builders.h"

#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel {

namespace {

// Items are made only by a collection's Add; the probe must stay out of the
// examined collection, so it comes from a scratch one that it outlives.
std::shared_ptr<clsScheduleEl> MakeProbe(Date itemDate, Date startTime, int32_t length, const std::string& room) {
  // The scratch collection is destroyed on return, while the returned shared pointer keeps the
  // probe alive without it.
  clsScheduleCol scratch;
  return scratch.Add("", itemDate, startTime, length, "", Variant(), room);
}

std::shared_ptr<clsConflictCol> MakeQuery(int32_t mode, std::shared_ptr<clsScheduleEl> probe,
                                          std::shared_ptr<clsScheduleCol> items, int32_t ignoreIndex) {
  auto conflicts = std::make_shared<clsConflictCol>();
  auto access = conflicts->Internal();
  access.SetMode(mode);
  access.SetScheduleItems(std::move(items));
  access.SetProbeItem(std::move(probe));
  access.SetIgnoreIndex(ignoreIndex);
  return conflicts;
}

}  // namespace

std::shared_ptr<clsConflictCol> BuildDayConflicts(Date ItemDate, Date StartTime, int32_t Length,
                                                  std::shared_ptr<clsScheduleCol> ScheduleItems, int32_t IgnoreIndex) {
  // A day probe has an empty room, since day mode groups by date only.
  return MakeQuery(kConflictDayMode, MakeProbe(ItemDate, StartTime, Length, ""), std::move(ScheduleItems), IgnoreIndex);
}

std::shared_ptr<clsConflictCol> BuildRoomConflicts(const std::string& Room, Date StartTime, int32_t Length,
                                                   std::shared_ptr<clsScheduleCol> ScheduleItems,
                                                   std::shared_ptr<clsRoomCol> Rooms, int32_t IgnoreIndex) {
  // A room probe gets date 0, since room mode groups by room name and not by day.
  auto conflicts = MakeQuery(kConflictRoomMode, MakeProbe(0, StartTime, Length, Room), std::move(ScheduleItems), IgnoreIndex);
  conflicts->Internal().SetRooms(std::move(Rooms));
  return conflicts;
}

}  // namespace vantrel
