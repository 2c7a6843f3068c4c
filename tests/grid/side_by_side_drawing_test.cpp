// A grid with OverlapLayout set to olSideBySide: overlapping items share their
// column, and the pixels, the hit test, the hover highlight and tip, the click
// and the drag all find each item in its own lane. The classic layout of the
// same items is the comparison.

#include <gtest/gtest.h>

#include <algorithm>

#include "grid/pointer_fixture.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/drop_target.h"

namespace vantrel::grid::testing {
namespace {

constexpr Color kRed = 0x000000FF;
constexpr Color kBlue = 0x00FF0000;
constexpr int kHoldMilliseconds = 200;

// Column 0 of the May grid: boxes from 52, 78 wide; two lanes split it at 39
// with a pixel left free after the first.
constexpr int kAreaLeft = kPlainColumnsLeft + 2;
constexpr int kFirstLaneRight = kAreaLeft + 38;
constexpr int kSecondLaneLeft = kAreaLeft + 39;
constexpr int kAreaRight = kAreaLeft + kColumnWidth - 4;

class SideBySideDrawingTest : public PointerFixture {
 protected:
  // Item 1 from 09:00 and item 2 from 09:30 on 1 May, an hour each: item 1
  // hides the upper half of item 2 in the classic layout.
  std::unique_ptr<Schedule> MakeOverlapping(int32_t layout) {
    auto schedule = MakeMay();
    schedule->Categories()->Add("Red", kRed);
    schedule->Categories()->Add("Blue", kBlue);
    Add(*schedule, 1, 9, 0, 60, "First")->SetCategory(Variant("Red"));
    Add(*schedule, 1, 9, 30, 60, "Second")->SetCategory(Variant("Blue"));
    schedule->SetOverlapLayout(layout);
    return schedule;
  }
  static Color PixelAt(GridEngine& engine, int x, int y) { return Screen(engine).Raster().StoredPixel(x, y); }
};

TEST_F(SideBySideDrawingTest, OverlappingItemsAreDrawnInLanesOfTheirColumn) {
  auto schedule = MakeOverlapping(olSideBySide);
  GridEngine& engine = EngineOf(*schedule);
  const auto boxes = FilledBoxesDuring(engine, [&] { engine.DrawAppts(0, false); });
  // Item 2 first, then its stripe; item 1, then its stripe.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(CoordsOf(boxes[0]), (Box4{kSecondLaneLeft, RowY(3), kAreaRight, RowY(5)}));
  EXPECT_EQ(CoordsOf(boxes[2]), (Box4{kAreaLeft, RowY(2), kFirstLaneRight, RowY(4)}));
  const auto& second = schedule->ScheduleItems()->Item(Variant(2));
  EXPECT_EQ(second->DrawLeft(), kSecondLaneLeft);
  EXPECT_EQ(second->DrawWidth(), kAreaRight - kSecondLaneLeft);
  // The text follows its box.
  const auto texts = Screen(engine).OpsOf(SurfaceOp::Text);
  bool secondTextInLane = false;
  for (const RecordedOp& text : texts)
    if (text.text == "Second") secondTextInLane = CoordsOf(text) == Box4{kSecondLaneLeft + 7, RowY(3), kAreaRight - 2, RowY(5)};
  EXPECT_TRUE(secondTextInLane);
  EXPECT_TRUE(ErrorTexts().empty());
}

TEST_F(SideBySideDrawingTest, BothStripesShowSideBySideWhileStackedTheFirstHidesTheSecond) {
  const int inSecondRow = static_cast<int>(RowY(3)) + 4;  // 09:30, where both items run
  {
    auto stacked = MakeOverlapping(olStacked);
    GridEngine& engine = EngineOf(*stacked);
    EXPECT_EQ(PixelAt(engine, kAreaLeft + 2, inSecondRow), kRed);
    EXPECT_NE(PixelAt(engine, kSecondLaneLeft + 2, inSecondRow), kBlue);
  }
  auto sideBySide = MakeOverlapping(olSideBySide);
  GridEngine& engine = EngineOf(*sideBySide);
  EXPECT_EQ(PixelAt(engine, kAreaLeft + 2, inSecondRow), kRed);
  EXPECT_EQ(PixelAt(engine, kSecondLaneLeft + 2, inSecondRow), kBlue);
  // The pixel between the lanes is the grid's, as in a row without items, not a box's outline or fill.
  EXPECT_EQ(PixelAt(engine, kFirstLaneRight, inSecondRow), PixelAt(engine, kFirstLaneRight, inSecondRow + 7 * kRowHeight));
}

TEST_F(SideBySideDrawingTest, ThePointerHitsEachItemInItsLane) {
  struct Point {
    float x;
    float y;
    int32_t stacked;
    int32_t sideBySide;
  };
  const float upper = RowY(3) + 4;  // both items run here
  const float lower = RowY(4) + 4;  // only item 2
  const Point points[] = {
      {kAreaLeft + 10.f, upper, 1, 1},
      {kSecondLaneLeft + 10.f, upper, 1, 2},
      {static_cast<float>(kFirstLaneRight), upper, 1, 0},  // the free pixel between the lanes
      {kAreaLeft + 10.f, lower, 2, 0},
      {kSecondLaneLeft + 10.f, lower, 2, 2},
  };
  for (const int32_t layout : {int32_t{olStacked}, int32_t{olSideBySide}}) {
    auto schedule = MakeOverlapping(layout);
    GridEngine& engine = EngineOf(*schedule);
    for (const Point& p : points)
      EXPECT_EQ(engine.ItemAt(p.x, p.y), layout == olStacked ? p.stacked : p.sideBySide)
          << "layout " << layout << " at " << p.x << ", " << p.y;
  }
}

TEST_F(SideBySideDrawingTest, TheHoverHighlightAndTipFollowTheLanes) {
  auto schedule = MakeOverlapping(olSideBySide);
  GridEngine& engine = EngineOf(*schedule);
  const float upper = RowY(3) + 4;
  auto boxes = FilledBoxesDuring(engine, [&] { engine.PointerMove(0, 0, kSecondLaneLeft + 10.f, upper); });
  ASSERT_EQ(boxes.size(), 2u);  // the box, then its stripe
  EXPECT_EQ(CoordsOf(boxes[0]), (Box4{kSecondLaneLeft, RowY(3), kAreaRight, RowY(5)}));
  EXPECT_EQ(boxes[0].state.fillColor, schedule->HiliteBackColor());
  EXPECT_EQ(schedule->SelectedItem(), schedule->ScheduleItems()->Item(Variant(2)));
  EXPECT_EQ(engine.picScreenWindow().ToolTipText(), "Second");

  // Across to the first lane: item 2 plain again in its lane, item 1 highlighted in its own.
  boxes = FilledBoxesDuring(engine, [&] { engine.PointerMove(0, 0, kAreaLeft + 10.f, upper); });
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(CoordsOf(boxes[0]), (Box4{kSecondLaneLeft, RowY(3), kAreaRight, RowY(5)}));
  EXPECT_EQ(boxes[0].state.fillColor, schedule->ApptBackColor());
  EXPECT_EQ(CoordsOf(boxes[2]), (Box4{kAreaLeft, RowY(2), kFirstLaneRight, RowY(4)}));
  EXPECT_EQ(boxes[2].state.fillColor, schedule->HiliteBackColor());
  EXPECT_EQ(engine.picScreenWindow().ToolTipText(), "First");
  EXPECT_EQ(RepaintCount(engine), 0u);
}

TEST_F(SideBySideDrawingTest, AClickAndADragTakeTheItemOfTheLane) {
  auto schedule = MakeOverlapping(olSideBySide);
  GridEngine& engine = EngineOf(*schedule);
  PointerEventLog log(engine);
  const float x = kSecondLaneLeft + 10.f;
  const float y = RowY(3) + 4;
  Click(engine, kLeft, x, y);
  EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), PointerEventLog::Line("ScheduleItemClick", 2)),
            log.Lines().end());

  int requests = 0;
  const Connection watch = engine.GridDragRequested.Connect([&] { ++requests; });
  engine.PointerDown(kLeft, 0, x, y);
  platform_.Clock().AdvanceMilliseconds(kHoldMilliseconds);
  ASSERT_EQ(requests, 1);
  platform_.MessageBoxes().QueueAnswer(MsgResult::Yes);
  const float dropY = RowY(10) + 4 + kDropPointAbove;
  engine.DragOver(&engine.picScreenWindow(), InColumn(2), dropY, 2);
  engine.DragDrop(&engine.picScreenWindow(), InColumn(2), dropY);
  const auto& second = schedule->ScheduleItems()->Item(Variant(2));
  EXPECT_EQ(second->ItemDate(), DateSerial(2000, 5, 3));
  EXPECT_EQ(MinutesBetween(second->StartTime(), TimeSerial(13, 0, 0)), 0);
  // Alone again, both items have their whole columns.
  EXPECT_EQ(second->DrawWidth(), kColumnWidth - 4);
  EXPECT_EQ(schedule->ScheduleItems()->Item(Variant(1))->DrawWidth(), kColumnWidth - 4);
}

