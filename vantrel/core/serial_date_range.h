#pragma once
// The serial date-times a date can hold: 1 January 100 through the last
// instant of 31 December 9999. Before the epoch the fraction counts forward
// from the day's midnight, so the first day's instants lie between -657434 and
// -657435. Anything outside (including NaN and the infinities) cannot come
// from a valid schedule, and no date helper converts it: a value that reaches
// one is refused with Overflow before it changes anything.

#include "vantrel/core/error.h"
#include "vantrel/core/serial_date.h"

namespace vantrel {

inline constexpr int kFirstSerialYear = 100;
inline constexpr int kLastSerialYear = 9999;
inline constexpr Date kBeforeFirstSerialDate = -657435.0;  // one day before 1 January 100
inline constexpr Date kEndOfSerialDates = 2958466.0;       // 1 January 10000

// NaN fails both comparisons, so it is not holdable either.
inline bool IsHoldableSerialDate(Date value) { return value > kBeforeFirstSerialDate && value < kEndOfSerialDates; }

// The value itself when a date can hold it; Overflow (6) otherwise.
inline Date RequireSerialDate(Date value) {
  if (!IsHoldableSerialDate(value)) throw Error::Overflow();
  return value;
}

}  // namespace vantrel
