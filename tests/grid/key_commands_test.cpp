// The keys of the grid: where the navigation keys scroll, what Delete
// deletes, and the key events the host hears afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grid/command_event_log.h"
#include "grid/pointer_fixture.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/key_scroll.h"

namespace vantrel::grid::testing {
namespace {

using namespace keycode;

// The table cases give each bar as value, minimum, maximum, small step and large step. Page keys
// and Up and Down move only the vertical bar, while Home, End, Left and Right move only the
// horizontal one. Ctrl with Home or End moves both. An expected nullopt means the key leaves that
// bar alone, which includes a move that would leave the value where it already is.
TEST(KeyScroll, EachKeyMovesItsBarByItsStepWithinTheRange) {
  // Both bars 0..20 at 10, small step 1, large step 7.
  const BarPosition middle{10, 0, 20, 1, 7};
  struct Case {
    const char* what;
    int16_t key;
    bool ctrl;
    BarPosition v;
    BarPosition h;
    // Set only when the key changes the vertical bar. For example, Page Up from 10 with a large
    // step of 7 gives 3, and from 4 it stops at the minimum 0.
    std::optional<int32_t> vertical;
    std::optional<int32_t> horizontal;
  };
  const std::vector<Case> cases = {
      {"Page Up", kPageUp, false, middle, middle, 3, std::nullopt},
      {"Page Up near the top stops at the minimum", kPageUp, false, {4, 0, 20, 1, 7}, middle, 0, std::nullopt},
      {"Page Down", kPageDown, false, middle, middle, 17, std::nullopt},
      {"Page Down near the bottom stops at the maximum", kPageDown, false, {18, 0, 20, 1, 7}, middle, 20,
       std::nullopt},
      {"End: the last column only", kEnd, false, middle, middle, std::nullopt, 20},
      {"Ctrl+End: the last row as well", kEnd, true, middle, middle, 20, 20},
      {"Ctrl+End at the end already", kEnd, true, {20, 0, 20, 1, 7}, {20, 0, 20, 1, 7}, std::nullopt,
       std::nullopt},
      {"Home: the first column only", kHome, false, middle, middle, std::nullopt, 0},
      {"Ctrl+Home: the first row as well", kHome, true, middle, middle, 0, 0},
      {"Left", kLeft, false, middle, middle, std::nullopt, 9},
      {"Left at the first column", kLeft, false, middle, {0, 0, 20, 1, 7}, std::nullopt, std::nullopt},
      {"Up", kUp, false, middle, middle, 9, std::nullopt},
      {"Up at the top", kUp, false, {0, 0, 20, 1, 7}, middle, std::nullopt, std::nullopt},
      {"Right", kRight, false, middle, middle, std::nullopt, 11},
      {"Right at the last column", kRight, false, middle, {20, 0, 20, 1, 7}, std::nullopt, std::nullopt},
      {"Down", kDown, false, middle, middle, 11, std::nullopt},
      {"Down at the bottom", kDown, false, {20, 0, 20, 1, 7}, middle, std::nullopt, std::nullopt},
      {"Delete scrolls nothing", kDelete, false, middle, middle, std::nullopt, std::nullopt},
      {"a letter", 65, true, middle, middle, std::nullopt, std::nullopt},
  };
  // SCOPED_TRACE puts each case's name on any failing expectation, because the loop runs every
  // case in one test.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KeyScroll plan = PlanKeyScroll(c.key, c.ctrl, c.v, c.h);
    EXPECT_EQ(plan.vertical, c.vertical);
    EXPECT_EQ(plan.horizontal, c.horizontal);
  }
}

class KeyCommandsTest : public PointerFixture {
 protected:
  // May 2000 in a window too small for the whole day, scrolled to day 4 and row 5.
  std::unique_ptr<Schedule> MakeScrolledMay() {
    // A 400 by 250 window shows only part of the day and only a few days, so both bars have room
    // to move and can start away from zero.
    auto schedule = MakeMay();
    schedule->Resize(400, 250);
    GridEngine& engine = EngineOf(*schedule);
    engine.HScroll().SetValue(3);
    engine.VScroll().SetValue(5);
    return schedule;
  }
};

TEST_F(KeyCommandsTest, HomeScrollsToTheFirstDayAndCtrlHomeAlsoToTheFirstRowThenKeyDownIsRaised) {
  auto schedule = MakeScrolledMay();
  GridEngine& engine = EngineOf(*schedule);
  CommandEventLog log(engine);

  // Home with no modifiers resets only the horizontal bar, so the vertical value 5 must survive.
  engine.HandleKeyDown(kHome, 0);
  EXPECT_EQ(engine.HScroll().Value(), 0);
  EXPECT_EQ(engine.VScroll().Value(), 5);

  engine.HandleKeyDown(kHome, kCtrl);
  EXPECT_EQ(engine.VScroll().Value(), 0);

  // Starting from the top after Ctrl+Home, one Page Down lands exactly on the large step.
  engine.HandleKeyDown(kPageDown, 0);
  EXPECT_EQ(engine.VScroll().Value(), engine.VScroll().LargeChange());
  // Every key is reported to the host after it has been handled, with its code and modifier mask:
  // Home is 36, Page Down is 34 and Ctrl shows as 2.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"KeyDown 36 0", "KeyDown 36 2", "KeyDown 34 0"}));
}

TEST_F(KeyCommandsTest, KeyPressAndKeyUpOnlyTellTheHost) {
  auto schedule = MakeScrolledMay();
  GridEngine& engine = EngineOf(*schedule);
  CommandEventLog log(engine);

  // Neither KeyPress nor KeyUp scrolls, even for a navigation key such as Down, so the vertical
  // value stays at 5.
  engine.HandleKeyPress(97);
  engine.HandleKeyUp(kDown, 1);

  EXPECT_EQ(engine.VScroll().Value(), 5);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"KeyPress 97", "KeyUp 40 1"}));
}