// Drawn on its own, an item takes the place the last repaint gave it, unless
// the collection changed under it since (repaints held back): then its column
// is laid out again as it is now.
TEST_F(SideBySideDrawingTest, AnItemDrawnOnItsOwnTakesItsLaneAsTheCollectionNowStands) {
  auto schedule = MakeOverlapping(olSideBySide);
  GridEngine& engine = EngineOf(*schedule);
  auto& items = *schedule->ScheduleItems();
  const auto highlighted = [&](int32_t index) {
    const auto boxes = FilledBoxesDuring(engine, [&] { engine.DrawAppts(index, true); });
    engine.DrawAppts(index, false);
    return boxes.empty() ? Box4{} : CoordsOf(boxes[0]);
  };
  EXPECT_EQ(highlighted(2), (Box4{kSecondLaneLeft, RowY(3), kAreaRight, RowY(5)}));

  schedule->SetAutoRedraw(false);
  // Beside "First" and before "Second": three lanes of 26 pixels, the middle one for it.
  Add(*schedule, 1, 9, 0, 60, "Third");
  EXPECT_EQ(highlighted(3), (Box4{kAreaLeft + 26, RowY(2), kAreaLeft + 51, RowY(4)}));
  items.Remove(Variant(1));  // "Second" is item 1 now, in the lane right of "Third"
  EXPECT_EQ(highlighted(1), (Box4{kSecondLaneLeft, RowY(3), kAreaRight, RowY(5)}));
  items.Remove(Variant(2));  // alone: the whole column
  EXPECT_EQ(highlighted(1), (Box4{kAreaLeft, RowY(3), kAreaRight, RowY(5)}));
}

