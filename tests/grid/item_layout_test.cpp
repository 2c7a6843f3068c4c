#include "vantrel/grid/item_layout.h"

#include <gtest/gtest.h>

namespace vantrel::grid {
namespace {

// A day grid from 08:00, 10 hours of 30-minute rows (16 pixels), header 34,
// columns from x = 94 (margin 50, category bar 44), 82 wide, 12 visible rows.
GridState DayState() {
  GridState g;
  g.kind = GridKind::Days;
  g.controlWidth = 800;
  g.controlHeight = 34 + 17 + 12 * 16;
  g.vScrollWidth = 17;
  g.hScrollHeight = 17;
  g.surfaceWidth = 783;
  g.surfaceHeight = g.controlHeight - 17;
  g.lineHeight = 13;
  g.columnWidth = 82;
  g.rowHeight = 16;
  g.timeMarginWidth = 50;
  g.categoryBarWidth = 44;
  g.startTime = TimeSerial(8, 0, 0);
  g.dayLength = 10;
  g.minDate = DateSerial(2000, 5, 1);
  g.maxDate = DateSerial(2000, 5, 31);
  return g;
}

std::optional<ItemBox> Box(const GridState& g, int64_t column, Date start, int32_t length) {
  return LayoutItemBox(g, PrepareItemPass(g), column, {start, length});
}

TEST(ItemLayoutTest, BoxFillsItsColumnFromItsRowDownByItsLength) {
  const GridState g = DayState();
  struct Case {
    const char* what;
    int64_t column;
    Date start;
    int32_t length;
    ItemBox expected;
  };
  const Case cases[] = {
      {"first row", 0, TimeSerial(8, 0, 0), 60, {96, 34, 78, 32}},
      {"inside a row: placed at the row's top", 0, TimeSerial(8, 10, 0), 60, {96, 34, 78, 32}},
      {"45 minutes is a row and a half", 2, TimeSerial(9, 0, 0), 45, {96 + 164, 66, 78, 24}},
      {"one minute is still a pixel", 1, TimeSerial(10, 0, 0), 1, {178, 98, 78, 1}},
      {"10 minutes before the start is row 0", 0, TimeSerial(7, 50, 0), 30, {96, 34, 78, 16}},
  };
  for (const Case& c : cases) {
    const auto box = Box(g, c.column, c.start, c.length);
    ASSERT_TRUE(box.has_value()) << c.what;
    EXPECT_EQ(*box, c.expected) << c.what;
  }
}

TEST(ItemLayoutTest, BoxIsCutAtTheHeaderAtTheEndOfTheDayAndAtTheRightEdge) {
  GridState g = DayState();
  // Row -1, one hour: the upper row is cut off at the header.
  EXPECT_EQ(Box(g, 0, TimeSerial(7, 20, 0), 60), (ItemBox{96, 34, 78, 16}));
  // Scrolled down two rows, an item of the first row keeps only what is below the header.
  g.vPosition = 2;
  EXPECT_EQ(Box(g, 0, TimeSerial(8, 30, 0), 90), (ItemBox{96, 34, 78, 32}));
  // 17:00 for three hours runs past 18:00, the end of the day: cut at the last row's end.
  g.vPosition = 8;  // rows 8..19 visible, 12 rows to the end of the day
  EXPECT_EQ(Box(g, 0, TimeSerial(17, 0, 0), 180), (ItemBox{96, 34 + 10 * 16, 78, 32}));
  // The ninth column (index 8) starts at 94 + 8 x 82 + 2 = 752; the surface ends at 783.
  g.vPosition = 0;
  EXPECT_EQ(Box(g, 8, TimeSerial(8, 0, 0), 30), (ItemBox{752, 34, 31, 16}));
  EXPECT_EQ(Box(g, 7, TimeSerial(8, 0, 0), 30), (ItemBox{670, 34, 78, 16}));
}

TEST(ItemLayoutTest, RowTestNeedsTheStartOrTheEndAmongTheVisibleRows) {
  GridState g = DayState();
  g.vPosition = 4;  // rows 4..15 visible (10:00 to 16:00)
  struct Case {
    const char* what;
    Date start;
    int32_t length;
    bool drawn;
  };
  const Case cases[] = {
      {"inside", TimeSerial(11, 0, 0), 60, true},
      {"ends inside", TimeSerial(9, 0, 0), 90, true},
      {"ends at the first visible row", TimeSerial(9, 0, 0), 60, false},
      {"starts on the last visible row", TimeSerial(15, 30, 0), 120, true},
      {"starts after the view", TimeSerial(16, 0, 0), 30, false},
      {"covers the whole view", TimeSerial(9, 0, 0), 480, false},
      {"ends at the row after the view", TimeSerial(15, 0, 0), 60, true},
      {"shorter than a row, above", TimeSerial(9, 40, 0), 20, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Box(g, 0, c.start, c.length).has_value(), c.drawn) << c.what;
}

TEST(ItemLayoutTest, ColumnTestKeepsTheVisibleDaysAndRooms) {
  GridState g = DayState();
  g.hPosition = 3;
  const ItemPass pass = PrepareItemPass(g);
  EXPECT_EQ(pass.columns.first, 3);
  EXPECT_EQ(pass.columns.last, 3 + 9);  // visible days 9, the last partly visible
  EXPECT_FALSE(LayoutItemBox(g, pass, 2, {TimeSerial(8, 0, 0), 30}).has_value());
  EXPECT_EQ(LayoutItemBox(g, pass, 3, {TimeSerial(8, 0, 0), 30})->left, 96);
  EXPECT_TRUE(LayoutItemBox(g, pass, 12, {TimeSerial(8, 0, 0), 30}).has_value());
  EXPECT_FALSE(LayoutItemBox(g, pass, 13, {TimeSerial(8, 0, 0), 30}).has_value());

  GridState rooms = DayState();
  rooms.kind = GridKind::Rooms;
  rooms.roomCount = 3;
  const ItemPass roomPass = PrepareItemPass(rooms);
  EXPECT_EQ(roomPass.columns.first, 1);
  EXPECT_EQ(roomPass.columns.last, 3);
  EXPECT_FALSE(LayoutItemBox(rooms, roomPass, 0, {TimeSerial(8, 0, 0), 30}).has_value());
  EXPECT_EQ(LayoutItemBox(rooms, roomPass, 1, {TimeSerial(8, 0, 0), 30})->left, 96);
  rooms.roomCount = 0;
  const ItemPass empty = PrepareItemPass(rooms);
  EXPECT_GT(empty.columns.first, empty.columns.last);
}

TEST(ItemLayoutTest, MarksAreCutAtTheHeaderButNotAtTheEndOfTheDay) {
  GridState g = DayState();
  g.vPosition = 2;
  const ItemPass pass = PrepareItemPass(g);
  EXPECT_EQ(LayoutMark(g, pass, {TimeSerial(9, 0, 0), 60}), (MarkSpan{34, 32}));
  EXPECT_EQ(LayoutMark(g, pass, {TimeSerial(8, 30, 0), 60}), (MarkSpan{34, 16}));
  EXPECT_FALSE(LayoutMark(g, pass, {TimeSerial(8, 0, 0), 60}).has_value());  // ends at the first visible row
  EXPECT_EQ(LayoutMark(g, pass, {TimeSerial(17, 30, 0), 240}), (MarkSpan{34 + 17 * 16, 128}));
}

TEST(ItemLayoutTest, CategoryColumnsEndAtTheDayOrTheSurface) {
  GridState g = DayState();  // 20 rows, 12 visible: the surface ends first
  EXPECT_EQ(CategoryColumnsBottom(g, false), 34 + 12 * 16);
  g.vPosition = 12;  // 8 rows to the end of the day
  EXPECT_EQ(CategoryColumnsBottom(g, false), 34 + 8 * 16);
  EXPECT_EQ(CategoryColumnsBottom(g, true), 34 + 9 * 16);
  g.vPosition = 9;  // 11 rows, one more for the room grid's main bar reaches the surface
  EXPECT_EQ(CategoryColumnsBottom(g, true), 34 + 12 * 16);
}

}  // namespace
}  // namespace vantrel::grid

namespace vantrel::grid {
namespace {

TEST(ItemLayoutDayIndexTest, DayIndexCountsCalendarDaysFromMinDateForAnyDate) {
  GridState g = DayState();
  for (const Date minDate : {DateSerial(2000, 5, 1), DateSerial(2000, 5, 1) + 0.75, -3.25, 0.0}) {
    g.minDate = minDate;
    const ItemPass pass = PrepareItemPass(g);
    // Whole days, times of day, a time that rounds into the next day, dates
    // before the epoch and the first and last days a date can hold.
    for (const Date date : {DateSerial(2000, 5, 1), DateSerial(2000, 5, 9), DateSerial(2000, 5, 9) + 0.5,
                            DateSerial(2000, 5, 9) + 0.999999999, -2.0, -2.5, 0.0, DateSerial(100, 1, 1) - 0.5,
                            DateSerial(9999, 12, 31), DateSerial(9999, 12, 31) + 0.5})
      EXPECT_EQ(DayIndexInPass(pass, date), DaysBetween(minDate, date)) << minDate << " " << date;
  }
}

}  // namespace
}  // namespace vantrel::grid
