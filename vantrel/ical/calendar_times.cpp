#include "vantrel/ical/calendar_times.h"

#include <ctime>

namespace vantrel::ical {

namespace {
// The years a serial date of the schedule holds.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr int kTmYearBase = 1900;
constexpr int kTmMonthBase = 1;

std::optional<Date> SerialOf(int year, int month, int day, int hour, int minute) {
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  return DateSerial(year, month, day) + TimeSerial(hour, minute, 0);
}
}  // namespace

icaltimezone* ZoneOf(icalproperty* property, icaltimetype time, icalcomponent* calendar) {
  if (time.is_date) return nullptr;
  if (icaltime_is_utc(time)) return icaltimezone_get_utc_timezone();
  icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
  if (!tzid) return nullptr;
  const char* name = icalparameter_get_tzid(tzid);
  if (!name) return nullptr;
  if (icaltimezone* own = icalcomponent_get_timezone(calendar, name)) return own;
  return icaltimezone_get_builtin_timezone(name);
}

std::optional<Date> LocalWallTime(icaltimetype time, icaltimezone* zone, const std::string& localZone) {
  if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time)) return std::nullopt;
  if (time.year < kFirstYear || time.year > kLastYear) return std::nullopt;
  if (time.is_date || !zone) return SerialOf(time.year, time.month, time.day, time.hour, time.minute);
  if (!localZone.empty()) {
    if (icaltimezone* local = icaltimezone_get_builtin_timezone(localZone.c_str())) {
      time.zone = zone;
      const icaltimetype wall = icaltime_convert_to_zone(time, local);
      return SerialOf(wall.year, wall.month, wall.day, wall.hour, wall.minute);
    }
  }
  const time_t instant = icaltime_as_timet_with_zone(time, zone);
  std::tm parts{};
  if (!localtime_r(&instant, &parts)) return std::nullopt;
  return SerialOf(parts.tm_year + kTmYearBase, parts.tm_mon + kTmMonthBase, parts.tm_mday, parts.tm_hour,
                  parts.tm_min);
}

int64_t InstantOf(icaltimetype time, icaltimezone* zone) {
  return static_cast<int64_t>(icaltime_as_timet_with_zone(time, zone ? zone : icaltimezone_get_utc_timezone()));
}

}  // namespace vantrel::ical
