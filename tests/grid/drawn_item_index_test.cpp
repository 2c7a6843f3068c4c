// The index of the items the last repaint drew answers the pointer's hit test
// exactly as a walk over every item would, on random schedules and after the
// changes that can make it stale: removals and additions without a repaint,
// an item drawn on its own, a repaint that failed halfway, a replaced collection.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include "grid/pointer_fixture.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::grid::testing {
namespace {

constexpr unsigned kSeed = 20000501;
constexpr int kItems = 400;
constexpr int kPointsPerCheck = 2000;

class DrawnItemIndexTest : public PointerFixture {
 protected:
  // Items on random days of May at random quarter hours, 5 minutes to 4 hours
  // long; one repaint at the end when the control repaints at all.
  void Fill(Schedule& schedule, int count) {
    const bool redraw = schedule.AutoRedraw();
    schedule.SetAutoRedraw(false);
    std::uniform_int_distribution<int> day(1, 31), quarter(0, 95), length(1, 48);
    for (int i = 0; i < count; ++i) {
      const int q = quarter(random_);
      schedule.ScheduleItems()->Add("", DateSerial(2000, 5, day(random_)), TimeSerial(q / 4, q % 4 * 15, 0),
                                    length(random_) * 5, "Item " + std::to_string(i));
    }
    if (redraw) schedule.SetAutoRedraw(true);
  }
  // Random points over the surface and a little beyond, each answered as the walk answers it.
  void ExpectSameAsTheWalk(GridEngine& engine) {
    std::uniform_real_distribution<float> x(-20, 820), y(-20, 620);
    int hits = 0;
    for (int i = 0; i < kPointsPerCheck; ++i) {
      const PointerPoint p{x(random_), y(random_)};
      const int32_t expected = FirstItemUnder(*engine.ScheduleItems(), std::span(&p, 1));
      ASSERT_EQ(engine.ItemAt(p.x, p.y), expected) << "at " << p.x << ", " << p.y;
      if (expected > 0) ++hits;
    }
    EXPECT_GT(hits, kPointsPerCheck / 10) << "the schedule should fill the view";
  }

  std::mt19937 random_{kSeed};
};

TEST_F(DrawnItemIndexTest, AnswersAsTheWalkInScrolledViews) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Fill(*schedule, kItems);
  ASSERT_TRUE(engine.HitTestIndexed());
  ExpectSameAsTheWalk(engine);
  // The 16 hours from 08:00 fit 600 pixels: a lower control scrolls them.
  schedule->Resize(800, 300);
  engine.HScroll().SetValue(20);
  engine.VScroll().SetValue(7);
  ASSERT_TRUE(engine.HitTestIndexed());
  ExpectSameAsTheWalk(engine);
}

TEST_F(DrawnItemIndexTest, AnswersAsTheWalkAfterRemovalsAndAdditionsWithoutARepaint) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Fill(*schedule, kItems);
  schedule->SetAutoRedraw(false);
  // Removing items shifts the positions of those behind them.
  for (int position : {kItems / 2, 7, 3}) schedule->ScheduleItems()->Remove(Variant(position));
  ExpectSameAsTheWalk(engine);
  Fill(*schedule, 50);
  ExpectSameAsTheWalk(engine);
}

TEST_F(DrawnItemIndexTest, AnItemDrawnOnItsOwnOutsideTheIndexHandsOverToTheWalk) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Fill(*schedule, kItems);
  // Scrolled without a repaint: the items keep their old boxes until one is highlighted anew.
  schedule->SetAutoRedraw(false);
  engine.HScroll().SetValue(10);
  const auto newcomer = schedule->ScheduleItems()->Add("", DateSerial(2000, 5, 12), TimeSerial(9, 0, 0), 60, "");
  schedule->SetSelectedItem(newcomer);
  ASSERT_NE(newcomer->DrawWidth(), 0);
  EXPECT_FALSE(engine.HitTestIndexed());
  ExpectSameAsTheWalk(engine);
  schedule->SetAutoRedraw(true);
  EXPECT_TRUE(engine.HitTestIndexed());
  ExpectSameAsTheWalk(engine);
}

TEST_F(DrawnItemIndexTest, ARepaintThatFailedHalfwayHandsOverToTheWalk) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Fill(*schedule, kItems);
  schedule->SetScheduleIncrement(5);
  // Its pixel height overflows: the items below it in the order of drawing keep their old boxes.
  schedule->ScheduleItems()->Add("", DateSerial(2000, 5, 1), TimeSerial(8, 0, 0),
                                 std::numeric_limits<int32_t>::max(), "");
  ASSERT_FALSE(ErrorTexts().empty());
  EXPECT_FALSE(engine.HitTestIndexed());
  ExpectSameAsTheWalk(engine);
}

TEST_F(DrawnItemIndexTest, AReplacedCollectionIsWalkedUntilItIsDrawn) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Fill(*schedule, kItems);
  schedule->SetAutoRedraw(false);
  auto other = std::make_shared<clsScheduleCol>();
  schedule->SetScheduleItems(other);
  EXPECT_FALSE(engine.HitTestIndexed());
  EXPECT_EQ(engine.ItemAt(InColumn(0), InRow(2)), 0);
}

// One collection shown in two views: each hit-tests the boxes it drew itself,
// whichever repainted last, while the item still carries the last drawn box.
TEST_F(DrawnItemIndexTest, TwoViewsOfOneCollectionEachHitTheBoxesTheyDrew) {
  auto first = MakeMay();
  auto second = MakeMay();
  second->SetScheduleItems(first->ScheduleItems());
  const auto item = Add(*first, 2, 9, 0, 60, "Dentist");
  // The second view starts a day later: the item stands one column further left there.
  EngineOf(*second).HScroll().SetValue(1);
  second->Refresh();
  ASSERT_LT(item->DrawLeft(), static_cast<int32_t>(ColumnX(1)));

  GridEngine& firstEngine = EngineOf(*first);
  EXPECT_EQ(firstEngine.ItemAt(InColumn(1), InRow(2)), 1);
  EXPECT_EQ(firstEngine.ItemAt(InColumn(0), InRow(2)), 0);
  EXPECT_EQ(EngineOf(*second).ItemAt(InColumn(0), InRow(2)), 1);

  PointerEventLog log(firstEngine);
  Click(firstEngine, kLeft, InColumn(1), InRow(2));
  EXPECT_EQ(first->SelectedItem(), item);
  const auto lines = log.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), PointerEventLog::Line("ScheduleItemClick", 1)), lines.end());
}

}  // namespace
}  // namespace vantrel::grid::testing
