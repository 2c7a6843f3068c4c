// The pointer moving over the grid: the item under it is selected and drawn
// highlighted (redrawing only the old and the new item), the hover tool tip
// names it, and over the category bars the tip names the category. Items are
// hit on the box the user sees.

#include <gtest/gtest.h>

#include "grid/pointer_fixture.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::grid::testing {
namespace {

class PointerHoverTest : public PointerFixture {
 protected:
  static std::string HoverText(GridEngine& engine) { return engine.picScreenWindow().ToolTipText(); }
  static Box4 BoxAt(int column, int row, int height = kRowHeight) {
    const int left = kPlainColumnsLeft + column * kColumnWidth + 2;
    const int top = kDayHeader + row * kRowHeight;
    return {left, top, left + kColumnWidth - 4, top + height};
  }
};

TEST_F(PointerHoverTest, MovingFromOneItemOntoTheNextRedrawsOnlyThoseTwo) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  auto first = Add(*schedule, 1, 9, 0, 30, "First");
  auto second = Add(*schedule, 1, 9, 30, 30, "Second");
  Add(*schedule, 1, 10, 0, 30, "Third");

  auto boxes = FilledBoxesDuring(engine, [&] { engine.PointerMove(0, 0, InColumn(0), InRow(2)); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(CoordsOf(boxes[0]), BoxAt(0, 2));
  EXPECT_EQ(boxes[0].state.fillColor, schedule->HiliteBackColor());
  EXPECT_EQ(schedule->SelectedItem(), first);
  EXPECT_EQ(HoverText(engine), "First");

  // Straight onto the adjacent item: the first plain again, the second highlighted, no repaint.
  Screen(engine).ClearLog();
  engine.PointerMove(0, 0, InColumn(0), RowY(3));
  boxes.clear();
  for (const RecordedOp& op : Screen(engine).OpsOf(SurfaceOp::Rectangle))
    if (op.state.fillMode == platform::FillMode::Solid) boxes.push_back(op);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(CoordsOf(boxes[0]), BoxAt(0, 2));
  EXPECT_EQ(boxes[0].state.fillColor, schedule->ApptBackColor());
  EXPECT_EQ(CoordsOf(boxes[1]), BoxAt(0, 3));
  EXPECT_EQ(boxes[1].state.fillColor, schedule->HiliteBackColor());
  EXPECT_EQ(RepaintCount(engine), 0u);
  EXPECT_EQ(Screen(engine).OpsOf(SurfaceOp::Present).size(), 1u);
  EXPECT_EQ(schedule->SelectedItem(), second);
  EXPECT_EQ(engine.HilitedIndex(), 2);
  EXPECT_EQ(HoverText(engine), "Second");

  // Further moves over the same item draw nothing.
  EXPECT_TRUE(FilledBoxesDuring(engine, [&] { engine.PointerMove(0, 0, InColumn(0) + 30, InRow(3)); }).empty());
}

TEST_F(PointerHoverTest, MovingOntoEmptyGridUnhighlightsAndClearsTheSelection) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 1, 9, 0, 30, "First");
  engine.PointerMove(0, 0, InColumn(0), InRow(2));

  const auto boxes = FilledBoxesDuring(engine, [&] { engine.PointerMove(0, 0, InColumn(2), InRow(10)); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(CoordsOf(boxes[0]), BoxAt(0, 2));
  EXPECT_EQ(boxes[0].state.fillColor, schedule->ApptBackColor());
  EXPECT_EQ(Screen(engine).OpsOf(SurfaceOp::Present).size(), 1u);
  EXPECT_EQ(schedule->SelectedItem(), nullptr);
  EXPECT_EQ(engine.HilitedIndex(), 0);
  EXPECT_EQ(HoverText(engine), "");
  EXPECT_TRUE(FilledBoxesDuring(engine, [&] { engine.PointerMove(0, 0, InColumn(3), InRow(10)); }).empty());
}

TEST_F(PointerHoverTest, WithoutAutoSelectHoverSelectsButKeepsTheNormalColours) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  schedule->SetAutoSelect(false);
  auto item = Add(*schedule, 1, 9, 0, 30, "First");
  const auto boxes = FilledBoxesDuring(engine, [&] { engine.PointerMove(0, 0, InColumn(0), InRow(2)); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].state.fillColor, schedule->ApptBackColor());
  EXPECT_EQ(schedule->SelectedItem(), item);
  EXPECT_EQ(HoverText(engine), "First");
}

struct HoverCase {
  const char* what;
  float x, y;
  int item;  // 0: nothing
};

// A short item is hit over all of its drawn box, however it relates to the
// rows; and the box ends where it is drawn, not in the next column.
TEST_F(PointerHoverTest, ItemsAreHitWhereTheyAreDrawn) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 1, 9, 0, 15);   // 1: a quarter hour in half-hour rows: 8 pixels high
  Add(*schedule, 2, 9, 0, 45);   // 2: drawn 24 pixels high, one row and a half
  Add(*schedule, 3, 9, 0, 30);   // 3: beside item 2, in the next column
  Add(*schedule, 2, 12, 0, 60);  // 4
  Add(*schedule, 2, 12, 30, 60);  // 5: overlaps the lower half of 4
  schedule->Refresh();
  const float top = RowY(2);
  const float secondColumnRight = ColumnX(1) + kColumnWidth - 2;  // one past item 2's last pixel column
  const HoverCase cases[] = {
      {"the quarter-hour item's top", InColumn(0), top, 1},
      {"its last drawn row", InColumn(0), top + 7, 1},
      {"below it", InColumn(0), top + 8, 0},
      {"the 45-minute item's lower half row", InColumn(1), top + 23, 2},
      {"below it", InColumn(1), top + 24, 0},
      {"item 2's last pixel column", secondColumnRight - 1, top + 2, 2},
      {"the gap between the columns", secondColumnRight, top + 2, 0},
      {"item 3's first pixel column", ColumnX(2) + 2, top + 2, 3},
      {"the overlap of 4 and 5", InColumn(1), RowY(9) + 2, 4},
      {"5 below 4", InColumn(1), RowY(10) + 2, 5},
  };
  for (const HoverCase& c : cases) {
    engine.PointerMove(0, 0, c.x, c.y);
    const auto expected = c.item ? schedule->ScheduleItems()->Item(Variant(c.item)) : nullptr;
    EXPECT_EQ(schedule->SelectedItem(), expected) << c.what;
    EXPECT_EQ(engine.ItemAt(c.x, c.y), c.item) << c.what;
  }
}

