#pragma once
// The control's serial dates and times of day as Qt's date and time types, so
// that Qt properties, property editors and Designer show them in their own form.

#include <QDate>
#include <QTime>

#include "vantrel/core/serial_date.h"

namespace vantrel::qt {

// The first day of the serial date count: serial 0.
inline QDate SerialEpoch() { return QDate(1899, 12, 30); }

// The day of a serial date-time (its time of day is dropped).
inline QDate ToQDate(Date value) {
  const DateParts parts = PartsOf(value);
  return QDate(parts.year, parts.month, parts.day);
}

// A date as a serial date; an invalid QDate is the serial epoch.
inline Date FromQDate(const QDate& date) {
  return date.isValid() ? static_cast<Date>(SerialEpoch().daysTo(date)) : Date{0};
}

// The time of day of a serial date-time, to the nearest second.
inline QTime ToQTime(Date value) {
  const DateParts parts = PartsOf(value);
  return QTime(parts.hour, parts.minute, parts.second);
}

// A time of day as a serial time (zero whole part); an invalid QTime is midnight.
inline Date FromQTime(const QTime& time) {
  return time.isValid() ? TimeSerial(time.hour(), time.minute(), time.second()) : Date{0};
}

}  // namespace vantrel::qt
