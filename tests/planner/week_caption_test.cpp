/*
 * Checks the caption for the week starting at a given Sunday under the headless platform's locale:
 * one month name when the week stays inside a month, or two joined by " / " otherwise. A week
 * ending on the month's last day, such as 22 to 28 February 1998, also names the next month.
 */
#include "vantrel/planner/week_caption.h"

#include <gtest/gtest.h>

#include "support/headless_fixture.h"

namespace vantrel::planner {
namespace {

TEST(WeekCaption, MonthsOfTheVisibleWeek) {
  const testing::ScopedHeadlessPlatform platform;
  struct Case {
    const char* what;
    Date sunday;
    const char* caption;
  } cases[] = {
      {"inside one month", DateSerial(1998, 3, 8), "Mar"},
      {"ending on the last day", DateSerial(1998, 2, 22), "Feb / Mar"},
      {"the 25th to the 31st", DateSerial(1998, 5, 24), "May"},
      {"25th to 31st, day after in the next month", DateSerial(1998, 1, 25), "Jan / Feb"},
      {"across two months", DateSerial(1998, 4, 26), "Apr / May"},
      {"across a year's end", DateSerial(1997, 12, 28), "Dec / Jan"},
  };
  for (const Case& c : cases) EXPECT_EQ(WeekCaption(platform.Locale(), c.sunday), c.caption) << c.what;
}

}  // namespace
}  // namespace vantrel::planner
