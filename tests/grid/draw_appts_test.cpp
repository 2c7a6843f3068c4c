// Items as drawn: their boxes, texts and category stripes, the order of
// overlapping items, the recorded positions, the highlight, and the failures.

#include <gtest/gtest.h>

#include <limits>

#include "grid/grid_fixture.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::grid::testing {
namespace {

using platform::DT_WORDBREAK;
using platform::FillMode;

constexpr Color kRed = 0x000000FF;
constexpr int kColumnsLeft = kMarginWidth;

class DrawApptsTest : public GridFixture {
 protected:
  // A day grid of May 2000 without category bar, one red category.
  std::unique_ptr<Schedule> MakeMay(int width = 800) {
    auto schedule = Make<Schedule>(0);
    schedule->SetCategoryBar(false);
    schedule->SetMinMaxDate(DateSerial(2000, 5, 1), DateSerial(2000, 5, 31));
    schedule->Categories()->Add("Red", kRed);
    schedule->Resize(width, 600);
    return schedule;
  }
  static std::shared_ptr<clsScheduleEl> Add(Schedule& s, int day, int hour, int minute, int length,
                                            const Variant& category = {}) {
    return s.ScheduleItems()->Add("", DateSerial(2000, 5, day), TimeSerial(hour, minute, 0), length, "Item",
                                  category);
  }
  static int TopOfRow(int row) { return kDayHeader + row * kRowHeight; }
};

TEST_F(DrawApptsTest, OverlappingItemsAreDrawnFromTheHighestIndexSoTheLowerLiesOnTop) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  engine.VScroll().SetValue(14);  // first visible row 07:00
  Add(*schedule, 1, 9, 0, 60);    // item 1
  Add(*schedule, 1, 9, 30, 60);   // item 2
  const auto rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawAppts(0, false); });
  const int left = kColumnsLeft + 2;
  const int right = left + kColumnWidth - 4;
  // Each item: the filled box, then its outline again (no category).
  ASSERT_EQ(rects.size(), 4u);
  EXPECT_EQ(CoordsOf(rects[0]), (Box4{left, TopOfRow(5), right, TopOfRow(7)}));  // item 2 first
  EXPECT_EQ(CoordsOf(rects[2]), (Box4{left, TopOfRow(4), right, TopOfRow(6)}));  // item 1 over it
  EXPECT_EQ(rects[0].state.fillMode, FillMode::Solid);
  EXPECT_EQ(rects[0].state.fillColor, schedule->ApptBackColor());
  EXPECT_EQ(rects[0].state.drawColor, schedule->ApptForeColor());
  EXPECT_EQ(rects[1].state.fillMode, FillMode::Hollow);
  const auto texts = Screen(engine).OpsOf(SurfaceOp::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(CoordsOf(texts[1]), (Box4{left + 7, TopOfRow(4), right - 2, TopOfRow(6)}));
  EXPECT_EQ(texts[1].flags, DT_WORDBREAK);
  const auto& first = schedule->ScheduleItems()->Item(Variant(1));
  EXPECT_EQ(first->DrawLeft(), left);
  EXPECT_EQ(first->DrawTop(), TopOfRow(4));
  EXPECT_EQ(engine.HilitedIndex(), 0);
}

TEST_F(DrawApptsTest, CategoryStripeIsOutlinedAndJoinedByTheBoxOutline) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 2, 1, 0, 45, Variant("red"));
  const auto rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawAppts(0, false); });
  const int left = kColumnsLeft + kColumnWidth + 2;
  ASSERT_EQ(rects.size(), 3u);
  // A 45-minute item in 30-minute rows of 16 pixels is 24 high.
  EXPECT_EQ(CoordsOf(rects[1]), (Box4{left, TopOfRow(2), left + 5, TopOfRow(2) + 24}));
  EXPECT_EQ(rects[1].state.fillColor, kRed);
  EXPECT_EQ(rects[1].state.fillMode, FillMode::Solid);
  EXPECT_EQ(CoordsOf(rects[2]), (Box4{left, TopOfRow(2), left + 78, TopOfRow(2) + 24}));
  EXPECT_EQ(rects[2].state.fillMode, FillMode::Hollow);
}

