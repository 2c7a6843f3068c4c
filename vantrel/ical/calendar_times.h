#pragma once
// Calendar times as the schedule holds them. Every time is first made an
// instant (seconds since 1970, UTC), comparing and sorting by instants rather
// than by the digits of a wall clock; zoned and UTC times then become the wall
// time of the schedule's local zone, floating times and dates stay as written.

#include <libical/ical.h>

#include <cstdint>
#include <optional>
#include <string>

namespace vantrel::ical {

// A wall-clock reading: the day and the minute of that day the schedule stores.
struct WallTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

// The zone a property's TZID names: the calendar's own VTIMEZONE first, then
// the system's zone of that name, then a Windows zone name mapped to its Olson
// zone; nullptr for floating and date values (and for a name not found).
icaltimezone* ZoneOf(icalproperty* property, icaltimetype time, icalcomponent* calendar);

// Whether the digits name a time that exists on a calendar: no 30 February,
// no 31 April, no hour 25. libical keeps such digits as written.
bool IsPossible(icaltimetype time);

// The instant of a time in a zone (nullptr: floating, read as UTC). A wall
// time the zone skips (the spring-forward gap) is taken with the offset
// before the gap; one it shows twice (the autumn hour) is the first.
int64_t InstantOf(icaltimetype time, icaltimezone* zone);

// The time `days` calendar days after `time`, same wall clock, as an instant in `zone`.
int64_t InstantDaysLater(icaltimetype time, int days, icaltimezone* zone);

// The zone the schedule's wall times are in: an Olson (or Windows) name, or
// the machine's own when empty or unknown.
class LocalZone {
 public:
  explicit LocalZone(const std::string& name);
  WallTime WallOf(int64_t instant) const;

 private:
  icaltimezone* zone_ = nullptr;
};

// The wall time an instant shows in the schedule: floating times and dates
// (no zone) as written, zoned and UTC times in the local zone.
WallTime ShownWall(int64_t instant, icaltimezone* zone, const LocalZone& local);

// The years a schedule's serial dates hold.
bool InScheduleRange(const WallTime& wall);

// Minutes from one wall reading to another, as the clocks show them.
int64_t WallMinutesBetween(const WallTime& from, const WallTime& to);

}  // namespace vantrel::ical
