// The grid background as issued to the surface: the grid area and its row
// lines, the time margin, and the day and room headers, with the drawing
// colour each of them inherits from the drawing before.

#include <gtest/gtest.h>

#include <algorithm>

#include "grid/grid_fixture.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::grid::testing {
namespace {

using platform::DT_CENTER;
using platform::DT_RIGHT;
using platform::DT_VCENTER;
using platform::FillMode;

constexpr Color kForeColor = 0x00112233;
// Without the category bar the columns start at the margin.
constexpr int kColumnsLeft = kMarginWidth;

class DrawBackgroundTest : public GridFixture {
 protected:
  template <class Control>
  std::unique_ptr<Control> Plain(int width = 800, int height = 600) {
    auto control = Make<Control>(0);
    control->SetCategoryBar(false);
    control->SetForeColor(kForeColor);
    control->Resize(width, height);
    return control;
  }
};

TEST_F(DrawBackgroundTest, GridAreaAndRowLinesInTheColourTheSurfaceHolds) {
  auto schedule = Plain<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  constexpr Color kMarker = 0x00ABCDEF;
  engine.picScreen().SetDrawColor(kMarker);
  Screen(engine).ClearLog();
  engine.DrawGridLines();
  const auto rects = Screen(engine).OpsOf(SurfaceOp::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  // 35 visible rows are 560 pixels, cut to the 549 of the grid.
  EXPECT_EQ(CoordsOf(rects[0]), (Box4{kColumnsLeft, kDayHeader, 783, 583}));
  EXPECT_EQ(rects[0].state.fillColor, schedule->BackColor());
  EXPECT_EQ(rects[0].state.fillMode, FillMode::Solid);
  EXPECT_EQ(rects[0].state.drawColor, kMarker);
  const auto lines = Screen(engine).OpsOf(SurfaceOp::Line);
  ASSERT_EQ(lines.size(), 36u);  // one above every visible row and one below the last
  for (int k = 0; k < 36; ++k) {
    const int y = kDayHeader + k * kRowHeight - 1;
    EXPECT_EQ(CoordsOf(lines[k]), (Box4{kColumnsLeft, y, 783, y})) << k;
    EXPECT_EQ(lines[k].state.drawColor, kMarker);
    EXPECT_EQ(lines[k].state.fillMode, FillMode::Hollow);
  }
}

TEST_F(DrawBackgroundTest, GridAreaCoversOnlyTheDaysAndRoomsThatRemain) {
  auto schedule = Plain<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  engine.HScroll().SetValue(357);  // 8 days left of 9 visible
  auto rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawGridLines(); });
  EXPECT_EQ(CoordsOf(rects[0]), (Box4{kColumnsLeft, kDayHeader, kColumnsLeft + 8 * kColumnWidth, 583}));

  // A one-day schedule colours everything right of the margin.
  schedule->SetMinMaxDate(DateSerial(2000, 5, 5), DateSerial(2000, 5, 5));
  rects = OpsDuring(engine, SurfaceOp::Rectangle, [&] { engine.DrawGridLines(); });
  EXPECT_EQ(CoordsOf(rects[0]), (Box4{kColumnsLeft, kDayHeader, 783, 583}));

  auto rooms = Plain<RoomSchedule>();
  GridEngine& roomEngine = EngineOf(*rooms);
  for (const char* name : {"North", "South", "East"}) rooms->Rooms()->Add(name);
  rects = OpsDuring(roomEngine, SurfaceOp::Rectangle, [&] { roomEngine.DrawGridLines(); });
  EXPECT_EQ(CoordsOf(rects[0]), (Box4{kColumnsLeft, kRoomHeader, kColumnsLeft + 3 * kColumnWidth, 583}));
}

