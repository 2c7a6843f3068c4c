#pragma once
// The minutes per grid row a control can show. ScheduleIncrement takes any
// whole number (one outside these becomes sch30Minute), so the constants are
// plain numbers a host passes or compares with.

#include <cstdint>

namespace vantrel {

enum ScheduleIncrementConstants : int32_t {
  sch5Minute = 5,
  sch10Minute = 10,
  sch15Minute = 15,
  sch20Minute = 20,
  sch30Minute = 30,
  sch60Minute = 60,
};

}  // namespace vantrel
