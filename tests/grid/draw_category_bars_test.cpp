// The category bars: their widths, columns and title cells, the marks of
// items of every day, the other-category groups and the failures.

#include <gtest/gtest.h>

#include <algorithm>

#include "grid/grid_fixture.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::grid::testing {
namespace {

using platform::DT_CENTER;
using platform::FillMode;

// Three distinct category colors, so each mark's fill shows which category painted it.
constexpr Color kRed = 0x000000FF;
constexpr Color kGreen = 0x0000FF00;
constexpr Color kBlue = 0x00FF0000;
// A foreground unlike white and the button face, so the checks can tell that the outlines take the
// schedule's fore color.
constexpr Color kForeColor = 0x00404040;
constexpr int kMargin = kMarginWidth;

class DrawCategoryBarsTest : public GridFixture {
 protected:
  // Categories are added in list order, so positions 1 to 3 map to Red, Green and Blue. The count
  // must not exceed the list's three entries. Resizing last fixes the 800 by 600 surface that the
  // column bottoms of 584 rely on.
  std::unique_ptr<Schedule> WithCategories(int categories = 3) {
    auto schedule = Make<Schedule>(0);
    schedule->SetForeColor(kForeColor);
    const std::pair<const char*, Color> list[] = {{"Red", kRed}, {"Green", kGreen}, {"Blue", kBlue}};
    for (int k = 0; k < categories; ++k) schedule->Categories()->Add(list[k].first, list[k].second);
    schedule->Resize(800, 600);
    return schedule;
  }
  // Puts the item on the given day of January 1998, with its length in minutes. The default empty
  // Variant leaves the item without a category.
  static std::shared_ptr<clsScheduleEl> Add(Schedule& s, int day, int hour, int minute, int length,
                                            const Variant& category = {}) {
    return s.ScheduleItems()->Add("", DateSerial(1998, 1, day), TimeSerial(hour, minute, 0), length, "Item",
                                  category);
  }
  // The marks among the rectangles: 5 pixels wide and below the header.
  static std::vector<RecordedOp> Marks(const std::vector<RecordedOp>& rects, int header) {
    std::vector<RecordedOp> marks;
    std::copy_if(rects.begin(), rects.end(), std::back_inserter(marks),
                 [&](const RecordedOp& op) { return op.c - op.a == 5 && op.b >= header; });
    return marks;
  }
  // Measures with the engine's own screen, so expected widths follow whatever font that screen
  // measures with.
  int TitleWidth(GridEngine& engine, const std::string& title) { return engine.picScreen().TextWidth(title); }
};

TEST_F(DrawCategoryBarsTest, ColumnsAndTitleCellOfTheMainBar) {
  auto schedule = WithCategories();
  GridEngine& engine = EngineOf(*schedule);
  // The title's width plus 4, but never less than 15 for the three 5-pixel columns. For example, a
  // title measuring 50 gives 54.
  const int width = std::max(15, TitleWidth(engine, "Categories") + 4);
  ASSERT_EQ(engine.GetCategoryBarWidth(), width);
  EXPECT_EQ(engine.GetOtherBarsWidth(0), 0);  // no groups
  const auto rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawCategoryBars(); });
  // Three columns come first, then the title cell is drawn last.
  ASSERT_EQ(rects.size(), 4u);
  // The day runs past the surface: the columns reach its bottom, 583.
  for (int k = 1; k <= 3; ++k) {
    // Column k spans margin+5(k-1) to margin+5k+1. For k=2 that is +5 to +11, one pixel over the
    // next column so that neighbouring outlines share a line.
    EXPECT_EQ(CoordsOf(rects[k - 1]), (Box4{kMargin + 5 * k - 5, kDayHeader, kMargin + 5 * k + 1, 584}));
    EXPECT_EQ(rects[k - 1].state.fillColor, kWhite);
    EXPECT_EQ(rects[k - 1].state.drawColor, kForeColor);
  }
  // The cell reaches one pixel past the bar's width and the header on both far edges; the text box
  // below does not.
  EXPECT_EQ(CoordsOf(rects[3]), (Box4{kMargin, 0, kMargin + width + 1, kDayHeader + 1}));
  EXPECT_EQ(rects[3].state.fillColor, syscolor::kButtonFace);
  const auto texts = Screen(engine).OpsOf(SurfaceOp::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Categories");
  EXPECT_EQ(CoordsOf(texts[0]), (Box4{kMargin, 0, kMargin + width, kDayHeader}));
  EXPECT_EQ(texts[0].flags, DT_CENTER);
  // Drawing leaves the fill hollow for whatever paints next.
  EXPECT_EQ(engine.picScreen().FillMode(), FillMode::Hollow);
}