TEST_F(SideBySideDrawingTest, RoomItemsOfAnyDateShareTheirRoomSideBySide) {
  auto rooms = MakeThreeRooms();
  GridEngine& engine = EngineOf(*rooms);
  rooms->SetOverlapLayout(olSideBySide);
  auto& items = *rooms->ScheduleItems();
  items.Add("", DateSerial(2000, 5, 1), TimeSerial(9, 0, 0), 60, "Monday", Variant(), "South");
  items.Add("", DateSerial(2000, 5, 9), TimeSerial(9, 30, 0), 30, "Tuesday", Variant(), "South");
  items.Add("", DateSerial(2000, 5, 1), TimeSerial(9, 0, 0), 60, "Elsewhere", Variant(), "East");
  const int southLeft = kPlainColumnsLeft + kColumnWidth + 2;
  const int eastLeft = kPlainColumnsLeft + 2 * kColumnWidth + 2;
  EXPECT_EQ(items.Item(Variant(1))->DrawLeft(), southLeft);
  EXPECT_EQ(items.Item(Variant(1))->DrawWidth(), 38);
  EXPECT_EQ(items.Item(Variant(2))->DrawLeft(), southLeft + 39);
  EXPECT_EQ(items.Item(Variant(3))->DrawLeft(), eastLeft);
  EXPECT_EQ(items.Item(Variant(3))->DrawWidth(), kColumnWidth - 4);
  EXPECT_EQ(engine.ItemAt(southLeft + 50.f, kRoomHeader + 3 * kRowHeight + 4.f), 2);
}

}  // namespace
}  // namespace vantrel::grid::testing
