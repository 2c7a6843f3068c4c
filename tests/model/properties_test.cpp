// The settings record: every write marks it dirty, reads never do.

#include "vantrel/model/properties.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vantrel {
namespace {

// A default-built record has every flag false, every number zero, every text empty and no font,
// and it starts clean.
TEST(Properties, ANewRecordIsEmptyAndClean) {
  const clsProperties record;
  EXPECT_FALSE(record.Dirty());
  EXPECT_FALSE(record.AllowAdd());
  EXPECT_FALSE(record.Enabled());
  EXPECT_EQ(record.DayLength(), 0);
  EXPECT_EQ(record.DateFormat(), "");
  EXPECT_EQ(record.Font(), nullptr);
  EXPECT_EQ(record.BackColor(), 0u);
}

// Each setter is checked on its own: the flag is cleared, one write is made, and the record must
// be dirty. Writing the same value again still counts, and reading values back afterwards leaves
// the record clean.
TEST(Properties, EveryWriteMarksDirtyAndReadsDoNot) {
  clsProperties record;
  const std::vector<std::function<void()>> writes = {
      [&] { record.SetAllowAdd(true); },
      [&] { record.SetAllowDelete(true); },
      [&] { record.SetAllowEdit(true); },
      [&] { record.SetAllowMove(true); },
      [&] { record.SetAllowProperties(true); },
      [&] { record.SetApptBackColor(1); },
      [&] { record.SetApptForeColor(2); },
      [&] { record.SetAutoSelect(true); },
      [&] { record.SetBackColor(3); },
      [&] { record.SetCategoryBar(true); },
      [&] { record.SetConflictWarn(true); },
      [&] { record.SetDateFormat("d"); },
      [&] { record.SetDayLength(10); },
      [&] { record.SetEnabled(true); },
      [&] { record.SetFont(nullptr); },
      [&] { record.SetForeColor(4); },
      [&] { record.SetHeaderDateFormat("h"); },
      [&] { record.SetHiliteBackColor(5); },
      [&] { record.SetHiliteForeColor(6); },
      [&] { record.SetMaxDate(36600); },
      [&] { record.SetMinDate(36500); },
      [&] { record.SetScheduleIncrement(15); },
      [&] { record.SetStartTime(0.25); },
      [&] { record.SetAllowAddDialog(true); },
      [&] { record.SetUseOtherCategories(true); },
  };
  // Clearing before each write lets a failure name the one setter that left the record clean.
  for (size_t i = 0; i < writes.size(); ++i) {
    record.SetDirty(false);
    writes[i]();
    EXPECT_TRUE(record.Dirty()) << "write " << i;
  }
  record.SetDirty(false);
  // The last entry sets UseOtherCategories to true, the value it already has.
  writes.back()();  // an unchanged value still counts as a write
  EXPECT_TRUE(record.Dirty());

  record.SetDirty(false);
  EXPECT_EQ(record.StartTime(), 0.25);
  EXPECT_EQ(record.DayLength(), 10);
  EXPECT_EQ(record.ScheduleIncrement(), 15);
  EXPECT_EQ(record.HeaderDateFormat(), "h");
  EXPECT_TRUE(record.UseOtherCategories());
  EXPECT_FALSE(record.Dirty());
}

}  // namespace
}  // namespace vantrel