TEST_F(DrawCategoryBarsTest, EveryItemWithACategoryIsMarkedWhateverItsDay) {
  auto schedule = WithCategories();
  GridEngine& engine = EngineOf(*schedule);
  engine.VScroll().SetValue(2);  // first visible row 01:00
  Add(*schedule, 1, 2, 0, 60, Variant("green"));  // by name, any letter case
  Add(*schedule, 200, 2, 0, 60, Variant("Green"));  // far out of view: the same mark again
  Add(*schedule, 3, 3, 0, 30, Variant(3));          // by position
  Add(*schedule, 3, 4, 0, 30, Variant("Purple"));   // not in the list
  Add(*schedule, 3, 5, 0, 30);                       // no category
  Add(*schedule, 4, 0, 30, 60, Variant("Red"));     // starts above the view: cut at the header
  Add(*schedule, 4, 0, 0, 60, Variant("Red"));      // ends where the view starts: no mark
  const auto rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawCategoryBars(); });
  // The first four rectangles are the columns and title cell, so marks are searched only among
  // what follows.
  const auto marks = Marks(std::vector<RecordedOp>(rects.begin() + 4, rects.end()), kDayHeader);
  // The two green items share one mark in one place: it is painted once.
  ASSERT_EQ(marks.size(), 3u);
  const int row = kRowHeight;
  // Rows are half hours from 01:00, so 02:00 for 60 minutes spans rows 2 to 4.
  EXPECT_EQ(CoordsOf(marks[0]), (Box4{kMargin + 5, kDayHeader + 2 * row, kMargin + 10, kDayHeader + 4 * row}));
  EXPECT_EQ(marks[0].state.fillColor, kGreen);
  // 03:00 for 30 minutes is row 4 to row 5.
  EXPECT_EQ(CoordsOf(marks[1]), (Box4{kMargin + 10, kDayHeader + 4 * row, kMargin + 15, kDayHeader + 5 * row}));
  EXPECT_EQ(marks[1].state.fillColor, kBlue);
  // 00:30 to 01:30 is clipped to the view's top at 01:00, leaving one row.
  EXPECT_EQ(CoordsOf(marks[2]), (Box4{kMargin, kDayHeader, kMargin + 5, kDayHeader + row}));
  EXPECT_EQ(marks[2].state.fillColor, kRed);
  EXPECT_EQ(marks[2].state.drawColor, kForeColor);
}

TEST_F(DrawCategoryBarsTest, WithoutCategoriesTheBarIsItsTitleCell) {
  auto schedule = WithCategories(0);
  GridEngine& engine = EngineOf(*schedule);
  // With no categories the 15-pixel floor gives way to the title's width plus 4 alone.
  const int width = TitleWidth(engine, "Categories") + 4;
  EXPECT_EQ(engine.GetCategoryBarWidth(), width);
  const auto rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawCategoryBars(); });
  // Only the title cell is drawn.
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(CoordsOf(rects[0]), (Box4{kMargin, 0, kMargin + width + 1, kDayHeader + 1}));
}

