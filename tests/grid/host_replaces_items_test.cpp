// A host may replace the control's item collection from inside the
// collection's own GoRefresh: the collection that raised the event is then
// gone before the raise has finished.

#include <gtest/gtest.h>

#include <memory>

#include "grid/grid_fixture.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::grid::testing {
namespace {

class HostReplacesItemsTest : public GridFixture {};

TEST_F(HostReplacesItemsTest, ReplacingTheItemsInsideGoRefreshLeavesTheControlOnTheNewOnes) {
  auto schedule = MakeSchedule();
  const auto replacement = std::make_shared<clsScheduleCol>();
  bool replaced = false;
  // The host holds no reference of its own to the first collection, so
  // replacing it destroys it in the middle of its Add.
  auto replacing = schedule->ScheduleItems()->GoRefresh.Connect([&] {
    if (replaced) return;
    replaced = true;
    schedule->SetScheduleItems(replacement);
  });
  // A second listener, after the replacing one, that the raise would reach next.
  auto status = schedule->ScheduleItems()->GoRefresh.Connect([] {});

  const auto added = schedule->ScheduleItems()->Add("", DateSerial(1998, 1, 5), TimeSerial(9, 0, 0), 30, "Dentist");

  ASSERT_TRUE(added);
  EXPECT_EQ(added->DisplayText(), "Dentist");
  EXPECT_EQ(schedule->ScheduleItems(), replacement);
  EXPECT_EQ(replacement->Count(), 0);

  // The control listens to the new collection and no longer to the old one.
  Screen(EngineOf(*schedule)).ClearLog();
  replacement->Add("", DateSerial(1998, 1, 5), TimeSerial(10, 0, 0), 30, "Check-up");
  EXPECT_EQ(RepaintCount(EngineOf(*schedule)), 1u);
  EXPECT_TRUE(ErrorTexts().empty());
}

}  // namespace
}  // namespace vantrel::grid::testing