TEST_F(DrawBackgroundTest, RoomGridWithoutRoomsHasNoAreaNoHeadersButZeroWidthRowLines) {
  auto rooms = Plain<RoomSchedule>();
  GridEngine& engine = EngineOf(*rooms);
  Screen(engine).ClearLog();
  rooms->Refresh();
  const RecordingSurface& s = Screen(engine);
  EXPECT_TRUE(s.OpsOf(SurfaceOp::RaisedEdge).empty());
  const auto rects = s.OpsOf(SurfaceOp::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(CoordsOf(rects[0]), (Box4{kColumnsLeft, kRoomHeader, kColumnsLeft, 583}));
  const auto lines = s.OpsOf(SurfaceOp::Line);
  const RecordedOp& firstRowLine = *std::find_if(lines.begin(), lines.end(), [](const RecordedOp& op) {
    return op.a == kColumnsLeft;
  });
  EXPECT_EQ(CoordsOf(firstRowLine), (Box4{kColumnsLeft, kRoomHeader - 1, kColumnsLeft, kRoomHeader - 1}));
  // The time margin is still there.
  EXPECT_FALSE(s.OpsOf(SurfaceOp::Text).empty());
}

TEST_F(DrawBackgroundTest, RowLinesInheritTheColourOfTheDrawingBefore) {
  auto schedule = Make<Schedule>(0);
  GridEngine& engine = EngineOf(*schedule);
  schedule->SetCategoryBar(false);
  schedule->SetForeColor(kForeColor);
  const auto firstLineColour = [&] {
    const auto lines = Screen(engine).OpsOf(SurfaceOp::Line);
    const auto line = std::find_if(lines.begin(), lines.end(), [](const RecordedOp& op) { return op.a == 50; });
    return line->state.drawColor;
  };
  // The very first repaint: the surface's initial colour, button text.
  Screen(engine).ClearLog();
  schedule->Resize(800, 600);
  EXPECT_EQ(firstLineColour(), syscolor::kButtonText);
  // After a complete repaint: the margin text colour the time margin ended with.
  Screen(engine).ClearLog();
  schedule->Refresh();
  EXPECT_EQ(firstLineColour(), kForeColor);
  // After one item was redrawn highlighted: that item's last colour.
  schedule->Categories()->Add("Red", 0xFF);
  schedule->ScheduleItems()->Add("", DateSerial(1998, 1, 1), TimeSerial(1, 0, 0), 30, "Call", Variant("Red"));
  schedule->SetSelectedItem(schedule->ScheduleItems()->Item(Variant(1)));
  Screen(engine).ClearLog();
  schedule->Refresh();
  EXPECT_EQ(firstLineColour(), schedule->ApptForeColor());
  // The headers' texts and separators take the margin's colour.
  int headerTexts = 0;
  for (const RecordedOp& text : Screen(engine).OpsOf(SurfaceOp::Text)) {
    if (text.b != 2) continue;
    ++headerTexts;
    EXPECT_EQ(text.state.drawColor, kForeColor) << text.text;
  }
  EXPECT_EQ(headerTexts, 10);
  int separators = 0;
  for (const RecordedOp& rect : Screen(engine).OpsOf(SurfaceOp::Rectangle)) {
    if (rect.state.fillColor != kWhite || rect.c - rect.a != 4) continue;
    ++separators;
    EXPECT_EQ(rect.state.drawColor, kForeColor);
  }
  EXPECT_EQ(separators, 9);
}

struct ExpectedOp {
  SurfaceOp op;
  Box4 coords;
  const char* text;
  Color color;
  bool bold;
};

void ExpectOps(const std::vector<RecordedOp>& ops, size_t from, const std::vector<ExpectedOp>& expected) {
  ASSERT_GE(ops.size(), from + expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const RecordedOp& op = ops[from + i];
    const ExpectedOp& want = expected[i];
    EXPECT_EQ(op.op, want.op) << i;
    EXPECT_EQ(CoordsOf(op), want.coords) << i;
    EXPECT_EQ(op.text, want.text) << i;
    EXPECT_EQ(op.state.drawColor, want.color) << i;
    EXPECT_EQ(op.state.bold, want.bold) << i;
  }
}

TEST_F(DrawBackgroundTest, TimeMarginOfHalfHourRows) {
  auto schedule = Plain<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  Screen(engine).ClearLog();
  engine.DrawTimeMargin();
  const auto& ops = Screen(engine).Ops();
  const Color light = syscolor::kHighlight3D;
  const Color dark = syscolor::kButtonShadow;
  // Midnight: full light line, short dark tick at the bottom, bold 12 with AM
  // under it (top 34 + 6 + 13), minute label right-aligned.
  ExpectOps(ops, 0,
            {{SurfaceOp::Line, {0, 34, 0, 50}, "", light, false},
             {SurfaceOp::Line, {49, 34, 49, 50}, "", dark, false},
             {SurfaceOp::Line, {0, 34, 50, 34}, "", light, false},
             {SurfaceOp::Line, {37, 49, 50, 49}, "", dark, false},
             {SurfaceOp::Text, {0, 36, 38, 52}, "12", kForeColor, true},
             {SurfaceOp::Text, {0, 53, 38, 85}, "AM", kForeColor, true},
             {SurfaceOp::Text, {0, 34, 48, 50}, ":00", kForeColor, false},
             // 00:30, the last row of the hour: short light tick at the top, full dark line at the bottom.
             {SurfaceOp::Line, {0, 50, 0, 66}, "", light, false},
             {SurfaceOp::Line, {49, 50, 49, 66}, "", dark, false},
             {SurfaceOp::Line, {37, 50, 50, 50}, "", light, false},
             {SurfaceOp::Line, {0, 65, 50, 65}, "", dark, false},
             {SurfaceOp::Text, {0, 50, 48, 66}, ":30", kForeColor, false},
             // 01:00: no half-day marker.
             {SurfaceOp::Line, {0, 66, 0, 82}, "", light, false},
             {SurfaceOp::Line, {49, 66, 49, 82}, "", dark, false},
             {SurfaceOp::Line, {0, 66, 50, 66}, "", light, false},
             {SurfaceOp::Line, {37, 81, 50, 81}, "", dark, false},
             {SurfaceOp::Text, {0, 68, 38, 84}, "1", kForeColor, true},
             {SurfaceOp::Text, {0, 66, 48, 82}, ":00", kForeColor, false}});
  EXPECT_EQ(ops[4].flags, DT_CENTER);
  EXPECT_EQ(ops[6].flags, DT_VCENTER | DT_RIGHT);
  // Noon, row 24, shows 12 with PM under it.
  const auto texts = Screen(engine).OpsOf(SurfaceOp::Text);
  const auto noon = std::find_if(texts.begin(), texts.end(),
                                 [](const RecordedOp& op) { return op.b == 34 + 24 * kRowHeight + 2; });
  ASSERT_NE(noon, texts.end());
  EXPECT_EQ(noon->text, "12");
  EXPECT_EQ((noon + 1)->text, "PM");
  EXPECT_FALSE(engine.picScreen().Bold());  // restored
}

TEST_F(DrawBackgroundTest, TimeMarginOfHourlyRowsAndOfADisabledControl) {
  auto schedule = Plain<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  schedule->SetScheduleIncrement(60);
  auto texts = OpsDuring(engine, SurfaceOp::Text, [&] { engine.DrawTimeMargin(); });
  ASSERT_EQ(texts.size(), 24u);  // one label per hour, no minutes, no markers
  EXPECT_EQ(texts[0].text, "12 AM");
  EXPECT_FALSE(texts[0].state.bold);
  EXPECT_EQ(texts[13].text, "1 PM");
  EXPECT_EQ(CoordsOf(texts[1]), (Box4{0, 34 + 16 + 2, 38, 34 + 32 + 2}));

  schedule->SetEnabled(false);
  texts = OpsDuring(engine, SurfaceOp::Text, [&] { engine.DrawTimeMargin(); });
  EXPECT_EQ(texts[0].state.drawColor, syscolor::kGrayText);
}

TEST_F(DrawBackgroundTest, DayHeadersAndSeparators) {
  auto schedule = Plain<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  Screen(engine).ClearLog();
  engine.DrawDayHeaders();
  const RecordingSurface& s = Screen(engine);
  const auto edges = s.OpsOf(SurfaceOp::RaisedEdge);
  const auto texts = s.OpsOf(SurfaceOp::Text);
  const auto separators = s.OpsOf(SurfaceOp::Rectangle);
  // Days 0 to 9: first + 9 visible days.
  ASSERT_EQ(edges.size(), 10u);
  ASSERT_EQ(texts.size(), 10u);
  ASSERT_EQ(separators.size(), 9u);  // none left of the first column
  const int rowsHeight = 583 - kDayHeader;  // 35 rows cut to the grid height
  for (int i = 0; i < 10; ++i) {
    const int x = kColumnsLeft + i * kColumnWidth;
    EXPECT_EQ(CoordsOf(edges[i]), (Box4{x, 0, x + kColumnWidth, kDayHeader}));
    EXPECT_EQ(CoordsOf(texts[i]), (Box4{x, 2, x + kColumnWidth, 2 + kDayHeader}));
    EXPECT_EQ(texts[i].flags, DT_VCENTER | DT_CENTER);
    if (i > 0) {
      EXPECT_EQ(CoordsOf(separators[i - 1]), (Box4{x - 2, kDayHeader, x + 2, kDayHeader + rowsHeight}));
      EXPECT_EQ(separators[i - 1].state.fillColor, kWhite);
      EXPECT_EQ(separators[i - 1].state.fillMode, FillMode::Solid);
    }
  }
  EXPECT_EQ(texts[0].text, "Thursday\r01-Jan-1998");
  EXPECT_EQ(texts[9].text, "Saturday\r10-Jan-1998");
  EXPECT_EQ(engine.picScreen().FillMode(), FillMode::Hollow);

  schedule->SetHeaderDateFormat("d mmm yy");
  engine.HScroll().SetValue(31);
  const auto custom = OpsDuring(engine, SurfaceOp::Text, [&] { engine.DrawDayHeaders(); });
  EXPECT_EQ(custom[0].text, "1 Feb 98");
}

TEST_F(DrawBackgroundTest, OneDayScheduleDrawsOneHeaderCell) {
  auto schedule = Plain<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  schedule->SetMinMaxDate(DateSerial(2000, 5, 5), DateSerial(2000, 5, 5));
  Screen(engine).ClearLog();
  engine.DrawDayHeaders();
  EXPECT_EQ(Screen(engine).OpsOf(SurfaceOp::RaisedEdge).size(), 1u);
  EXPECT_TRUE(Screen(engine).OpsOf(SurfaceOp::Rectangle).empty());
  EXPECT_EQ(Screen(engine).OpsOf(SurfaceOp::Text)[0].text, "Friday\r05-May-2000");
}

TEST_F(DrawBackgroundTest, RoomHeadersShowTheVisibleRoomsByName) {
  auto rooms = Plain<RoomSchedule>();
  GridEngine& engine = EngineOf(*rooms);
  for (const char* name : {"North", "South", "East", "West"}) rooms->Rooms()->Add(name);
  auto texts = OpsDuring(engine, SurfaceOp::Text, [&] { engine.DrawRoomHeaders(); });
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[3].text, "West");
  EXPECT_EQ(CoordsOf(texts[1]), (Box4{kColumnsLeft + kColumnWidth, 2, kColumnsLeft + 2 * kColumnWidth, 2 + kRoomHeader}));
  const auto edges = Screen(engine).OpsOf(SurfaceOp::RaisedEdge);
  EXPECT_EQ(CoordsOf(edges[0]), (Box4{kColumnsLeft, 0, kColumnsLeft + kColumnWidth, kRoomHeader}));
}

TEST_F(DrawBackgroundTest, HeaderTheFormatterRejectsEndsTheRepaintWithItsError) {
  auto schedule = Plain<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  // The days start in the last half second of the day, which shows as the
  // next day; the third one is then in the year 10000, which dates cannot show.
  constexpr double kLastHalfSecond = 1.0 - 0.25 / kSecondsPerDay;
  Screen(engine).ClearLog();
  schedule->SetMinMaxDate(DateSerial(9999, 12, 29) + kLastHalfSecond, DateSerial(9999, 12, 31) + kLastHalfSecond);
  ASSERT_EQ(ErrorTexts().size(), 1u);
  EXPECT_EQ(ErrorTexts()[0], ErrorBoxText(6, "Overflow", "Schedule.Refresh"));
  EXPECT_EQ(Screen(engine).OpsOf(SurfaceOp::RaisedEdge).size(), 3u);
}

}  // namespace
}  // namespace vantrel::grid::testing
