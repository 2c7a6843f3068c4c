#include "vantrel/planner/week_caption.h"

namespace vantrel::planner {

namespace {
constexpr int kDaysPerWeek = 7;
constexpr const char* kSeparator = " / ";
}  // namespace

// The day after the week is compared, not its Saturday: a week from the 25th
// to the 31st is captioned with both months.
std::string WeekCaption(const platform::Locale& locale, Date firstVisibleDay) {
  const DateParts first = PartsOf(firstVisibleDay);
  const DateParts after = PartsOf(AddDays(firstVisibleDay, kDaysPerWeek));
  std::string caption = locale.MonthName(first.month, true);
  if (after.day < first.day) caption += kSeparator + locale.MonthName(after.month, true);
  return caption;
}

}  // namespace vantrel::planner
