/*
 * Checks the rows LayoutTimeMargin produces for a day grid's time margin. It makes one row per
 * schedule increment from the start time, each with an hour label, an AM/PM marker, a minute label
 * and first/last-of-hour flags. It also checks the tick and label x positions from MarginTickX and
 * MarginLabelRight. Every test builds its GridState through MarginState and changes only the
 * increment, the first visible row, the start time or the day length.
 */
#include "vantrel/grid/time_margin_layout.h"

#include <gtest/gtest.h>

namespace vantrel::grid {
namespace {

// Builds a Days grid with fixed pixel sizes; startTime and dayLength keep their defaults, which
// the first two tests show give a 24-hour day starting at midnight.
GridState MarginState(int32_t increment, int32_t firstRow) {
  GridState g;
  g.kind = GridKind::Days;
  g.controlHeight = 2000;
  g.surfaceHeight = 1983;
  g.hScrollHeight = 17;
  g.lineHeight = 13;
  g.rowHeight = 16;
  g.timeMarginWidth = 50;
  g.scheduleIncrement = increment;
  g.vPosition = firstRow;
  return g;
}

TEST(TimeMarginLayoutTest, HalfHourRowsFromMidnight) {
  const std::vector<MarginRow> rows = LayoutTimeMargin(MarginState(30, 0));
  // Half-hour rows over the default 24-hour day: 24 * 60 / 30 = 48.
  ASSERT_EQ(rows.size(), 48u);
  EXPECT_EQ(rows[0].hourLabel, "12");
  EXPECT_TRUE(rows[0].hourLabelBold);
  // With 30-minute rows the full-hour label is bold and carries the marker; the hourly test below
  // shows 60-minute rows put AM/PM into the label instead and have no marker or minute label.
  EXPECT_EQ(rows[0].halfDayMarker, "AM");
  EXPECT_EQ(rows[0].minuteLabel, ":00");
  EXPECT_EQ(rows[0].y, 34);
  EXPECT_EQ(rows[1].hourLabel, "");
  EXPECT_EQ(rows[1].minuteLabel, ":30");
  EXPECT_TRUE(rows[1].lastOfHour);
  // Rows are rowHeight (16) apart: 34 + 16 = 50.
  EXPECT_EQ(rows[1].y, 50);
  EXPECT_EQ(rows[2].hourLabel, "1");
  EXPECT_EQ(rows[2].halfDayMarker, "");
  EXPECT_EQ(rows[2].minuteLabel, ":00");
  // Row 24 is 24 * 30 minutes after midnight, i.e. noon, so the label wraps to 12 and the marker
  // becomes PM.
  EXPECT_EQ(rows[24].hourLabel, "12");
  EXPECT_EQ(rows[24].halfDayMarker, "PM");
  EXPECT_EQ(rows[26].hourLabel, "1");
  EXPECT_EQ(rows[47].minuteLabel, ":30");
}

TEST(TimeMarginLayoutTest, HourlyRowsCarryAmPmAndNoMinutesOrMarkers) {
  const std::vector<MarginRow> rows = LayoutTimeMargin(MarginState(60, 0));
  ASSERT_EQ(rows.size(), 24u);
  const char* expected[] = {"12 AM", "1 AM", "2 AM", "3 AM", "4 AM", "5 AM", "6 AM", "7 AM",
                            "8 AM",  "9 AM", "10 AM", "11 AM", "12 PM", "1 PM", "2 PM", "3 PM",
                            "4 PM",  "5 PM", "6 PM", "7 PM", "8 PM", "9 PM", "10 PM", "11 PM"};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].hourLabel, expected[i]);
    EXPECT_FALSE(rows[i].hourLabelBold);
    EXPECT_TRUE(rows[i].firstOfHour);
    EXPECT_FALSE(rows[i].lastOfHour);
    EXPECT_EQ(rows[i].halfDayMarker, "");
    EXPECT_EQ(rows[i].minuteLabel, "");
  }
}

TEST(TimeMarginLayoutTest, QuarterHourRowsMarkFirstAndLastOfEachHour) {
  const std::vector<MarginRow> rows = LayoutTimeMargin(MarginState(15, 0));
  // Four rows per hour: row i is first of its hour when i % 4 == 0 and last when i % 4 == 3, so
  // row 3 is the :45 row.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(rows[i].firstOfHour, i % 4 == 0) << i;
    EXPECT_EQ(rows[i].lastOfHour, i % 4 == 3) << i;
  }
  EXPECT_EQ(rows[3].minuteLabel, ":45");
}

TEST(TimeMarginLayoutTest, HalfDayMarkerFollowsTheFirstEvenVisibleRow) {
  // First visible row 3 (odd): the marker goes under row 4, which is 2 AM.
  std::vector<MarginRow> rows = LayoutTimeMargin(MarginState(30, 3));
  // The returned rows start at the first visible row, so rows[0] carries grid row 3, not row 0.
  EXPECT_EQ(rows[0].row, 3);
  EXPECT_EQ(rows[0].halfDayMarker, "");
  EXPECT_EQ(rows[1].row, 4);
  EXPECT_EQ(rows[1].hourLabel, "2");
  EXPECT_EQ(rows[1].halfDayMarker, "AM");
  // First visible row 26 (even, 1 PM): the marker goes under it.
  rows = LayoutTimeMargin(MarginState(30, 26));
  EXPECT_EQ(rows[0].halfDayMarker, "PM");
  EXPECT_EQ(rows[1].halfDayMarker, "");
}

TEST(TimeMarginLayoutTest, LabelsStartFromTheStartTime) {
  GridState g = MarginState(30, 0);
  g.startTime = TimeSerial(8, 0, 0);
  g.dayLength = 10;
  const std::vector<MarginRow> rows = LayoutTimeMargin(g);
  // Starting at 8:00 with a 10-hour day gives 10 * 60 / 30 = 20 rows; row 8 is 8:00 + 8 * 30
  // minutes = 12 PM and row 10 is 1 PM.
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[0].hourLabel, "8");
  EXPECT_EQ(rows[0].halfDayMarker, "AM");  // the first visible row is even
  EXPECT_EQ(rows[8].hourLabel, "12");
  EXPECT_EQ(rows[8].halfDayMarker, "PM");
  EXPECT_EQ(rows[10].hourLabel, "1");
  // Both x positions are derived from the 50-pixel margin width and rounded to the nearest pixel.
  EXPECT_EQ(MarginTickX(50), 37);  // 36.75
  EXPECT_EQ(MarginLabelRight(50), 38);  // 37.5 -> 38
}

}  // namespace
}  // namespace vantrel::grid
