/*
 * Checks the layout arithmetic of a grid on a GridState filled in by hand, with no control or
 * surface behind it. DefaultState gives the 800x600 layout every test starts from, and each test
 * changes only the fields its cases need before calling the free functions for metrics, headers,
 * visible counts, position conversions and the scroll plan. The expected numbers trace from those
 * defaults: a 34-pixel day header, columns that start at 50 + 44 = 94 and are 82 wide, and rows 16
 * high. Many cases pin the rounding: halves go to even, and negative offsets truncate toward zero.
 */
#include "vantrel/grid/grid_geometry.h"

#include <gtest/gtest.h>

#include "vantrel/grid/scroll_plan.h"
#include "vantrel/core/serial_date.h"

namespace vantrel::grid {
namespace {

// An 800x600 control with 17-pixel bars, an 8.25-point font with 13-pixel
// lines, a 44-pixel category bar and the default 24 hours in 30-minute rows.
GridState DefaultState(GridKind kind) {
  // Surface sizes are set directly and not derived. A test that changes controlHeight keeps the
  // 583-pixel surface, and RowsFollowTheVerticalPosition relies on this until it cuts the surface
  // to 100.
  GridState g;
  g.kind = kind;
  g.controlWidth = 800;
  g.controlHeight = 600;
  g.vScrollWidth = 17;
  g.hScrollHeight = 17;
  g.surfaceWidth = 783;
  g.surfaceHeight = 583;
  g.lineHeight = 13;
  const FontMetrics metrics = MetricsForPointSize(8.25);
  g.columnWidth = metrics.columnWidth;
  g.rowHeight = metrics.rowHeight;
  g.timeMarginWidth = metrics.timeMarginWidth;
  g.categoryBarWidth = 44;
  g.minDate = DateSerial(1998, 1, 1);
  g.maxDate = DateSerial(1998, 12, 31);
  g.roomCount = 5;
  return g;
}

// Every case matches ten, two and six times the points, each rounded with halves to even. For
// example, 7.8 gives 78, 15.6 -> 16 and 46.8 -> 47.
TEST(FontMetricsTest, SizesFollowThePointSizeWithHalvesToEven) {
  struct Case {
    double points;
    FontMetrics expected;
  };
  const Case cases[] = {
      {8.25, {82, 16, 50}},   // 82.5 -> 82, 16.5 -> 16, 49.5 -> 50
      {9.75, {98, 20, 58}},   // 97.5 -> 98, 19.5 -> 20, 58.5 -> 58
      {12, {120, 24, 72}},
      {7.8, {78, 16, 47}},
  };
  for (const Case& c : cases) {
    const FontMetrics m = MetricsForPointSize(c.points);
    EXPECT_EQ(m.columnWidth, c.expected.columnWidth) << c.points;
    EXPECT_EQ(m.rowHeight, c.expected.rowHeight) << c.points;
    EXPECT_EQ(m.timeMarginWidth, c.expected.timeMarginWidth) << c.points;
  }
}

TEST(GridGeometryTest, HeaderHoldsTwoLinesForDaysAndOneForRooms) {
  struct Case {
    GridKind kind;
    double lineHeight;
    int32_t expected;
  };
  // A day header is two lines plus 8 and a room header one line plus 4, with halves to even. So 2
  // x 14.25 + 8 = 36.5 -> 36, 14.5 + 4 = 18.5 -> 18 and 13.5 + 4 = 17.5 -> 18.
  const Case cases[] = {
      {GridKind::Days, 13, 34},   {GridKind::Rooms, 13, 17},  {GridKind::Days, 14.25, 36},
      {GridKind::Rooms, 14.5, 18}, {GridKind::Rooms, 13.5, 18}, {GridKind::Days, 0, 8},
  };
  for (const Case& c : cases) {
    GridState g = DefaultState(c.kind);
    g.lineHeight = c.lineHeight;
    EXPECT_EQ(GetHeaderHeight(g), c.expected) << c.lineHeight;
  }
}

TEST(GridGeometryTest, VisibleRowsCountAPartlyVisibleRowAndStopAtTheDay) {
  struct Case {
    int32_t controlHeight;
    int32_t dayLength;
    int32_t increment;
    int32_t expected;
  };
  // These counts are the rows that fit in controlHeight less the bar and the header, plus one for
  // any remainder, capped at the rows of the day. In the 5-minute case the day has 288 rows, so
  // the pixels set the count to 35.
  const Case cases[] = {
      {600, 24, 30, 35},  // 600 - 17 - 34 = 549 = 34 rows + 5 pixels
      {595, 24, 30, 34},  // 544 = exactly 34 rows
      {600, 8, 30, 16},   // capped at the 16 rows of the day
      {600, 24, 60, 24},  // capped at 24 hourly rows
      {600, 24, 5, 35},
      {40, 24, 30, 1},    // -11 pixels: the truncating division leaves one partial row
  };
  for (const Case& c : cases) {
    GridState g = DefaultState(GridKind::Days);
    g.controlHeight = c.controlHeight;
    g.dayLength = c.dayLength;
    g.scheduleIncrement = c.increment;
    EXPECT_EQ(GetVisibleRowCount(g), c.expected) << c.controlHeight << " " << c.dayLength;
  }
}

TEST(GridGeometryTest, VisibleDayAndRoomCountsCountAPartlyVisibleColumnUpToTheCap) {
  struct Case {
    GridKind kind;
    int32_t controlWidth;
    Date maxDate;
    int32_t rooms;
    int64_t expected;
  };
  const Date jan1 = DateSerial(1998, 1, 1);
  // The width is controlWidth - 17 - 94. Day columns are capped by the span and room columns by
  // the room count, so 12 rooms show the same 9 columns as the full year.
  const Case cases[] = {
      {GridKind::Days, 800, DateSerial(1998, 12, 31), 0, 9},  // 689 = 8 columns + 33
      {GridKind::Days, 767, DateSerial(1998, 12, 31), 0, 8},  // 656 = exactly 8 columns
      {GridKind::Days, 800, DateSerial(1998, 1, 4), 0, 3},    // capped at the span, 3
      {GridKind::Days, 800, jan1, 0, 0},                       // a one-day schedule has span 0
      {GridKind::Rooms, 800, jan1, 5, 5},
      {GridKind::Rooms, 800, jan1, 12, 9},
      {GridKind::Rooms, 800, jan1, 0, 0},
  };
  for (const Case& c : cases) {
    GridState g = DefaultState(c.kind);
    g.controlWidth = c.controlWidth;
    g.maxDate = c.maxDate;
    g.roomCount = c.rooms;
    EXPECT_EQ(GetVisibleColumnCount(g), c.expected) << c.controlWidth << " " << c.rooms;
  }
}

TEST(GridGeometryTest, DaySpanIsOneLessThanTheDaysShown) {
  GridState g = DefaultState(GridKind::Days);
  g.minDate = DateSerial(2000, 1, 1);
  g.maxDate = DateSerial(2000, 1, 31);
  EXPECT_EQ(GetDaySpan(g), 30);
  // Calendar days count, not 24-hour periods.
  g.minDate = DateSerial(2000, 1, 1) + 0.9;
  g.maxDate = DateSerial(2000, 1, 2) + 0.1;
  // These two moments are only 0.2 days apart, yet their date parts differ by one.
  EXPECT_EQ(GetDaySpan(g), 1);
}

TEST(GridGeometryTest, ColumnsStartAfterTheMarginAndAllBars) {
  GridState g = DefaultState(GridKind::Days);
  g.otherBarsWidth = 75;
  // 50 margin + 44 category bar + 75 other bars gives 169. The grid is the 783 surface less that,
  // and the 583 surface less the 34 header.
  EXPECT_EQ(ColumnsLeft(g), 50 + 44 + 75);
  EXPECT_EQ(GetGridWidth(g), 783 - 169);
  EXPECT_EQ(GetGridHeight(g), 583 - 34);
}

TEST(GridGeometryTest, CategoryBarIsFivePixelsPerCategoryButAtLeastItsTitle) {
  // The result is the larger of 5 pixels per category and the title width plus 4. So 3 categories
  // give 15 < 44, and 10 give 50.
  EXPECT_EQ(CategoryBarWidth(true, 3, 40), 44);
  EXPECT_EQ(CategoryBarWidth(true, 10, 40), 50);
  EXPECT_EQ(CategoryBarWidth(true, 0, 40), 44);
  EXPECT_EQ(CategoryBarWidth(true, 0, 40.5), 44);  // 44.5 -> 44
  EXPECT_EQ(CategoryBarWidth(false, 10, 40), 0);
  // Both cases come to five pixels per category: 3 x 5 = 15 and 12 x 5 = 60.
  EXPECT_EQ(OtherBarWidth(3, 8), 15);
  EXPECT_EQ(OtherBarWidth(12, 8), 60);
}

TEST(GridGeometryTest, RowsFollowTheVerticalPosition) {
  GridState g = DefaultState(GridKind::Days);
  g.startTime = TimeSerial(8, 0, 0);
  g.dayLength = 10;
  g.controlHeight = 200;  // 149 pixels: 10 visible rows
  g.vPosition = 3;
  // Ten hours make 20 rows. Position 3 starts at 08:00 + 90 minutes and ends at row 3 + 10 = 13,
  // exclusive. That leaves 20 - 3 = 17 rows, and 10 x 16 = 160 pixels are visible.
  EXPECT_EQ(GetFirstVisibleTime(g), TimeSerial(9, 30, 0));
  EXPECT_EQ(FirstVisibleRow(g), 3);
  EXPECT_EQ(GetVisibleRowCount(g), 10);
  EXPECT_EQ(LastRowExclusive(g), 13);
  EXPECT_EQ(RowsToEndOfDay(g), 17);
  EXPECT_EQ(VisibleRowsHeight(g), 160);
  // At position 15 only 5 rows remain, so the end is capped at 20 and the height is 5 x 16 = 80.
  g.vPosition = 15;
  EXPECT_EQ(LastRowExclusive(g), 20);
  EXPECT_EQ(VisibleRowsHeight(g), 80);
  // A small surface cuts the rows' height to the grid height.
  g.vPosition = 0;
  g.surfaceHeight = 100;
  // 100 - 34 = 66, which is less than the 160 pixels the ten rows need.
  EXPECT_EQ(VisibleRowsHeight(g), 66);
}

TEST(GridGeometryTest, ItemRowTruncatesTowardZero) {
  GridState g = DefaultState(GridKind::Days);
  g.startTime = TimeSerial(8, 0, 0);
  // The minutes from the start are divided by 30 and truncated. So +10 gives 0, -10 gives 0, -40
  // gives -1.33 -> -1 and +119 gives 3.
  EXPECT_EQ(ItemRow(g, TimeSerial(8, 10, 0)), 0);
  EXPECT_EQ(ItemRow(g, TimeSerial(7, 50, 0)), 0);  // up to one increment before the start is row 0
  EXPECT_EQ(ItemRow(g, TimeSerial(7, 20, 0)), -1);
  EXPECT_EQ(ItemRow(g, TimeSerial(9, 59, 0)), 3);
  // Heights scale minutes by 16 / 30: 45 gives 24 and 15 gives 8.
  EXPECT_EQ(ItemPixelHeight(g, 45), 24);
  EXPECT_EQ(ItemPixelHeight(g, 15), 8);
  EXPECT_EQ(ItemPixelHeight(g, 1), 1);  // 0.533 -> 1
}

TEST(GridGeometryTest, TimeFromYTakesTheRowUnderThePoint) {
  GridState g = DefaultState(GridKind::Days);
  g.startTime = TimeSerial(8, 0, 0);
  g.vPosition = 2;  // first visible 09:00; header 34, rows 16
  struct Case {
    double y;
    Date expected;
  };
  // The row is (y - 34) / 16, with the offset rounded with halves to even and the quotient
  // truncated toward zero. 15.5 -> 16 gives row 1 but 14.5 -> 14 gives row 0. For y = 17, -17 / 16
  // gives -1, which is 08:30; for y = 0, -2.125 gives -2, which is 08:00.
  const Case cases[] = {
      {34, TimeSerial(9, 0, 0)},   {49, TimeSerial(9, 0, 0)},   {50, TimeSerial(9, 30, 0)},
      {48.5, TimeSerial(9, 0, 0)}, {49.5, TimeSerial(9, 30, 0)}, {50.5, TimeSerial(9, 30, 0)}, {33, TimeSerial(9, 0, 0)},
      {17, TimeSerial(8, 30, 0)},  {0, TimeSerial(8, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_NEAR(RowTimeFromY(g, c.y), c.expected, 1e-9) << c.y;
}

TEST(GridGeometryTest, DateAndRoomFromXTakeTheColumnUnderThePoint) {
  GridState days = DefaultState(GridKind::Days);
  days.hPosition = 3;
  GridState rooms = DefaultState(GridKind::Rooms);
  rooms.hPosition = 2;
  struct Case {
    double x;
    int64_t column;
  };
  // Columns start at 94 and are 82 wide.
  // The offset from the first column is rounded (halves to even) before the division.
  const Case cases[] = {{94, 0}, {175, 0}, {176, 1}, {93, 0}, {13, 0}, {12, -1}, {174.5, 0}, {175.5, 1}, {800, 8}};
  for (const Case& c : cases) {
    // 93 - 94 = -1 and 13 - 94 = -81 stay in column 0, and only -82 reaches -1. 800 gives 706 / 82
    // = 8.6 -> 8. Rooms count from one, so position 2 shows room 3 first.
    EXPECT_EQ(GetDateFromX(days, c.x), DateSerial(1998, 1, 4) + static_cast<double>(c.column)) << c.x;
    EXPECT_EQ(GetRoomFromX(rooms, c.x), 3 + c.column) << c.x;
  }
}

TEST(ScrollPlanTest, VerticalBarDisablesWhenTheDayFitsAndTheDayGridScrollsOneRowFurther) {
  struct Case {
    GridKind kind;
    int32_t dayLength;
    bool fits;
    int64_t maximum;
    int64_t largeChange;
  };
  // When the day does not fit, the maximum is rows - visible + 2 for days and + 1 for rooms; when
  // it fits, the maximum is 0. largeChange is one less than the visible rows: 35 - 1 and 16 - 1.
  const Case cases[] = {
      {GridKind::Days, 24, false, 48 - 35 + 2, 34},
      {GridKind::Rooms, 24, false, 48 - 35 + 1, 34},
      {GridKind::Days, 8, true, 0, 15},   // 34 + 16 x 16 = 290 < 583
      {GridKind::Rooms, 8, true, 0, 15},
  };
  for (const Case& c : cases) {
    GridState g = DefaultState(c.kind);
    if (c.kind == GridKind::Rooms) g.lineHeight = 30;  // the same header height for both kinds
    g.dayLength = c.dayLength;
    const ScrollPlan plan = PlanScrollBars(g);
    EXPECT_EQ(plan.vertical.fits, c.fits);
    EXPECT_EQ(plan.vertical.maximum, c.maximum);
    EXPECT_EQ(plan.vertical.smallChange, 1);
    EXPECT_EQ(plan.vertical.largeChange, c.largeChange);
  }
}

TEST(ScrollPlanTest, HorizontalLimitsForDaysAndRooms) {
  struct Case {
    GridKind kind;
    Date maxDate;
    int32_t rooms;
    bool fits;
    int64_t maximum;
    int64_t largeChange;
  };
  // largeChange is the visible columns less one, but at least 1, so the cases with 0 visible get
  // 1. Fitting compares the span's columns with 689: 8 x 82 = 656 fits and 9 x 82 = 738 does not.
  const Case cases[] = {
      {GridKind::Days, DateSerial(1998, 12, 31), 0, false, 364 - 9 + 2, 8},
      {GridKind::Days, DateSerial(1998, 1, 1), 0, true, 0, 1},  // one day: span 0
      // 8 columns of span fit into 783 - 94 although the ninth day is then cut off.
      {GridKind::Days, DateSerial(1998, 1, 9), 0, true, 0, 7},
      {GridKind::Days, DateSerial(1998, 1, 10), 0, false, 9 - 9 + 2, 8},
      {GridKind::Rooms, 0, 5, true, 0, 4},
      {GridKind::Rooms, 0, 12, false, 12 - 9 + 1, 8},
      {GridKind::Rooms, 0, 0, true, 0, 1},
  };
  for (const Case& c : cases) {
    GridState g = DefaultState(c.kind);
    g.maxDate = c.maxDate;
    g.roomCount = c.rooms;
    const ScrollPlan plan = PlanScrollBars(g);
    EXPECT_EQ(plan.horizontal.fits, c.fits) << c.rooms << " " << c.maxDate;
    EXPECT_EQ(plan.horizontal.maximum, c.maximum) << c.rooms << " " << c.maxDate;
    EXPECT_EQ(plan.horizontal.largeChange, c.largeChange) << c.rooms << " " << c.maxDate;
  }
}

}  // namespace
}  // namespace vantrel::grid