TEST_F(KeyCommandsTest, DeleteAsksAboutTheSelectedItemWhenDeletingIsAllowed) {
  struct Case {
    const char* what;
    bool allowDelete;
    bool selected;
    std::vector<std::string> events;
  };
  // Only the first case deletes. There Delete asks a question, answered Yes from the queue, and
  // raises BeforeDelete and AfterDelete with the selected item's index 2 ahead of the KeyDown.
  const std::vector<Case> cases = {
      {"allowed and selected", true, true, {"BeforeDelete 2", "AfterDelete 2", "KeyDown 46 0"}},
      {"not allowed", false, true, {"KeyDown 46 0"}},
      {"nothing selected", true, false, {"KeyDown 46 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto schedule = MakeMay();
    Add(*schedule, 1, 8, 0, 30);
    const auto second = Add(*schedule, 2, 8, 0, 30);
    schedule->SetAllowDelete(c.allowDelete);
    if (c.selected) schedule->SetSelectedItem(second);
    GridEngine& engine = EngineOf(*schedule);
    CommandEventLog log(engine);
    // The message box log is cleared after building the schedule, so Boxes() counts only what the
    // Delete key shows.
    platform_.MessageBoxes().ClearLog();
    platform_.MessageBoxes().QueueAnswer(MsgResult::Yes);

    engine.HandleKeyDown(kDelete, 0);

    EXPECT_EQ(log.Lines(), c.events);
    // Three events mean the item was deleted, leaving one of the two items and one shown box.
    // Otherwise both items remain and nothing was asked.
    EXPECT_EQ(schedule->ScheduleItems()->Count(), c.events.size() == 3 ? 1 : 2);
    EXPECT_EQ(Boxes().size(), c.events.size() == 3 ? 1u : 0u);
  }
}

// After the deletion nothing stays selected, so a second Delete neither asks nor deletes and only
// reports the key.
TEST_F(KeyCommandsTest, DeleteAgainAfterTheSelectedItemWentDeletesNothingAndReportsNothing) {
  auto schedule = MakeMay();
  Add(*schedule, 1, 8, 0, 30);
  schedule->SetSelectedItem(Add(*schedule, 2, 8, 0, 30));
  GridEngine& engine = EngineOf(*schedule);
  platform_.MessageBoxes().QueueAnswer(MsgResult::Yes);
  engine.HandleKeyDown(kDelete, 0);
  ASSERT_EQ(schedule->ScheduleItems()->Count(), 1);
  // The log starts after the first Delete, so only the second key's events are checked.
  CommandEventLog log(engine);
  platform_.MessageBoxes().ClearLog();

  engine.HandleKeyDown(kDelete, 0);

  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"KeyDown 46 0"}));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(schedule->ScheduleItems()->Count(), 1);
}

TEST_F(KeyCommandsTest, AViewScrolledWhileAPressWasPendingIsDrawnWhenThePressEnds) {
  auto schedule = MakeScrolledMay();
  GridEngine& engine = EngineOf(*schedule);
  // The view returns to the first day and row before the item is added, so the item is laid out
  // from the top of the grid.
  engine.HScroll().SetValue(0);
  engine.VScroll().SetValue(0);
  // 11:00 is row 6 of a day from 08:00 in half hours.
  const auto item = Add(*schedule, 1, 11, 0, 30);
  ASSERT_EQ(item->DrawTop(), RowY(6));
  Screen(engine).ClearLog();

  // While a press is pending, scrolling with the Down key changes the bar value but holds back the
  // repaint until the release.
  engine.PointerDown(kLeft, 0, InColumn(3), InRow(1));
  engine.HandleKeyDown(kDown, 0);
  EXPECT_EQ(engine.VScroll().Value(), 1);
  EXPECT_EQ(RepaintCount(engine), 0u) << "the press holds the repaint back";
  engine.PointerUp(kLeft, 0, InColumn(3), InRow(1));

  EXPECT_EQ(RepaintCount(engine), 1u);
  // After the deferred repaint the item is drawn one row higher, at row 5, matching the scroll of
  // one row.
  EXPECT_EQ(item->DrawTop(), RowY(5));
}

}  // namespace
}  // namespace vantrel::grid::testing
