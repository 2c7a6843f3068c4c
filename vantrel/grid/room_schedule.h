#pragma once
// RoomSchedule: the room grid control. One column per room of its room list,
// one row per ScheduleIncrement minutes from StartTime through DayLength hours;
// it has no date axis: items of every date share the room columns.

#include <memory>

#include "vantrel/grid/grid_control.h"

namespace vantrel {

class RoomSchedule : public grid::GridControl {
 public:
  // With a site of its own (tests, command-line tools), or in the host's site.
  RoomSchedule();
  explicit RoomSchedule(std::unique_ptr<platform::HostContainer> site);

  // The room list, replaceable by reference.
  using GridEngine::Rooms;
  using GridEngine::SetRooms;

  // A press and release on one room's header.
  using GridEngine::RoomHeaderClick;
};

}  // namespace vantrel
