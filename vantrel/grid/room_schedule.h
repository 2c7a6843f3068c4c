#pragma once
// RoomSchedule: the room grid control. One column per room of its room list,
// one row per ScheduleIncrement minutes from StartTime through DayLength hours;
// it has no date axis: items of every date share the room columns.

#include <memory>
#include <string>

#include "vantrel/grid/grid_control.h"

namespace vantrel {

class RoomSchedule : public grid::GridControl {
 public:
  // On the installed platform services, with a site of its own (tests,
  // command-line tools) or in the host's site.
  RoomSchedule();
  explicit RoomSchedule(std::unique_ptr<platform::HostContainer> site);
  // On the given services; a control never mixes services of two front ends.
  explicit RoomSchedule(const platform::Services& services, std::unique_ptr<platform::HostContainer> site = nullptr);

  // The room list, replaceable by reference.
  const std::shared_ptr<clsRoomCol>& Rooms() const;
  void SetRooms(std::shared_ptr<clsRoomCol> rooms);

  // Brings a room into view: a position, or a room's name; true when there is
  // such a room. Failures are reported in the error box.
  bool ShowRoom(const Variant& Room);
  // The conflicts an item with these values would have in the room (a name,
  // or a position as text), leaving out the item at IgnoreIndex.
  std::shared_ptr<clsConflictCol> GetRoomConflicts(const std::string& Room, Date ItemTime, int32_t ItemLength,
                                                   int32_t IgnoreIndex = 0);

  // A press and release on one room's header: the room's position and name, button, shift, x, y.
  Event<int32_t, std::string&, int16_t&, int16_t&, float&, float&>& RoomHeaderClick;
};

}  // namespace vantrel
