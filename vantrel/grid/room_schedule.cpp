#include "vantrel/grid/room_schedule.h"

namespace vantrel {

RoomSchedule::RoomSchedule() : GridControl(grid::GridKind::Rooms, nullptr) {}

RoomSchedule::RoomSchedule(std::unique_ptr<platform::HostContainer> site)
    : GridControl(grid::GridKind::Rooms, std::move(site)) {}

}  // namespace vantrel
