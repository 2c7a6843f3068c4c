/*
 * Converts libical times to instants in seconds since 1970 UTC, and instants back to wall
 * readings, using std::chrono civil-day arithmetic. libical is asked only for a zone's UTC offset
 * at a given instant. A zone is looked up first in the calendar's own VTIMEZONE, then among
 * libical's built-in zones, then through ICU's Windows-to-Olson mapping. Dates and floating times
 * skip any offset. LocalZone gives local wall times from a named zone, or from localtime_r when no
 * zone was found.
 */
#include "vantrel/ical/calendar_times.h"

#include <unicode/ucal.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

namespace vantrel::ical {

namespace {
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr int kTmYearBase = 1900;
constexpr int kTmMonthBase = 1;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kLeapSecond = 60;
// Zone names are short ASCII identifiers; this holds the longest with room to spare.
constexpr size_t kZoneNameCapacity = 128;

// Days since 1970-01-01 in the proleptic Gregorian calendar; for example, 1970-01-02 gives 1.
int64_t DaysFromCivil(int year, int month, int day) {
  using namespace std::chrono;
  return sys_days(year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                 std::chrono::day(static_cast<unsigned>(day))))
      .time_since_epoch()
      .count();
}

int64_t FloorDiv(int64_t value, int64_t divisor) {
  const int64_t quotient = value / divisor;
  // Rounds toward negative infinity. For example, FloorDiv(-1, 86400) is -1, so one second before
  // 1970 falls on 1969-12-31 at 23:59:59.
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

int64_t WallSeconds(int year, int month, int day, int hour, int minute, int second) {
  return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * kSecondsPerHour + minute * kSecondsPerMinute +
         second;
}

int64_t WallSeconds(icaltimetype time) {
  // A date value is counted at midnight, and its time fields are not read.
  if (time.is_date) return WallSeconds(time.year, time.month, time.day, 0, 0, 0);
  return WallSeconds(time.year, time.month, time.day, time.hour, time.minute, time.second);
}

WallTime WallFromSeconds(int64_t seconds) {
  using namespace std::chrono;
  const int64_t days = FloorDiv(seconds, kSecondsPerDay);
  // After the floor division, rest always lies in [0, 86400).
  const int64_t rest = seconds - days * kSecondsPerDay;
  const year_month_day ymd{sys_days{std::chrono::days{days}}};
  WallTime wall;
  wall.year = static_cast<int>(ymd.year());
  wall.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  wall.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  wall.hour = static_cast<int>(rest / kSecondsPerHour);
  wall.minute = static_cast<int>(rest % kSecondsPerHour / kSecondsPerMinute);
  wall.second = static_cast<int>(rest % kSecondsPerMinute);
  return wall;
}

// The zone's offset from UTC, in seconds, at an instant.
int64_t OffsetAt(icaltimezone* zone, int64_t instant) {
  const WallTime wall = WallFromSeconds(instant);
  // The instant is expressed as a UTC time so that libical returns the offset in effect at that
  // moment, not one for a wall reading.
  icaltimetype utc = icaltime_null_time();
  utc.year = wall.year;
  utc.month = wall.month;
  utc.day = wall.day;
  utc.hour = wall.hour;
  utc.minute = wall.minute;
  utc.second = wall.second;
  utc.zone = icaltimezone_get_utc_timezone();
  int daylight = 0;
  return icaltimezone_get_utc_offset_of_utc_time(zone, &utc, &daylight);
}

int64_t InstantOfWall(int64_t wall, icaltimezone* zone) {
  // The offsets one day before and one day after bracket any single transition near the wall
  // reading. Each candidate instant is kept only if the zone really uses that offset there.
  const int64_t before = OffsetAt(zone, wall - kSecondsPerDay);
  const int64_t after = OffsetAt(zone, wall + kSecondsPerDay);
  const int64_t withBefore = wall - before;
  const int64_t withAfter = wall - after;
  const bool beforeHolds = OffsetAt(zone, withBefore) == before;
  const bool afterHolds = OffsetAt(zone, withAfter) == after;
  // In the repeated autumn hour both candidates hold, and the earlier one is taken. For example,
  // with +2h before and +1h after, a wall reading of 02:30 gives 00:30 UTC and 01:30 UTC, and
  // 00:30 is returned. In a spring gap neither candidate holds, so the code falls through to
  // withBefore.
  if (beforeHolds && afterHolds) return std::min(withBefore, withAfter);
  if (afterHolds) return withAfter;
  // Holds, or lies in a gap: either way the offset before it applies.
  return withBefore;
}

// Gives the last day of the month, so it takes leap years into account (29 for February 2024).
int DaysInMonth(int year, int month) {
  using namespace std::chrono;
  return static_cast<int>(static_cast<unsigned>(
      year_month_day_last(std::chrono::year(year), month_day_last(std::chrono::month(static_cast<unsigned>(month))))
          .day()));
}

// Outlook names zones as Windows does; CLDR's table, as ICU carries it, gives the Olson name.
icaltimezone* ZoneOfWindowsName(const char* name) {
  // ICU takes UTF-16 and libical takes UTF-8, so the name is converted both ways. Any ICU failure,
  // or an empty mapping, gives nullptr.
  UChar windowsId[kZoneNameCapacity];
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  // A length of -1 reads `name` up to its terminating NUL.
  u_strFromUTF8(windowsId, static_cast<int32_t>(kZoneNameCapacity), &length, name, -1, &status);
  if (U_FAILURE(status)) return nullptr;
  UChar olson[kZoneNameCapacity];
  // A null region asks for the zone's default mapping.
  const int32_t olsonLength = ucal_getTimeZoneIDForWindowsID(windowsId, length, nullptr, olson,
                                                             static_cast<int32_t>(kZoneNameCapacity), &status);
  if (U_FAILURE(status) || olsonLength <= 0) return nullptr;
  // Three octets per UTF-16 unit is the most UTF-8 needs.
  char utf8[kZoneNameCapacity * 3];
  u_strToUTF8(utf8, static_cast<int32_t>(sizeof utf8), nullptr, olson, olsonLength, &status);
  if (U_FAILURE(status)) return nullptr;
  return icaltimezone_get_builtin_timezone(utf8);
}

icaltimezone* ZoneNamed(const char* name) {
  if (icaltimezone* builtin = icaltimezone_get_builtin_timezone(name)) return builtin;
  return ZoneOfWindowsName(name);
}
}  // namespace

icaltimezone* ZoneOf(icalproperty* property, icaltimetype time, icalcomponent* calendar) {
  // A date has no zone. A UTC time is UTC whatever TZID it carries.
  if (time.is_date) return nullptr;
  if (icaltime_is_utc(time)) return icaltimezone_get_utc_timezone();
  icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
  if (!tzid) return nullptr;
  const char* name = icalparameter_get_tzid(tzid);
  if (!name) return nullptr;
  // A VTIMEZONE in the calendar takes precedence over a built-in zone of the same name.
  if (icaltimezone* own = icalcomponent_get_timezone(calendar, name)) return own;
  return ZoneNamed(name);
}

bool IsPossible(icaltimetype time) {
  if (time.month < 1 || time.month > 12 || time.day < 1) return false;
  // Outside years 100 to 9999 only day ≤ 31 is checked, so 30 February in year 50 passes.
  if (time.year < kFirstYear || time.year > kLastYear) return time.day <= 31;
  if (time.day > DaysInMonth(time.year, time.month)) return false;
  if (time.is_date) return true;
  return time.hour >= 0 && time.hour < kHoursPerDay && time.minute >= 0 && time.minute < kMinutesPerHour &&
         time.second >= 0 && time.second <= kLeapSecond;
}

int64_t InstantOf(icaltimetype time, icaltimezone* zone) {
  const int64_t wall = WallSeconds(time);
  // Dates, floating times and UTC times use the wall seconds unchanged; a floating time is read as
  // UTC.
  if (time.is_date || !zone || zone == icaltimezone_get_utc_timezone()) return wall;
  return InstantOfWall(wall, zone);
}

int64_t InstantDaysLater(icaltimetype time, int days, icaltimezone* zone) {
  // The days are added to the wall reading before the zone is applied, so the clock time stays the
  // same. Across a DST change the instants then lie 23 or 25 hours apart.
  const int64_t wall = WallSeconds(time) + days * kSecondsPerDay;
  if (time.is_date || !zone || zone == icaltimezone_get_utc_timezone()) return wall;
  return InstantOfWall(wall, zone);
}

LocalZone::LocalZone(const std::string& name) {
  // An empty or unknown name leaves zone_ null, so WallOf falls back to the machine's zone.
  if (!name.empty()) zone_ = ZoneNamed(name.c_str());
}

WallTime LocalZone::WallOf(int64_t instant) const {
  if (zone_) return WallFromSeconds(instant + OffsetAt(zone_, instant));
  const std::time_t seconds = static_cast<std::time_t>(instant);
  std::tm parts{};
  // If localtime_r fails, the UTC wall reading is returned instead.
  if (!localtime_r(&seconds, &parts)) return WallFromSeconds(instant);
  WallTime wall;
  wall.year = parts.tm_year + kTmYearBase;
  wall.month = parts.tm_mon + kTmMonthBase;
  wall.day = parts.tm_mday;
  wall.hour = parts.tm_hour;
  wall.minute = parts.tm_min;
  wall.second = parts.tm_sec;
  return wall;
}

WallTime ShownWall(int64_t instant, icaltimezone* zone, const LocalZone& local) {
  // Without a zone, the instant was built from the written digits read as UTC, so reading it back
  // as UTC gives those digits again.
  if (!zone) return WallFromSeconds(instant);
  return local.WallOf(instant);
}

bool InScheduleRange(const WallTime& wall) { return wall.year >= kFirstYear && wall.year <= kLastYear; }

int64_t WallMinutesBetween(const WallTime& from, const WallTime& to) {
  // Seconds are dropped from both readings before subtracting, so 10:00:59 to 10:01:00 counts as
  // one minute.
  return FloorDiv(WallSeconds(to.year, to.month, to.day, to.hour, to.minute, 0) -
                      WallSeconds(from.year, from.month, from.day, from.hour, from.minute, 0),
                  kSecondsPerMinute);
}

}  // namespace vantrel::ical