TEST_F(DrawCategoryBarsTest, CategoryBarOffDrawsNoBarsAndColumnsStartAtTheMargin) {
  auto schedule = WithCategories();
  GridEngine& engine = EngineOf(*schedule);
  schedule->ScheduleItems()->Categories()->Add("Site");
  schedule->SetCategoryBar(false);
  // With the bar off, the day columns begin at the margin itself.
  EXPECT_EQ(ColumnsLeft(engine.State()), kMargin);
  // Setting the fill solid beforehand shows that both calls restore hollow even when they draw
  // nothing.
  engine.picScreen().SetFillMode(FillMode::Solid);
  Screen(engine).ClearLog();
  engine.DrawCategoryBars();
  EXPECT_EQ(engine.picScreen().FillMode(), FillMode::Hollow);
  engine.picScreen().SetFillMode(FillMode::Solid);
  engine.DrawOtherCategoryBars();
  EXPECT_EQ(engine.picScreen().FillMode(), FillMode::Hollow);
  EXPECT_TRUE(Screen(engine).Ops().empty());
  // Other categories alone add nothing either.
  schedule->SetUseOtherCategories(true);
  EXPECT_EQ(engine.GetOtherBarsWidth(0), 0);
}

TEST_F(DrawCategoryBarsTest, OtherCategoryGroupsFollowTheMainBar) {
  auto schedule = WithCategories();
  GridEngine& engine = EngineOf(*schedule);
  auto& groups = *schedule->ScheduleItems()->Categories();
  auto small = groups.Add("S");
  for (const char* name : {"s1", "s2", "s3"}) small->Add(name, kRed);
  auto large = groups.Add("L");
  for (int k = 1; k <= 12; ++k) large->Add("l" + std::to_string(k), kGreen + k);
  const int main = engine.GetCategoryBarWidth();
  // Each group's bar takes 5 pixels per choice here: 3 choices give 15 and 12 give 60. Index 0
  // asks for the total, 75.
  EXPECT_EQ(engine.GetOtherBarsWidth(1), 15);
  EXPECT_EQ(engine.GetOtherBarsWidth(2), 60);
  EXPECT_EQ(engine.GetOtherBarsWidth(0), 75);
  // Day columns begin after the main bar and every group's bar.
  EXPECT_EQ(ColumnsLeft(engine.State()), kMargin + main + 75);

  auto first = Add(*schedule, 1, 1, 0, 30);
  // Choice names match regardless of letter case: "S2" marks the second column of group S, in red.
  first->Categories()->Item(Variant(1))->SetName("S2");
  auto second = Add(*schedule, 2, 2, 0, 30);  // no choice in the first group
  second->Categories()->Item(Variant(2))->SetName("l12");
  const auto rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawOtherCategoryBars(); });
  const int left = kMargin + main;
  // Each group's columns come first, then its title cell: 3+1 for S and 12+1 for L. The two marks
  // follow.
  ASSERT_EQ(rects.size(), 3u + 1u + 12u + 1u + 2u);
  EXPECT_EQ(CoordsOf(rects[0]), (Box4{left, kDayHeader, left + 6, 584}));
  EXPECT_EQ(CoordsOf(rects[3]), (Box4{left, 0, left + 15 + 1, kDayHeader + 1}));
  EXPECT_EQ(CoordsOf(rects[4]), (Box4{left + 15, kDayHeader, left + 21, 584}));
  EXPECT_EQ(CoordsOf(rects[16]), (Box4{left + 15, 0, left + 75 + 1, kDayHeader + 1}));
  // The first item, at 01:00 for 30 minutes, takes the single row two rows below the header.
  EXPECT_EQ(CoordsOf(rects[17]), (Box4{left + 5, kDayHeader + 2 * kRowHeight, left + 10, kDayHeader + 3 * kRowHeight}));
  EXPECT_EQ(rects[17].state.fillColor, kRed);
  // "l12" is group L's twelfth column: 15 + 11×5 = 70, which is 15+55 from the left.
  EXPECT_EQ(CoordsOf(rects[18]),
            (Box4{left + 15 + 55, kDayHeader + 4 * kRowHeight, left + 15 + 60, kDayHeader + 5 * kRowHeight}));
  EXPECT_EQ(rects[18].state.fillColor, kGreen + 12);
  const auto texts = Screen(engine).OpsOf(SurfaceOp::Text);
  // One title text per group, since the main bar's title is not drawn by this call. The second is
  // L's title, spanning its 60 pixels.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(CoordsOf(texts[1]), (Box4{left + 15, 0, left + 75, kDayHeader}));
}

