#pragma once
// A built-in sample schedule for the demo programs: a realistic fortnight of
// meetings with colour categories, overlapping items and two groups of other
// categories, and a room schedule of five rooms. The renderer draws it with
// --demo; the windowed demo opens with it.

#include "vantrel/grid/room_schedule.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/core/serial_date.h"

namespace vantrel::sample {

// The fortnight the sample covers: Monday 2 March to Sunday 15 March 2026.
Date FirstDay();
Date LastDay();

// Fills the collections of a day grid and sets its range and hours. Drawing is
// held back while filling, so the grid repaints once at the end.
void LoadDaySample(Schedule& schedule);
// The same for a room grid: five rooms, the bookings of one busy day.
void LoadRoomSample(RoomSchedule& schedule);

// The pieces, for hosts that fill collections of their own.
void AddSampleCategories(clsCategoryCol& categories);
void AddSampleGroups(clsScheduleCol& items);
void AddSampleMeetings(clsScheduleCol& items);
void AddSampleRooms(clsRoomCol& rooms);
void AddSampleBookings(clsScheduleCol& items);

}  // namespace vantrel::sample
