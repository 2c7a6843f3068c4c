// An update batch turns a burst of changes into one repaint, and applying a
// settings record survives a host that replaces the control's collections
// while being told of the changes.

#include <gtest/gtest.h>

#include "grid/grid_fixture.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/update_batch.h"

namespace vantrel::grid::testing {
namespace {

class UpdateBatchTest : public GridFixture {};

TEST_F(UpdateBatchTest, NestedBatchesRepaintOnceWhenTheOutermostCloses) {
  auto schedule = MakeSchedule();
  GridEngine& engine = EngineOf(*schedule);
  Screen(engine).ClearLog();
  {
    const UpdateBatch outer(engine);
    {
      const UpdateBatch inner(engine);
      schedule->SetBackColor(kWhite);
      schedule->ScheduleItems()->Add("", DateSerial(1998, 1, 1), TimeSerial(9, 0, 0), 30, "a");
      EXPECT_TRUE(engine.Busy());
    }
    EXPECT_TRUE(engine.Busy());
    EXPECT_EQ(RepaintCount(engine), 0u);
  }
  EXPECT_FALSE(engine.Busy());
  EXPECT_EQ(RepaintCount(engine), 1u);
}

TEST_F(UpdateBatchTest, SilencesAddedItemsAndRestoresTheCollectionsOwnSetting) {
  auto schedule = MakeSchedule();
  GridEngine& engine = EngineOf(*schedule);
  int refreshes = 0;
  const Connection counting = schedule->ScheduleItems()->GoRefresh.Connect([&] { ++refreshes; });
  schedule->ScheduleItems()->Internal().SetNoRefresh(true);
  {
    const UpdateBatch batch(engine, UpdateBatch::AtEnd::LeaveRepaintToCaller);
    schedule->ScheduleItems()->Add("", DateSerial(1998, 1, 1), TimeSerial(9, 0, 0), 30, "a");
  }
  EXPECT_TRUE(schedule->ScheduleItems()->Internal().NoRefresh());
  schedule->ScheduleItems()->Internal().SetNoRefresh(false);
  {
    const UpdateBatch batch(engine, UpdateBatch::AtEnd::LeaveRepaintToCaller);
    schedule->ScheduleItems()->Add("", DateSerial(1998, 1, 1), TimeSerial(10, 0, 0), 30, "b");
  }
  EXPECT_FALSE(schedule->ScheduleItems()->Internal().NoRefresh());
  EXPECT_EQ(refreshes, 0);
}

// A host told of each property write replaces the item collection on the
// first one: the rest of the record is applied without touching the old,
// released collection, and the new one is left clean and audible.
TEST_F(UpdateBatchTest, ApplyingARecordSurvivesAHostReplacingTheItemsMidway) {
  auto schedule = MakeSchedule();
  GridEngine& engine = EngineOf(*schedule);
  std::weak_ptr<clsScheduleCol> original = schedule->ScheduleItems();
  std::shared_ptr<clsScheduleCol> replacement;
  const Connection host = Site(engine).PropertyChangedReported.Connect([&](const std::string&) {
    if (replacement) return;
    replacement = std::make_shared<clsScheduleCol>();
    replacement->Add("", DateSerial(1998, 1, 2), TimeSerial(8, 0, 0), 60, "new");
    schedule->SetScheduleItems(replacement);
  });
  engine.Settings()->SetDayLength(10);
  engine.Settings()->SetStartTime(TimeSerial(8, 0, 0));
  engine.ResetSeriesProps();

  EXPECT_TRUE(original.expired());
  EXPECT_EQ(schedule->ScheduleItems(), replacement);
  EXPECT_FALSE(replacement->Dirty());
  EXPECT_FALSE(replacement->Internal().NoRefresh());
  EXPECT_FALSE(engine.Busy());
  EXPECT_EQ(schedule->DayLength(), 10);
}

}  // namespace
}  // namespace vantrel::grid::testing
