#pragma once
// The conflict queries behind GetDayConflicts, GetRoomConflicts and the item
// properties dialog: a fresh conflict collection holding only the conflicts a
// hypothetical item (the probe) would have. The probe never enters the item
// collection. The collection is returned unbuilt and builds itself when first read.

#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/model/conflicts.h"
#include "vantrel/core/serial_date.h"

namespace vantrel {

class clsRoomCol;
class clsScheduleCol;

// Day mode: a probe on ItemDate from StartTime for Length minutes. Pairs
// involving IgnoreIndex (such as the item being edited) are not reported.
std::shared_ptr<clsConflictCol> BuildDayConflicts(Date ItemDate, Date StartTime, int32_t Length,
                                                  std::shared_ptr<clsScheduleCol> ScheduleItems, int32_t IgnoreIndex);

// Room mode: a probe in Room (a name, or a numeric position in Rooms) from
// StartTime for Length minutes.
std::shared_ptr<clsConflictCol> BuildRoomConflicts(const std::string& Room, Date StartTime, int32_t Length,
                                                   std::shared_ptr<clsScheduleCol> ScheduleItems,
                                                   std::shared_ptr<clsRoomCol> Rooms, int32_t IgnoreIndex);

}  // namespace vantrel
