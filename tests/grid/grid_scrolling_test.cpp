// The scroll bars: their limits for both controls, the disabled control, the
// nested repaint a moved position causes, and where the keyboard focus goes.

#include <gtest/gtest.h>

#include "grid/grid_fixture.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::grid::testing {
namespace {

struct BarState {
  int max;
  bool enabled;
  int large;
  bool operator==(const BarState&) const = default;
};
void PrintTo(const BarState& s, std::ostream* out) {
  *out << "max " << s.max << (s.enabled ? " enabled" : " disabled") << " large " << s.large;
}
BarState StateOf(const platform::ScrollBar& bar) { return {bar.Max(), bar.Enabled(), bar.LargeChange()}; }

class GridScrollingTest : public GridFixture {
 protected:
  // Without the category bar, columns start at the margin: 733 pixels of an
  // 800-pixel control hold 9 columns (the last one partly).
  template <class Control>
  std::unique_ptr<Control> Plain(int width = 800, int height = 600) {
    auto control = Make<Control>(0);
    control->SetCategoryBar(false);
    control->Resize(width, height);
    return control;
  }
};

TEST_F(GridScrollingTest, DayGridLimits) {
  auto schedule = Plain<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  // 48 rows, 35 visible (549 pixels); the day grid scrolls one row further.
  EXPECT_EQ(StateOf(engine.VScroll()), (BarState{48 - 35 + 2, true, 34}));
  // 364 days of span, 9 visible.
  EXPECT_EQ(StateOf(engine.HScroll()), (BarState{364 - 9 + 2, true, 8}));
  EXPECT_EQ(engine.VScroll().Min(), 0);
  EXPECT_EQ(engine.VScroll().SmallChange(), 1);
  EXPECT_EQ(engine.HScroll().SmallChange(), 1);
  EXPECT_TRUE(engine.VScroll().Visible() && engine.HScroll().Visible());
}

TEST_F(GridScrollingTest, RoomGridLimits) {
  auto rooms = Plain<RoomSchedule>();
  GridEngine& engine = EngineOf(*rooms);
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}) rooms->Rooms()->Add(name);
  // Header 17: 566 pixels hold 36 rows; the room grid scrolls one row less far.
  EXPECT_EQ(StateOf(engine.VScroll()), (BarState{48 - 36 + 1, true, 35}));
  EXPECT_EQ(StateOf(engine.HScroll()), (BarState{12 - 9 + 1, true, 8}));
  while (rooms->Rooms()->Count() > 5) rooms->Rooms()->Remove(Variant(1));
  EXPECT_EQ(StateOf(engine.HScroll()), (BarState{0, false, 4}));
}

TEST_F(GridScrollingTest, TheWholeDayFittingDisablesTheVerticalBarAtZero) {
  auto schedule = Plain<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  engine.VScroll().SetValue(10);
  schedule->SetDayLength(8);  // 34 + 16 x 16 < 583
  EXPECT_EQ(StateOf(engine.VScroll()), (BarState{0, false, 15}));
  EXPECT_EQ(engine.VScroll().Value(), 0);
}

TEST_F(GridScrollingTest, OneDayScheduleAndRoomGridWithoutRoomsHaveNoHorizontalRange) {
  auto schedule = Plain<Schedule>();
  schedule->SetMinMaxDate(DateSerial(2000, 5, 5), DateSerial(2000, 5, 5));
  EXPECT_EQ(EngineOf(*schedule).GetDaySpan(), 0);
  EXPECT_EQ(EngineOf(*schedule).GetVisibleDayCount(), 0);
  EXPECT_EQ(StateOf(EngineOf(*schedule).HScroll()), (BarState{0, false, 1}));

  auto rooms = Plain<RoomSchedule>();
  EXPECT_EQ(EngineOf(*rooms).GetVisibleRoomCount(), 0);
  EXPECT_EQ(StateOf(EngineOf(*rooms).HScroll()), (BarState{0, false, 1}));
}

TEST_F(GridScrollingTest, SpanColumnsFittingDisablesTheBarThoughTheLastDayIsCutOff) {
  auto schedule = Plain<Schedule>();
  // 8 days of span fit into 783 - 50 = 733 pixels; the ninth day's column is cut at the edge.
  schedule->SetMinMaxDate(DateSerial(2000, 5, 1), DateSerial(2000, 5, 9));
  EXPECT_EQ(StateOf(EngineOf(*schedule).HScroll()), (BarState{0, false, 7}));
}

TEST_F(GridScrollingTest, ControlDisabledInRunModeKeepsItsLimitsOnDisabledBars) {
  auto schedule = Plain<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  engine.HScroll().SetValue(20);
  schedule->SetEnabled(false);
  EXPECT_FALSE(engine.HScroll().Enabled());
  EXPECT_FALSE(engine.VScroll().Enabled());
  EXPECT_TRUE(engine.HScroll().Visible() && engine.VScroll().Visible());
  // Five days would fit, but the limits and the position stay as they were.
  schedule->SetMinMaxDate(DateSerial(2000, 1, 1), DateSerial(2000, 1, 5));
  EXPECT_EQ(engine.HScroll().Max(), 364 - 9 + 2);
  EXPECT_EQ(engine.HScroll().Value(), 20);

  // In design mode the same control gets working limits.
  Site(engine).SetUserMode(false);
  schedule->Refresh();
  EXPECT_EQ(StateOf(engine.HScroll()), (BarState{0, false, 3}));
  EXPECT_EQ(engine.HScroll().Value(), 0);
  schedule->SetMinMaxDate(DateSerial(1998, 1, 1), DateSerial(1998, 12, 31));
  EXPECT_EQ(StateOf(engine.HScroll()), (BarState{364 - 9 + 2, true, 8}));
}

