// The floating tip: its text and size, kept on the screen, hidden by Timer3
// at the first tick in a later clock second than its last showing, and the
// tip a dragged scroll-bar thumb shows.

#include <gtest/gtest.h>

#include "grid/pointer_fixture.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::grid::testing {
namespace {

// The headless tip measures 6 pixels a character and 13 a line.
constexpr int kCharWidth = 6;
constexpr int kLineHeight = 13;
constexpr double kMillisecondsPerDay = 86'400'000.0;

class FloatingTipTest : public PointerFixture {
 protected:
  static platform::TipWindow& Tip(GridEngine& engine) { return *engine.picToolTip(); }
  // What the tip showed while a thumb was dragged, seen at each Scroll.
  struct Seen {
    std::string text;
    platform::ScreenRect bounds;
    bool visible = false;
  };
  static std::vector<Seen> TipsDuringDrag(GridEngine& engine, platform::ScrollBar& bar, std::vector<int32_t> path) {
    std::vector<Seen> seen;
    // Connected after the control, so it sees the tip the control has just shown.
    auto watch = bar.Scroll.Connect([&] {
      if (engine.picToolTip()) seen.push_back({Tip(engine).Text(), Tip(engine).Bounds(), Tip(engine).Visible()});
    });
    Bar(bar).UserDragThumb(path);
    return seen;
  }
};

TEST_F(FloatingTipTest, TheTipFitsItsTrimmedTextAndShowsWhereItIsAsked) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  engine.ShowFloatingTip("  9:30 AM ", 100, 200);
  ASSERT_NE(engine.picToolTip(), nullptr);  // made on first use, even before the control is shown
  EXPECT_EQ(Tip(engine).Text(), "9:30 AM");
  const int width = 7 * kCharWidth + 4;
  EXPECT_EQ(Tip(engine).Bounds(), (platform::ScreenRect{100, 200, width + 4, kLineHeight + 4}));
  EXPECT_TRUE(Tip(engine).Visible());
  EXPECT_TRUE(engine.Timer3().Enabled());
  EXPECT_EQ(engine.TipShownAt(), platform_.Clock().Now());
}

TEST_F(FloatingTipTest, NearTheBottomRightCornerTheTipMovesUpAndLeft) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  platform_.Screen().SetSize({1280, 1024});
  engine.ShowFloatingTip("Tuesday", 1270, 1020);
  const int width = 7 * kCharWidth + 4;
  const int height = kLineHeight + 4;
  // The box keeps its text on the screen; the window reaches 4 pixels past the right edge.
  EXPECT_EQ(Tip(engine).Bounds(), (platform::ScreenRect{1280 - width, 1024 - height, width + 4, height}));
}

TEST_F(FloatingTipTest, Timer3HidesTheTipAtTheFirstTickInALaterSecond) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  auto& clock = platform_.Clock();
  // Half a second into a second, so that the ticks fall in the middle of seconds.
  clock.SetNow(clock.Now() + 500 / kMillisecondsPerDay);
  engine.ShowFloatingTip("tip", 10, 10);  // second 0, half past
  clock.AdvanceMilliseconds(600);
  engine.ShowFloatingTip("tip", 10, 10);  // shown again in second 1
  clock.AdvanceMilliseconds(400);         // the tick falls in second 1 too: the tip stays
  EXPECT_TRUE(Tip(engine).Visible());
  EXPECT_TRUE(engine.Timer3().Enabled());
  clock.AdvanceMilliseconds(999);
  EXPECT_TRUE(Tip(engine).Visible());
  clock.AdvanceMilliseconds(1);  // the tick in second 2 hides it and stops
  EXPECT_FALSE(Tip(engine).Visible());
  EXPECT_FALSE(engine.Timer3().Enabled());
}

TEST_F(FloatingTipTest, DraggingAThumbShowsWhatWouldComeFirstInView) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  // The 08:00 start cut the day to 16 hours: the whole day again.
  schedule->SetStartTime(TimeSerial(0, 0, 0));
  schedule->SetDayLength(24);
  engine.Show();
  // The bars of an 800x600 control: the horizontal one along the bottom
  // (0, 583, 783 wide), the vertical one at the right (783, 0, 583 high), 17 thick.
  const auto across = TipsDuringDrag(engine, engine.HScroll(), {4, 5});
  ASSERT_EQ(across.size(), 2u);
  EXPECT_EQ(across[1].text, "5/6/2000");
  EXPECT_EQ(across[1].bounds, (platform::ScreenRect{391, 600, 8 * kCharWidth + 8, kLineHeight + 4}));
  EXPECT_TRUE(across[1].visible);
  // The drag's end moved the bar: the tip goes and the grid follows.
  EXPECT_FALSE(Tip(engine).Visible());
  EXPECT_EQ(GetFirstVisibleDate(engine.State()), DateSerial(2000, 5, 6));

  const auto down = TipsDuringDrag(engine, engine.VScroll(), {3});
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].text, "1:30 AM");
  EXPECT_EQ(down[0].bounds.left, 800);
  EXPECT_EQ(down[0].bounds.top, 291);
}

TEST_F(FloatingTipTest, WhileAButtonIsHeldOnTheGridABarChangeKeepsTheTipAndThePicture) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  engine.SetMouseDown(true);
  Screen(engine).ClearLog();
  TipsDuringDrag(engine, engine.HScroll(), {2});
  EXPECT_TRUE(Tip(engine).Visible());
  EXPECT_EQ(RepaintCount(engine), 0u);
}

TEST_F(FloatingTipTest, RoomThumbTipsNameTheRoomAndNothingPastTheLast) {
  auto rooms = Make<RoomSchedule>(0);
  rooms->SetCategoryBar(false);
  for (const char* name : {"North", "South", "East"}) rooms->Rooms()->Add(name);
  // Room for one column only: the bar runs from 0 to 3, one past the last room.
  rooms->Resize(kMarginWidth + 17 + kColumnWidth, 600);
  GridEngine& engine = EngineOf(*rooms);
  ASSERT_EQ(engine.HScroll().Max(), 3);
  const auto seen = TipsDuringDrag(engine, engine.HScroll(), {1, 3});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].text, "South");
  // Position 3 would show room 4, which does not exist: the tip is left as it was.
  EXPECT_EQ(seen[1].text, "South");
  EXPECT_TRUE(ErrorTexts().empty());
}

}  // namespace
}  // namespace vantrel::grid::testing
