// The usage example of the README, kept compiling and true.
#include <gtest/gtest.h>

#include "support/headless_fixture.h"
#include "vantrel/vantrel.h"

namespace vantrel {
namespace {

TEST(ReadmeExample, AnItemAddedFromCodeIsDrawnAndHasNoConflict) {
  testing::ScopedHeadlessPlatform platform;
  Schedule day;
  day.InitProperties();
  // The range starts on the day the item is added to, so that day's column can be in view once the
  // control has a size.
  day.SetMinMaxDate(DateSerial(2026, 3, 2), DateSerial(2026, 3, 15));
  day.Categories()->Add("Meetings", Rgb(0x4F, 0x81, 0xBD));
  auto item = day.ScheduleItems()->Add("", DateSerial(2026, 3, 2), TimeSerial(9, 30, 0), 45, "Design review",
                                       Variant("Meetings"));
  item->SetNotes("bring the mock-ups");
  // Only after sizing does the item need a drawn position: the test treats -9999999 from DrawLeft
  // as not in view.
  day.Resize(1280, 800);

  EXPECT_EQ(day.Conflicts()->Count(), 0);
  EXPECT_NE(item->DrawLeft(), -9999999) << "the first day column is in view";
  day.ScheduleItems()->Add("", DateSerial(2026, 3, 2), TimeSerial(10, 0, 0), 30, "Overlaps the review");
  // The new item runs 10:00 to 10:30, inside the review's 09:30 to 10:15, so both items now count
  // as conflicts and the count goes from 0 to 2.
  EXPECT_EQ(day.Conflicts()->Count(), 2);
  // Neither adding items nor counting conflicts may show a message box.
  EXPECT_TRUE(platform.MessageBoxes().Shown().empty());
}

}  // namespace
}  // namespace vantrel
