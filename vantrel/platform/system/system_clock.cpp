#include "vantrel/platform/system/system_clock.h"

#include <ctime>

namespace vantrel::platform {

namespace {
// struct tm counts years from 1900 and months from 0.
constexpr int kTmYearBase = 1900;
constexpr int kTmMonthBase = 1;
}  // namespace

Date SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateSerial(local.tm_year + kTmYearBase, local.tm_mon + kTmMonthBase, local.tm_mday) +
         TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace vantrel::platform
