/*
 * Checks what the week planner draws onto its recording surface. It covers the order and state of
 * the rectangle calls for item boxes, the day headers under the week bar, the time margin labels,
 * the category marks beside the rows, single stored pixels, and the dimmed look of a disabled
 * planner in a host in user mode. OpsDuring clears the surface log around one Refresh, so each
 * test sees only that redraw. Expected coordinates are built from the fixture's pixel constants,
 * with the first shown week starting on Sunday 28 Dec 1997.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "planner/planner_fixture.h"
#include "vantrel/model/globals.h"

namespace vantrel::planner::testing {
namespace {

class PlannerDrawing : public PlannerFixture {};

// Colour values as the surface stores them; they are compared directly with recorded fill and draw
// colours and with pixels.
constexpr Color kBlue = 0x00FF0000;
constexpr Color kWhite = 0x00FFFFFF;

TEST_F(PlannerDrawing, ItemBoxesAreFilledThenOutlined) {
  // ShowTime(8:00) makes 8:00 the top row, so with 16-pixel half-hour rows the 9:00 item starts
  // two rows down at kY0 + 32 and its hour ends at kY0 + 64.
  auto planner = Make(400);
  planner->ScheduleItems()->Add("A", DateSerial(1997, 12, 29), TimeSerial(9, 0, 0), 60, "text");
  planner->ScheduleItems()->Add("B", DateSerial(1998, 1, 5), TimeSerial(9, 0, 0), 60, "next week");
  planner->ShowTime(TimeSerial(8, 0, 0));
  const auto rects = OpsDuring(*planner, SurfaceOp::Rectangle, [&] { planner->Refresh(); });
  // The box lies in the Monday column, from 50 + 27 + 6 = 83 to 98, fifteen pixels wide.
  const Box4 box{kMarginWidth + kDayWidth + 6, kY0 + 2 * kRowHeight, kMarginWidth + kDayWidth + 6 + 15,
                 kY0 + 4 * kRowHeight};
  std::vector<RecordedOp> boxes;
  std::copy_if(rects.begin(), rects.end(), std::back_inserter(boxes),
               [&](const RecordedOp& op) { return CoordsOf(op) == box; });
  // Exactly two rectangles have these corners: the solid fill in the item colour first, then a
  // hollow outline drawn over it.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].state.fillMode, platform::FillMode::Solid);
  EXPECT_EQ(boxes[0].state.fillColor, kBlue);
  EXPECT_EQ(boxes[0].state.drawColor, kBlue);
  EXPECT_EQ(boxes[1].state.fillMode, platform::FillMode::Hollow);
  const auto item = planner->ScheduleItems()->Item(Variant(1));
  // The drawn position is stored back on the item, while B, in the next week, keeps the not-drawn
  // marker.
  EXPECT_EQ(item->DrawLeft(), box.a);
  EXPECT_EQ(item->DrawTop(), box.b);
  EXPECT_EQ(planner->ScheduleItems()->Item(Variant(2))->DrawLeft(), clsScheduleEl::kNotDrawn);
  // No text in the boxes: every text drawn is a header or margin label.
  for (const RecordedOp& text : OpsDuring(*planner, SurfaceOp::Text, [&] { planner->Refresh(); }))
    EXPECT_NE(text.text, "text");
}

TEST_F(PlannerDrawing, HeadersBelowTheWeekBar) {
  auto planner = Make(400);
  // One raised edge per day column, from the bottom of the week bar to the top of the rows.
  const auto edges = OpsDuring(*planner, SurfaceOp::RaisedEdge, [&] { planner->Refresh(); });
  ASSERT_EQ(edges.size(), 7u);
  EXPECT_EQ(CoordsOf(edges[0]), (Box4{kMarginWidth, kWeekBar, kMarginWidth + kDayWidth, kY0}));
  EXPECT_EQ(CoordsOf(edges[6]), (Box4{kMarginWidth + 6 * kDayWidth, kWeekBar, kMarginWidth + 7 * kDayWidth, kY0}));
  std::vector<std::string> texts;
  for (const RecordedOp& op : Screen(*planner).OpsOf(SurfaceOp::Text))
    if (op.b == kWeekBar + 2) texts.push_back(op.text);
  // Each header holds the weekday letter and the day number joined by CR LF, for the week from 28
  // Dec 1997 across the new year.
  EXPECT_EQ(texts, (std::vector<std::string>{"S\r\n28", "M\r\n29", "T\r\n30", "W\r\n31", "T\r\n1", "F\r\n2",
                                             "S\r\n3"}));
}

TEST_F(PlannerDrawing, TimeMarginRowsStartBelowTheHeader) {
  auto planner = Make(400);
  const auto texts = OpsDuring(*planner, SurfaceOp::Text, [&] { planner->Refresh(); });
  const auto twelve = std::find_if(texts.begin(), texts.end(), [](const RecordedOp& op) { return op.text == "12"; });
  ASSERT_NE(twelve, texts.end());
  // The first row's label sits two pixels below the header, in bold.
  EXPECT_EQ(twelve->b, kY0 + 2);
  EXPECT_TRUE(twelve->state.bold);
}

TEST_F(PlannerDrawing, CategoryMarksOfItemsOfAnyWeek) {
  auto planner = Make(400, true);
  planner->Categories()->Add("Red", 0x000000FF);
  // The item lies in June, outside the shown week, yet its mark still shows; at 1:00 for an hour
  // it covers rows 2 and 3, kY0 + 32 to kY0 + 64, in the five-pixel bar right of the margin.
  planner->ScheduleItems()->Add("A", DateSerial(1998, 6, 1), TimeSerial(1, 0, 0), 60, "", Variant("Red"));
  const auto rects = OpsDuring(*planner, SurfaceOp::Rectangle, [&] { planner->Refresh(); });
  const auto mark = std::find_if(rects.begin(), rects.end(),
                                 [](const RecordedOp& op) { return op.state.fillColor == 0x000000FFu; });
  ASSERT_NE(mark, rects.end());
  EXPECT_EQ(CoordsOf(*mark), (Box4{kMarginWidth, kY0 + 2 * kRowHeight, kMarginWidth + 5, kY0 + 4 * kRowHeight}));
  // The white stripe and the title cell below the week bar.
  const auto stripe = std::find_if(rects.begin(), rects.end(),
                                   [](const RecordedOp& op) { return op.state.fillColor == kWhite; });
  ASSERT_NE(stripe, rects.end());
  EXPECT_EQ(stripe->b, kY0);
}

// An item whose category (or choice) names a position past the end of its
// list stops the marks there, as the grids do: the marks of the items before
// it are drawn in item order, none of those after it, and the failure is
// reported. The items lie in another week, so only their marks show.
TEST_F(PlannerDrawing, AMarkPastTheEndOfItsListKeepsTheMarksOfTheItemsBeforeIt) {
  struct Mark {
    Date date, start;
    std::string name;
  };
  const Date nextWeek = DateSerial(1998, 1, 5);
  // The first and the last item mark the same rows in the same colour.
  const std::vector<Mark> marks = {{nextWeek, TimeSerial(8, 0, 0), "First"},
                                   {nextWeek, TimeSerial(9, 0, 0), "5"},
                                   {nextWeek, TimeSerial(10, 0, 0), "Second"},
                                   {nextWeek + 1, TimeSerial(8, 0, 0), "First"}};
  // Each pass builds two planners, one with all four items and one with only the first, and
  // compares their stored images.
  for (const bool choices : {false, true}) {
    SCOPED_TRACE(choices ? "a choice past its group" : "a category past the list");
    const auto make = [&](size_t count) {
      auto planner = std::make_unique<WeekPlanner>();
      planner->Categories()->Add("First", 0x000000FF);
      planner->Categories()->Add("Second", 0x0000FF00);
      auto group = planner->ScheduleItems()->Categories()->Add("Size");
      group->Add("First", 0x00808080);
      group->Add("Second", 0x00FF00FF);
      for (size_t i = 0; i < count; ++i) {
        const Mark& m = marks[i];
        // With choices, the item's category is left empty and its first choice in the group is
        // renamed instead.
        auto item = planner->ScheduleItems()->Add("", m.date, m.start, 60, "", Variant(choices ? "" : m.name));
        if (choices) item->Categories()->Item(Variant(1))->SetName(m.name);
      }
      planner->SetFont(TestFont());
      planner->InitProperties();
      planner->Resize(0, 500);
      planner->ShowTime(TimeSerial(6, 0, 0));
      // Clearing the message log just before Refresh limits ErrorTexts to the boxes raised by this
      // redraw.
      platform_.MessageBoxes().ClearLog();
      planner->Refresh();
      return planner;
    };
    const auto planner = make(marks.size());
    // A single error box for the whole redraw: drawing stops at the "5" item rather than failing
    // once for each later item.
    ASSERT_EQ(ErrorTexts().size(), 1u);
    EXPECT_EQ(ErrorTexts()[0], ErrorBoxText(9, "Subscript out of range", "DrawCategoryBars"));
    const auto firstOnly = make(1);
    EXPECT_TRUE(ErrorTexts().empty());
    // Identical images show that the "Second" item at 10:00 painted nothing.
    EXPECT_TRUE(Screen(*planner).Raster().StoredImage() == Screen(*firstOnly).Raster().StoredImage());
  }
}

TEST_F(PlannerDrawing, LiteralColoursInPixels) {
  auto planner = Make(300);
  planner->ScheduleItems()->Add("A", DateSerial(1997, 12, 30), TimeSerial(2, 0, 0), 60, "");
  planner->Refresh();
  const auto& raster = Screen(*planner).Raster();
  // Left edge of the Tuesday column; the 2:00 item covers rows 4 and 5, so kY0 + 64 + 10 lies
  // inside it, and the box spans column + 6 to column + 21.
  const int column = kMarginWidth + 2 * kDayWidth;
  // Inside the box, in the grid area beside it, and on the day separator.
  EXPECT_EQ(raster.StoredPixel(column + 12, kY0 + 4 * kRowHeight + 10), kBlue);
  // column + 3 lies left of the box, in the grid area.
  EXPECT_EQ(raster.StoredPixel(column + 3, kY0 + 4 * kRowHeight + 10), 0x0080FFFFu);
  EXPECT_EQ(raster.StoredPixel(column, kY0 + 10), kWhite);
}

TEST_F(PlannerDrawing, DisabledInAHostIsDimmed) {
  auto planner = Make(400);
  // The host is put in user mode before the planner is disabled; the box keeps its fill colour,
  // its outline takes the grey text colour, and the time bar is disabled too.
  Site(*planner).SetUserMode(true);
  planner->ScheduleItems()->Add("A", DateSerial(1997, 12, 29), TimeSerial(1, 0, 0), 60, "");
  planner->SetEnabled(false);
  const auto rects = OpsDuring(*planner, SurfaceOp::Rectangle, [&] { planner->Refresh(); });
  const auto box = std::find_if(rects.begin(), rects.end(), [](const RecordedOp& op) { return op.state.fillColor == kBlue; });
  ASSERT_NE(box, rects.end());
  EXPECT_EQ(box->state.drawColor, syscolor::kGrayText);
  EXPECT_FALSE(VBar(*planner).Enabled());
}

}  // namespace
}  // namespace vantrel::planner::testing