TEST_F(GridScrollingTest, APositionMovedBySetupScrollRepaintsOnceMoreInside) {
  auto schedule = Plain<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  engine.HScroll().SetValue(300);
  Screen(engine).ClearLog();
  // Ten days of span leave a maximum of 3: the bar moves its position and the
  // nested repaint runs before the outer one finishes.
  schedule->SetMinMaxDate(DateSerial(1998, 1, 1), DateSerial(1998, 1, 11));
  EXPECT_EQ(engine.HScroll().Value(), 3);
  // Two complete passes: the nested one and the outer one, which clears the
  // nested picture before drawing its own (eight header cells each: days 3 to 10).
  const std::vector<RecordedOp> ops = Screen(engine).Ops();
  std::vector<SurfaceOp> kinds;
  for (const RecordedOp& op : ops)
    if (op.op == SurfaceOp::Clear || op.op == SurfaceOp::RaisedEdge) kinds.push_back(op.op);
  std::vector<SurfaceOp> expected = {SurfaceOp::Clear, SurfaceOp::Clear};
  expected.insert(expected.end(), 8, SurfaceOp::RaisedEdge);
  expected.push_back(SurfaceOp::Clear);
  expected.insert(expected.end(), 8, SurfaceOp::RaisedEdge);
  EXPECT_EQ(kinds, expected);

  // The picture is the one a control set up that way from the start shows.
  auto direct = Plain<Schedule>();
  direct->SetMinMaxDate(DateSerial(1998, 1, 1), DateSerial(1998, 1, 11));
  EngineOf(*direct).HScroll().SetValue(3);
  EXPECT_TRUE(Screen(engine).Raster().StoredImage() == Screen(EngineOf(*direct)).Raster().StoredImage());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(GridScrollingTest, ChangeRepaintsUnlessThePointerIsHeldAndFocusReturnsToTheGrid) {
  auto schedule = Plain<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  Screen(engine).ClearLog();
  ASSERT_TRUE(Bar(engine.VScroll()).UserLineDown());
  EXPECT_EQ(RepaintCount(engine), 1u);
  EXPECT_EQ(platform_.Screen().Focused(), &engine.picScreenWindow());

  engine.SetMouseDown(true);
  Screen(engine).ClearLog();
  ASSERT_TRUE(Bar(engine.HScroll()).UserPageDown());
  EXPECT_EQ(engine.HScroll().Value(), 8);
  EXPECT_EQ(RepaintCount(engine), 0u);
  EXPECT_EQ(platform_.Screen().Focused(), &engine.picScreenWindow());
}

TEST_F(GridScrollingTest, ThumbDragDoesNotRepaintUntilChange) {
  auto schedule = Plain<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  Screen(engine).ClearLog();
  size_t repaintsDuringDrag = 0;
  auto watch = engine.HScroll().Scroll.Connect([&] { repaintsDuringDrag = RepaintCount(engine); });
  ASSERT_TRUE(Bar(engine.HScroll()).UserDragThumb({5, 10, 15}));
  EXPECT_EQ(repaintsDuringDrag, 0u);
  EXPECT_EQ(RepaintCount(engine), 1u);
}

TEST_F(GridScrollingTest, BarTakingTheFocusPassesItToTheGrid) {
  auto schedule = Plain<Schedule>();
  GridEngine& engine = EngineOf(*schedule);
  engine.VScroll().SetFocus();
  EXPECT_EQ(platform_.Screen().Focused(), &engine.picScreenWindow());
}

TEST_F(GridScrollingTest, SpanBeyondSixteenBitsIsReportedAndTheRepaintGoesOn) {
  // The day range refuses such a span; more rooms than a 16-bit bar can reach
  // still get this far.
  constexpr int32_t kRooms = 33000;
  auto rooms = Plain<RoomSchedule>();
  GridEngine& engine = EngineOf(*rooms);
  rooms->Rooms()->Internal().SetNoRefresh(true);
  for (int32_t i = 1; i <= kRooms; ++i) rooms->Rooms()->Add("R" + std::to_string(i));
  rooms->Rooms()->Internal().SetNoRefresh(false);
  Screen(engine).ClearLog();
  rooms->Refresh();
  ASSERT_EQ(ErrorTexts().size(), 1u);
  EXPECT_EQ(ErrorTexts()[0], ErrorBoxText(6, "Overflow", "RoomSchedule.SetupScroll"));
  EXPECT_TRUE(engine.HScroll().Visible() && engine.VScroll().Visible());
  // The grid, the margin and the headers were drawn after the failure.
  EXPECT_FALSE(Screen(engine).OpsOf(SurfaceOp::RaisedEdge).empty());
}

}  // namespace
}  // namespace vantrel::grid::testing
