#include "vantrel/grid/room_schedule.h"

namespace vantrel {

RoomSchedule::RoomSchedule() : GridEngine(grid::GridKind::Rooms, nullptr) {}

RoomSchedule::RoomSchedule(std::unique_ptr<platform::HostContainer> site)
    : GridEngine(grid::GridKind::Rooms, std::move(site)) {}

}  // namespace vantrel
