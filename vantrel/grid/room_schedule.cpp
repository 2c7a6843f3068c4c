/*
 * Forwards the room grid's members to the engine that GridControl holds; the first two
 * constructors delegate to the third, which is given platform::Current() as the services.
 */
#include "vantrel/grid/room_schedule.h"

#include "vantrel/grid/grid_engine.h"

namespace vantrel {

RoomSchedule::RoomSchedule() : RoomSchedule(platform::Current(), nullptr) {}

RoomSchedule::RoomSchedule(std::unique_ptr<platform::HostContainer> site)
    : RoomSchedule(platform::Current(), std::move(site)) {}

RoomSchedule::RoomSchedule(const platform::Services& services, std::unique_ptr<platform::HostContainer> site)
    : GridControl(grid::GridKind::Rooms, services, std::move(site)), RoomHeaderClick(Events().RoomHeaderClick) {}

const std::shared_ptr<clsRoomCol>& RoomSchedule::Rooms() const { return Engine().Rooms(); }
void RoomSchedule::SetRooms(std::shared_ptr<clsRoomCol> rooms) { Engine().SetRooms(std::move(rooms)); }
bool RoomSchedule::ShowRoom(const Variant& Room) { return Engine().ShowRoom(Room); }
std::shared_ptr<clsConflictCol> RoomSchedule::GetRoomConflicts(const std::string& Room, Date ItemTime,
                                                               int32_t ItemLength, int32_t IgnoreIndex) {
  return Engine().GetRoomConflicts(Room, ItemTime, ItemLength, IgnoreIndex);
}

}  // namespace vantrel
