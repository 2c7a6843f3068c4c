/*
 * Tests the planner's layout functions on a hand-built PlannerState rather than a live planner.
 * The cases cover the sizes of days, header and rows, week starts, mapping an x position to a
 * date, item box placement with clipping, marks for items the rows cannot hold, and the week bar's
 * range. Classic fills the state with the pinned font's metrics, so the results match the
 * fixture's pixel constants.
 */
#include "vantrel/planner/planner_geometry.h"

#include <gtest/gtest.h>

#include "planner/planner_fixture.h"

namespace vantrel::planner {
namespace {

using testing::kDayWidth;
using testing::kHeader;
using testing::kMarginWidth;
using testing::kRowHeight;
using testing::kWeekBar;
using testing::kY0;

// The state of a planner at 8.25 points: metrics of the pinned font.
PlannerState Classic(int controlHeight = 400, int vPosition = 0, int weekPosition = 0) {
  PlannerState p;
  grid::GridState& g = p.grid;
  g.controlHeight = controlHeight;
  g.surfaceHeight = controlHeight;
  // With line height 13 and column width 82 the functions give a 27-pixel day and a 34-pixel
  // header, as ClassicSizes checks.
  g.lineHeight = 13;
  g.columnWidth = 82;
  g.rowHeight = kRowHeight;
  g.timeMarginWidth = kMarginWidth;
  // The range is all of 1998, which begins on a Thursday, so week 0 starts on Sunday 28 Dec 1997.
  g.minDate = DateSerial(1998, 1, 1);
  g.maxDate = DateSerial(1998, 12, 31);
  g.vPosition = vPosition;
  p.weekBarHeight = kWeekBar;
  g.hScrollHeight = kWeekBar;
  p.weekPosition = weekPosition;
  return p;
}

TEST(PlannerGeometry, ClassicSizes) {
  const PlannerState p = Classic();
  EXPECT_EQ(GetDayWidth(p), kDayWidth);
  EXPECT_EQ(GetHeaderHeight(p), kHeader);
  EXPECT_EQ(RowsTop(p), kY0);
  // 48 half-hour rows per day, 364 days from the first to the last date, and week positions 0 to
  // 52.
  EXPECT_EQ(GetRowCount(p), 48);
  EXPECT_EQ(GetDaySpan(p), 364);
  EXPECT_EQ(WeekBarMax(p), 52);
  EXPECT_EQ(ColumnsLeft(p), kMarginWidth);
  // 400 - 13 - 34 = 353 pixels: 22 whole rows and a partial one.
  EXPECT_EQ(GetVisibleRowCount(p), 23);
  EXPECT_EQ(GetGridHeight(p), 400 - kY0);
  EXPECT_EQ(VisibleRowsHeight(p), 400 - kY0);
}

TEST(PlannerGeometry, WeekStartIsTheSundayOnOrBefore) {
  struct Case {
    Date day;
    Date sunday;
  } cases[] = {
      {DateSerial(1998, 1, 1), DateSerial(1997, 12, 28)},  // Thursday
      {DateSerial(1998, 1, 4), DateSerial(1998, 1, 4)},    // Sunday
      {DateSerial(1998, 1, 10), DateSerial(1998, 1, 4)},   // Saturday
  };
  for (const Case& c : cases) EXPECT_EQ(GetWeekStart(c.day), c.sunday) << c.day;
}

TEST(PlannerGeometry, WeekPositionsAndColumns) {
  struct Case {
    int weekPosition;
    double x;
    Date date;
  } cases[] = {
      {0, kMarginWidth, DateSerial(1997, 12, 28)},
      {0, kMarginWidth + kDayWidth - 1, DateSerial(1997, 12, 28)},
      {0, kMarginWidth + kDayWidth, DateSerial(1997, 12, 29)},
      {0, kMarginWidth + 6 * kDayWidth + 3, DateSerial(1998, 1, 3)},
      {1, kMarginWidth, DateSerial(1998, 1, 4)},
      {52, kMarginWidth, DateSerial(1998, 12, 27)},
  };
  // Each case gets its own state. x is measured from the margin, so 50 + 26 is still the first day
  // and 50 + 27 the next, and position 52 starts 52 weeks after 28 Dec 1997, on 27 Dec 1998.
  for (const Case& c : cases) {
    const PlannerState p = Classic(400, 0, c.weekPosition);
    EXPECT_EQ(GetDateFromX(p, c.x), c.date) << c.weekPosition << " " << c.x;
  }
}

TEST(PlannerGeometry, ItemBoxesAtTheClassicSize) {
  struct Case {
    const char* what;
    Date date;
    Date start;
    int length;
    int vPosition;
    bool drawn;
    ItemBox box;
  } cases[] = {
      {"Monday 9:00, an hour", DateSerial(1997, 12, 29), TimeSerial(9, 0, 0), 60, 0, true,
       {kMarginWidth + kDayWidth + 6, kY0 + 18 * kRowHeight, 15, 32}},
      {"Sunday midnight, 45 minutes", DateSerial(1997, 12, 28), 0, 45, 0, true, {kMarginWidth + 6, kY0, 15, 24}},
      {"next week", DateSerial(1998, 1, 4), TimeSerial(9, 0, 0), 60, 0, false, {}},
      {"above the rows", DateSerial(1997, 12, 29), TimeSerial(1, 0, 0), 30, 10, false, {}},
      {"clipped at the top", DateSerial(1997, 12, 29), TimeSerial(4, 0, 0), 120, 9, true,
       {kMarginWidth + kDayWidth + 6, kY0, 15, 48}},
      {"cut at the day's end", DateSerial(1997, 12, 30), TimeSerial(23, 0, 0), 180, 30, true,
       {kMarginWidth + 2 * kDayWidth + 6, kY0 + 16 * kRowHeight, 15, 32}},
  };
  for (const Case& c : cases) {
    // At height 1000 every row fits, so only the scroll position clips. Boxes sit six pixels into
    // the day, are fifteen wide, and are 16 pixels high per 30 minutes, so 45 minutes gives 24. At
    // position 9 the 4:00 row is hidden, leaving 4:30 to 6:00, 48 pixels. At position 30 the 23:00
    // row is 16 rows down, and the item is cut at midnight to one hour, 32 pixels.
    const ItemPlacement placed = PlaceItem(Classic(1000, c.vPosition), c.date, c.start, c.length);
    EXPECT_EQ(placed.drawn, c.drawn) << c.what;
    if (!c.drawn) continue;
    EXPECT_EQ(placed.box.left, c.box.left) << c.what;
    EXPECT_EQ(placed.box.top, c.box.top) << c.what;
    EXPECT_EQ(placed.box.width, c.box.width) << c.what;
    EXPECT_EQ(placed.box.height, c.box.height) << c.what;
  }
}

TEST(PlannerGeometry, LongItemSpanningTheVisibleRowsIsNotDrawnButMarked) {
  // At height 200 and position 10 the rows start at 5:00; the twenty-hour item from 1:00 reaches
  // past both ends of them, so it gets no box, only a mark from the top of the rows.
  const PlannerState p = Classic(200, 10);
  EXPECT_FALSE(PlaceItem(p, DateSerial(1997, 12, 29), TimeSerial(1, 0, 0), 20 * 60).drawn);
  const MarkSpan mark = PlaceMark(p, TimeSerial(1, 0, 0), 20 * 60);
  EXPECT_TRUE(mark.shown);
  EXPECT_EQ(mark.top, kY0);
  // An item wholly above the rows leaves no mark.
  EXPECT_FALSE(PlaceMark(p, TimeSerial(1, 0, 0), 60).shown);
}

// A range shorter than a week shows its whole week, whatever days it covers.
TEST(PlannerGeometry, ShortRangeShowsTheWholeWeek) {
  PlannerState p = Classic();
  p.grid.minDate = DateSerial(1998, 1, 8);   // Thursday
  p.grid.maxDate = DateSerial(1998, 1, 10);  // Saturday
  // Column 6 is Saturday, the last of the week.
  EXPECT_EQ(LastDayColumn(p), 6);
  EXPECT_TRUE(PlaceItem(p, DateSerial(1998, 1, 9), TimeSerial(1, 0, 0), 30).drawn);
}

// A range from a Saturday to the Sunday after reaches the second week.
TEST(PlannerGeometry, WeekBarReachesTheWeekOfMaxDate) {
  PlannerState p = Classic();
  p.grid.minDate = DateSerial(1998, 1, 10);  // Saturday
  p.grid.maxDate = DateSerial(1998, 1, 11);  // Sunday
  // 10 Jan 1998 is in the week of Sunday 4 Jan and 11 Jan begins the next, so the bar has
  // positions 0 and 1.
  EXPECT_EQ(WeekBarMax(p), 1);
}

}  // namespace
}  // namespace vantrel::planner
