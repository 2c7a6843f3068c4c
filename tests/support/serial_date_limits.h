#pragma once
// Values at and beyond the ends of what a serial date-time can hold, for the
// tables of the setters that take one.

#include <limits>
#include <string>
#include <vector>

#include "vantrel/core/serial_date.h"

namespace vantrel::testing {

struct NamedDate {
  std::string name;
  Date value;
};

// Nothing a date can hold: refused with Overflow (6).
inline std::vector<NamedDate> UnholdableDates() {
  return {{"NaN", std::numeric_limits<double>::quiet_NaN()},
          {"+infinity", std::numeric_limits<double>::infinity()},
          {"-infinity", -std::numeric_limits<double>::infinity()},
          {"1e300", 1e300},
          {"-1e300", -1e300},
          {"31 December 99", DateSerial(99, 12, 31)},
          {"31 December 99 at noon", DateSerial(99, 12, 31) - 0.5},
          {"1 January 10000", DateSerial(10000, 1, 1)}};
}

// The first and last days a date can hold, with their first and last minutes.
inline std::vector<NamedDate> HoldableLimitDates() {
  constexpr double kLastMinute = 1439.0 / 1440.0;
  return {{"1 January 100", DateSerial(100, 1, 1)},
          {"1 January 100 at 23:59", DateSerial(100, 1, 1) - kLastMinute},
          {"31 December 9999", DateSerial(9999, 12, 31)},
          {"31 December 9999 at 23:59", DateSerial(9999, 12, 31) + kLastMinute}};
}

}  // namespace vantrel::testing
