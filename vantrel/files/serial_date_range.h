#pragma once
// The serial date-times the platform's date type can hold: 1 January 100
// through the last instant of 31 December 9999. Before the epoch the fraction
// counts forward from the day's midnight, so the first day's instants lie
// between -657434 and -657435. Anything outside (including NaN and the
// infinities) cannot come from a valid schedule, and the date helpers are not
// meant to see it.

#include "vantrel/core/serial_date.h"

namespace vantrel::files {

inline constexpr Date kBeforeFirstSerialDate = -657435.0;  // one day before 1 January 100
inline constexpr Date kEndOfSerialDates = 2958466.0;       // 1 January 10000

inline bool IsHoldableSerialDate(Date value) { return value > kBeforeFirstSerialDate && value < kEndOfSerialDates; }

}  // namespace vantrel::files