TEST_F(DrawCategoryBarsTest, RoomGridMainBarRunsOneRowLonger) {
  auto rooms = Make<RoomSchedule>(0);
  rooms->Categories()->Add("Red", kRed);
  rooms->ScheduleItems()->Categories()->Add("S")->Add("s1", kRed);
  rooms->SetDayLength(8);  // 16 rows end well above the surface's bottom
  rooms->Resize(800, 600);
  GridEngine& engine = EngineOf(*rooms);
  auto rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawCategoryBars(); });
  // In the room grid the main bar's columns run 17 rows, one more than the day's 16. The +1 is the
  // shared outline.
  EXPECT_EQ(rects[0].d, kRoomHeader + 17 * kRowHeight + 1);
  rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawOtherCategoryBars(); });
  EXPECT_EQ(rects[0].d, kRoomHeader + 16 * kRowHeight + 1);
}

TEST_F(DrawCategoryBarsTest, CategoryBeyondTheListIsReportedAndLeavesTheFillHollow) {
  auto schedule = WithCategories();
  GridEngine& engine = EngineOf(*schedule);
  // Redraw stays off while items are added, so the failure arises in the single repaint that
  // turning it back on triggers.
  schedule->SetAutoRedraw(false);
  Add(*schedule, 1, 1, 0, 30, Variant(1));
  // Position 5 lies past the three categories, so this item's mark fails with error 9.
  Add(*schedule, 1, 2, 0, 30, Variant(5));
  Add(*schedule, 1, 3, 0, 30, Variant(2));
  Screen(engine).ClearLog();
  schedule->SetAutoRedraw(true);
  // Only one error box: the repaint stops marking at the failing item rather than reporting each
  // bad item.
  ASSERT_EQ(ErrorTexts().size(), 1u);
  EXPECT_EQ(ErrorTexts()[0], ErrorBoxText(9, "Subscript out of range", "DrawCategoryBars"));
  // The first item's mark is there, the third's is missing; the items are drawn after.
  std::vector<RecordedOp> barMarks;
  // Marks left of the day columns belong to the bar; item boxes lie to the right.
  for (const RecordedOp& op : Marks(Screen(engine).OpsOf(SurfaceOp::Rectangle), kDayHeader))
    if (op.a < ColumnsLeft(engine.State())) barMarks.push_back(op);
  ASSERT_EQ(barMarks.size(), 1u);
  EXPECT_EQ(barMarks[0].state.fillColor, kRed);
  // The third item at 03:00 still gets its box six half-hour rows down, so item drawing goes on
  // after the bar fails.
  EXPECT_EQ(schedule->ScheduleItems()->Item(Variant(3))->DrawTop(), kDayHeader + 6 * kRowHeight);
}

TEST_F(DrawCategoryBarsTest, ChoicesBeyondTheGroupsAreReportedUnderTheSameName) {
  auto schedule = WithCategories();
  schedule->ScheduleItems()->Categories()->Add("Site")->Add("North", kRed);
  Add(*schedule, 1, 1, 0, 30)->Categories()->Item(Variant(1))->SetName("North");
  // A replaced group list leaves the items' choices as they were.
  schedule->ScheduleItems()->SetCategories(std::make_shared<clsSchCategorySuperCol>());
  // Refresh repaints with an empty group list while the item still holds a choice in group 1,
  // which fails as the out-of-range category does.
  schedule->Refresh();
  ASSERT_FALSE(ErrorTexts().empty());
  EXPECT_EQ(ErrorTexts().back(), ErrorBoxText(9, "Subscript out of range", "DrawCategoryBars"));
  // The fill is hollow even after the failure.
  EXPECT_EQ(EngineOf(*schedule).picScreen().FillMode(), FillMode::Hollow);
}

}  // namespace
}  // namespace vantrel::grid::testing
