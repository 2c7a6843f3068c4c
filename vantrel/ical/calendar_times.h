#pragma once
// Calendar times as the schedule holds them: zoned and UTC times become the
// wall time of the local zone, floating times stay as written.

#include <libical/ical.h>

#include <cstdint>
#include <optional>
#include <string>

#include "vantrel/core/serial_date.h"

namespace vantrel::ical {

// The zone a property's TZID names: the calendar's own VTIMEZONE first, then
// the system's zone of that name; nullptr for floating and date values.
icaltimezone* ZoneOf(icalproperty* property, icaltimetype time, icalcomponent* calendar);

// A time in the given zone (nullptr: floating) as a local serial date-time;
// nullopt when it is no valid time or a date the schedule cannot hold.
std::optional<Date> LocalWallTime(icaltimetype time, icaltimezone* zone, const std::string& localZone);

// The same instant for comparing occurrences: seconds, floating times read as UTC.
int64_t InstantOf(icaltimetype time, icaltimezone* zone);

}  // namespace vantrel::ical
