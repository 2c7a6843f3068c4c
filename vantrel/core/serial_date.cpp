#include "vantrel/core/serial_date.h"

#include <chrono>
#include <cmath>

#include "vantrel/core/serial_date_range.h"

namespace vantrel {

namespace {
using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr sys_days kEpoch = sys_days(year_month_day(year(1899), month(12), day(30)));
constexpr int kMonthsPerYear = 12;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

// The instant on a continuous day line: the serial value as a plain number of days.
double Linear(Date value) {
  const double whole = std::trunc(value);
  return whole + std::fabs(value - whole);
}

Date FromLinear(double linear) {
  const double whole = std::floor(linear);
  const double fraction = linear - whole;
  if (whole < 0 && fraction > 0) return whole - fraction;
  return linear;
}

struct DayAndSecond {
  int64_t day;     // serial day number
  int64_t second;  // 0..86399
};

// Rounds the time of day to the nearest second, carrying a full day forward.
// Every helper that turns a date into whole numbers goes through here, so the
// range check here keeps them all from converting what a date cannot hold.
DayAndSecond Split(Date value) {
  const double linear = Linear(RequireSerialDate(value));
  const double whole = std::floor(linear);
  int64_t dayNumber = static_cast<int64_t>(whole);
  int64_t second = std::llround((linear - whole) * kSecondsPerDay);
  if (second >= kSecondsPerDay) {
    second -= kSecondsPerDay;
    ++dayNumber;
  }
  return {dayNumber, second};
}
}  // namespace

Date DateSerial(int yearValue, int monthValue, int dayValue) {
  // Normalise the month into 1..12 first, carrying whole years.
  int64_t monthIndex = static_cast<int64_t>(yearValue) * kMonthsPerYear + (monthValue - 1);
  const int64_t y = monthIndex >= 0 ? monthIndex / kMonthsPerYear : -((-monthIndex + kMonthsPerYear - 1) / kMonthsPerYear);
  const int m = static_cast<int>(monthIndex - y * kMonthsPerYear) + 1;
  const sys_days first = sys_days(year_month_day(year(static_cast<int>(y)), month(m), day(1)));
  return static_cast<double>((first - kEpoch).count() + (static_cast<int64_t>(dayValue) - 1));
}

Date TimeSerial(int hour, int minute, int second) {
  const int64_t total = static_cast<int64_t>(hour) * kSecondsPerHour + static_cast<int64_t>(minute) * kSecondsPerMinute + second;
  return static_cast<double>(total) / kSecondsPerDay;
}

DateParts PartsOf(Date value) {
  const DayAndSecond split = Split(value);
  const year_month_day ymd(kEpoch + days(split.day));
  DateParts parts;
  parts.year = static_cast<int>(ymd.year());
  parts.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  parts.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  parts.hour = static_cast<int>(split.second / kSecondsPerHour);
  parts.minute = static_cast<int>(split.second % kSecondsPerHour / kSecondsPerMinute);
  parts.second = static_cast<int>(split.second % kSecondsPerMinute);
  return parts;
}

int Weekday(Date value) {
  const std::chrono::weekday wd(kEpoch + days(Split(value).day));
  return static_cast<int>(wd.c_encoding()) + 1;
}

Date DateOnly(Date value) { return static_cast<double>(Split(value).day); }

int32_t MinutesOfDay(Date value) { return static_cast<int32_t>(Split(value).second / kSecondsPerMinute); }

Date TimeOfDayWholeMinutes(Date value) { return static_cast<double>(MinutesOfDay(value)) / kMinutesPerDay; }

int64_t DaysBetween(Date a, Date b) { return Split(b).day - Split(a).day; }

int64_t MinutesBetween(Date a, Date b) {
  const DayAndSecond sa = Split(a);
  const DayAndSecond sb = Split(b);
  return (sb.day * kMinutesPerDay + sb.second / kSecondsPerMinute) -
         (sa.day * kMinutesPerDay + sa.second / kSecondsPerMinute);
}

Date AddDays(Date value, double daysToAdd) { return FromLinear(Linear(value) + daysToAdd); }

Date AddMinutes(Date value, double minutes) { return FromLinear(Linear(value) + minutes / kMinutesPerDay); }

}  // namespace vantrel