TEST_F(DrawApptsTest, HighlightColoursAndTheHighlightedIndex) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 1, 1, 0, 30);
  Add(*schedule, 1, 2, 0, 30);
  Add(*schedule, 1, 3, 0, 30, Variant(1));
  auto rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawAppts(3, true); });
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0].state.fillColor, schedule->HiliteBackColor());
  EXPECT_EQ(rects[0].state.drawColor, schedule->HiliteForeColor());
  EXPECT_EQ(rects[1].state.drawColor, schedule->ApptForeColor());  // the stripe keeps the item text colour
  EXPECT_EQ(rects[2].state.drawColor, schedule->ApptForeColor());  // and so does the final outline
  EXPECT_EQ(engine.HilitedIndex(), 3);
  // Already highlighted: nothing is drawn again.
  EXPECT_TRUE(OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawAppts(3, true); }).empty());
  // Drawn plain again: the highlight is gone.
  rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawAppts(3, false); });
  EXPECT_EQ(rects[0].state.fillColor, schedule->ApptBackColor());
  EXPECT_EQ(engine.HilitedIndex(), 0);

  // Without AutoSelect a highlight request draws plain colours but is remembered.
  schedule->SetAutoSelect(false);
  rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawAppts(2, true); });
  EXPECT_EQ(rects[0].state.fillColor, schedule->ApptBackColor());
  EXPECT_EQ(engine.HilitedIndex(), 2);
}

TEST_F(DrawApptsTest, SelectingAnItemMovesTheHighlightAndShowsIt) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  auto first = Add(*schedule, 1, 1, 0, 30);
  auto second = Add(*schedule, 1, 2, 0, 30);
  Screen(engine).ClearLog();
  schedule->SetSelectedItem(first);
  schedule->SetSelectedItem(second);
  const auto fills = Screen(engine).OpsOf(SurfaceOp::Rectangle);
  // first highlighted; then first plain, second highlighted.
  ASSERT_EQ(fills.size(), 6u);
  EXPECT_EQ(fills[0].state.fillColor, schedule->HiliteBackColor());
  EXPECT_EQ(fills[2].state.fillColor, schedule->ApptBackColor());
  EXPECT_EQ(fills[4].state.fillColor, schedule->HiliteBackColor());
  EXPECT_EQ(fills[4].b, TopOfRow(4));
  EXPECT_EQ(Screen(engine).OpsOf(SurfaceOp::Present).size(), 2u);
  EXPECT_EQ(engine.HilitedIndex(), 2);
}

TEST_F(DrawApptsTest, DisabledControlGreysPlainItemsButNotTheHighlight) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 1, 1, 0, 30, Variant("Red"));
  schedule->SetEnabled(false);
  auto rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawAppts(0, false); });
  EXPECT_EQ(rects[0].state.drawColor, syscolor::kGrayText);
  EXPECT_EQ(rects[1].state.drawColor, syscolor::kGrayText);
  rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawAppts(1, true); });
  EXPECT_EQ(rects[0].state.drawColor, schedule->HiliteForeColor());
  EXPECT_EQ(rects[1].state.drawColor, syscolor::kGrayText);  // the stripe's outline is the item text colour
}

TEST_F(DrawApptsTest, BoxIsCutAtTheRightEdgeOfTheSurface) {
  auto schedule = MakeMay(800);
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 9, 0, 0, 30);  // day index 8: x = 50 + 656 + 2 = 708, the surface ends at 783
  const auto rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawAppts(0, false); });
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(CoordsOf(rects[0]), (Box4{708, kDayHeader, 783, kDayHeader + kRowHeight}));
}