TEST_F(PointerHoverTest, AScrolledViewIsHitWhereItShowsItsItems) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 4, 10, 0, 30, "Fourth day");
  auto cut = Add(*schedule, 4, 8, 30, 60, "Cut at the top");
  Add(*schedule, 1, 13, 0, 30, "Scrolled away");
  // The 16 hours from 08:00 fit 600 pixels: a lower control scrolls them.
  schedule->Resize(800, 300);
  engine.HScroll().SetValue(3);  // 4 May first
  engine.VScroll().SetValue(2);  // 09:00 first
  // The cut item is drawn from the header line, one row high.
  EXPECT_EQ(cut->DrawTop(), kDayHeader);
  EXPECT_EQ(cut->DrawHeight(), kRowHeight);
  const HoverCase cases[] = {
      {"the first item, two rows down", InColumn(0), InRow(2), 1},
      {"the cut item's last drawn row", InColumn(0), RowY(1) - 1, 2},
      {"below the cut item's drawn box", InColumn(0), RowY(1), 0},
      {"where the scrolled-away item's time shows", InColumn(0), InRow(8), 0},
      {"a point far out, where undrawn items are kept", -9999990.f, -9999990.f, 0},
  };
  for (const HoverCase& c : cases) EXPECT_EQ(engine.ItemAt(c.x, c.y), c.item) << c.what;
}

TEST_F(PointerHoverTest, OverTheCategoryBarsTheTipNamesTheCategoryAndKeepsTheSelection) {
  auto schedule = Make<Schedule>(0);
  GridEngine& engine = EngineOf(*schedule);
  for (const char* name : {"Red", "Green", "Blue"}) schedule->Categories()->Add(name, 0);
  auto group = schedule->ScheduleItems()->Categories()->Add("Status");
  group->Add("Open", 0);
  group->Add("Done", 0);
  schedule->SetMinMaxDate(DateSerial(2000, 5, 1), DateSerial(2000, 5, 31));
  schedule->Resize(800, 600);
  auto item = schedule->ScheduleItems()->Add("", DateSerial(2000, 5, 1), TimeSerial(0, 0, 0), 30, "Item");
  const int m = kMarginWidth;
  const int c = engine.GetCategoryBarWidth();
  ASSERT_GT(c, 15) << "the title is wider than the three strips";
  const auto columnsLeft = static_cast<float>(ColumnsLeft(engine.State()));
  engine.PointerMove(0, 0, columnsLeft + 10, kDayHeader + 4.f);
  ASSERT_EQ(schedule->SelectedItem(), item);

  struct TipCase {
    int x, y;
    std::string text;
  };
  const TipCase cases[] = {
      {m, 40, "Red"},          {m + 5, 40, "Red"},   {m + 6, 40, "Green"}, {m + 15, 40, "Blue"},
      {m + 10, 10, "Categories"},
      {m + c + 1, 40, "Open"}, {m + c + 6, 40, "Done"}, {m + c + 3, 10, "Status"},
  };
  for (const TipCase& t : cases) {
    engine.PointerMove(0, 0, static_cast<float>(t.x), static_cast<float>(t.y));
    EXPECT_EQ(engine.picScreenWindow().ToolTipText(), t.text) << "at " << t.x << ", " << t.y;
    EXPECT_EQ(schedule->SelectedItem(), item);
    EXPECT_EQ(engine.HilitedIndex(), 1);
  }
}

TEST_F(PointerHoverTest, AMoveWithoutAButtonAfterAPressThatWasNeverReleasedRepaints) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 1, 9, 0, 30, "First");
  PointerEventLog log(engine);
  engine.PointerDown(kLeft, 0, InColumn(3), InRow(3));
  Screen(engine).ClearLog();
  engine.PointerMove(kLeft, 0, InColumn(0), InRow(2));  // held: nothing happens
  EXPECT_TRUE(Screen(engine).Ops().empty());
  engine.PointerMove(0, 0, InColumn(0), InRow(2));  // the release went elsewhere
  EXPECT_FALSE(engine.MouseIsDown());
  EXPECT_EQ(RepaintCount(engine), 1u);
  EXPECT_EQ(schedule->SelectedItem(), schedule->ScheduleItems()->Item(Variant(1)));
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{PointerEventLog::Line("MouseDown", 1, 0, InColumn(3), InRow(3)),
                                                   PointerEventLog::Line("MouseMove", 0, 0, InColumn(0), InRow(2))}));
}

}  // namespace
}  // namespace vantrel::grid::testing
