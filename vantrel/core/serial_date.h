#pragma once
// Serial date-times: days since 30 December 1899 at midnight, the fraction being
// the time of day (0.5 is noon). Before the epoch the whole part counts days
// back and the fraction still counts forward from that day's midnight, so
// -1.25 is 29 December 1899 at 6:00.

#include <cstdint>

namespace vantrel {

using Date = double;

inline constexpr int kMinutesPerDay = 1440;
inline constexpr int kSecondsPerDay = 86400;

struct DateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
};

// Builds a date from a year, month and day; out-of-range months and days carry
// over (month 13 is January of the next year, day 0 the last day of the month before).
Date DateSerial(int year, int month, int day);
// Builds a time of day; hours, minutes and seconds carry over the same way.
Date TimeSerial(int hour, int minute, int second);

// The helpers from here to AddDays raise Overflow (6) for a value a date
// cannot hold (serial_date_range.h) rather than convert it.

// Splits a serial date-time, with the time rounded to the nearest second.
DateParts PartsOf(Date value);
// 1 = Sunday .. 7 = Saturday.
int Weekday(Date value);

// The date part alone (midnight of that day).
Date DateOnly(Date value);
// The time of day in whole minutes as a day fraction: seconds and the date are dropped.
Date TimeOfDayWholeMinutes(Date value);
// The time of day in whole minutes since midnight (0..1439).
int32_t MinutesOfDay(Date value);

// Whole days / minutes between a and b: the calendar-day or minute boundaries
// crossed from a to b, negative when b is earlier.
int64_t DaysBetween(Date a, Date b);
int64_t MinutesBetween(Date a, Date b);

// Exact calendar arithmetic on serial values; the result is not range checked.
Date AddDays(Date value, double days);
Date AddMinutes(Date value, double minutes);

}  // namespace vantrel