TEST_F(DrawApptsTest, ItemsOutOfViewAreNotDrawnAndCannotBeHit) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  auto early = Add(*schedule, 1, 1, 0, 30);
  auto later = Add(*schedule, 20, 1, 0, 30);     // day index 19, beyond the 9 visible days
  auto spanning = Add(*schedule, 1, 0, 0, 1440);  // starts above the view and ends below it
  schedule->Refresh();
  EXPECT_EQ(early->DrawTop(), TopOfRow(2));
  EXPECT_EQ(later->DrawLeft(), clsScheduleEl::kNotDrawn);
  EXPECT_EQ(later->DrawTop(), clsScheduleEl::kNotDrawn);
  engine.VScroll().SetValue(1);
  EXPECT_EQ(spanning->DrawTop(), clsScheduleEl::kNotDrawn);
  engine.HScroll().SetValue(10);  // the early item's day scrolls out; its old position is forgotten
  EXPECT_EQ(early->DrawLeft(), clsScheduleEl::kNotDrawn);
  EXPECT_EQ(later->DrawLeft(), kColumnsLeft + 9 * kColumnWidth + 2);
}

TEST_F(DrawApptsTest, RoomItemsGoToTheirRoomColumnWhateverTheirDate) {
  auto rooms = Make<RoomSchedule>(0);
  rooms->SetCategoryBar(false);
  for (const char* name : {"North", "South"}) rooms->Rooms()->Add(name);
  rooms->Resize(800, 600);
  auto& items = *rooms->ScheduleItems();
  auto south = items.Add("", DateSerial(2011, 1, 1), TimeSerial(0, 0, 0), 30, "South by name", {}, "south");
  auto second = items.Add("", 29221, TimeSerial(1, 0, 0), 30, "Second by number", {}, "2");
  auto nowhere = items.Add("", 29221, TimeSerial(2, 0, 0), 30, "Unknown room", {}, "Attic");
  auto none = items.Add("", 29221, TimeSerial(3, 0, 0), 30, "No room");
  auto third = items.Add("", 29221, TimeSerial(4, 0, 0), 30, "Third", {}, "3");
  EXPECT_EQ(south->DrawLeft(), kColumnsLeft + kColumnWidth + 2);
  EXPECT_EQ(south->DrawTop(), kRoomHeader);
  EXPECT_EQ(second->DrawLeft(), kColumnsLeft + kColumnWidth + 2);
  EXPECT_EQ(nowhere->DrawLeft(), clsScheduleEl::kNotDrawn);
  EXPECT_EQ(none->DrawLeft(), clsScheduleEl::kNotDrawn);
  EXPECT_EQ(third->DrawLeft(), clsScheduleEl::kNotDrawn);
}

TEST_F(DrawApptsTest, FailureStopsTheItemsAndIsReportedWhileTheRepaintGoesOn) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  schedule->SetScheduleIncrement(5);
  auto survivor = Add(*schedule, 1, 0, 0, 30);
  schedule->SetAutoRedraw(false);
  // Its pixel height does not fit in 32 bits: the drawing fails on it.
  auto huge = Add(*schedule, 1, 0, 0, std::numeric_limits<int32_t>::max());
  auto drawnBefore = Add(*schedule, 1, 0, 0, 30);
  Screen(engine).ClearLog();
  schedule->SetAutoRedraw(true);
  ASSERT_EQ(ErrorTexts().size(), 1u);
  EXPECT_EQ(ErrorTexts().back(), ErrorBoxText(6, "Overflow", "Schedule.DrawAppts"));
  EXPECT_EQ(drawnBefore->DrawTop(), kDayHeader);
  EXPECT_EQ(huge->DrawTop(), clsScheduleEl::kNotDrawn);
  EXPECT_EQ(survivor->DrawTop(), kDayHeader);  // kept from the repaint before
  // The time margin and the headers follow.
  EXPECT_FALSE(Screen(engine).OpsOf(SurfaceOp::RaisedEdge).empty());
}

}  // namespace
}  // namespace vantrel::grid::testing
