/*
 * These tests drive a headless scroll bar made through the platform's widget factory. The fixture
 * logs the Change, Scroll and GotFocus events, each with the bar's value at that moment, so a test
 * can check both the order of events and the positions they report. Code sets the limits and the
 * position through setters, while the User* methods simulate clicks and thumb drags; these are
 * refused when the bar is disabled or hidden, and they give the bar the focus first. Out-of-range
 * writes throw without changing anything or raising any event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "vantrel/platform/headless/headless_scroll_bar.h"

namespace vantrel::platform {
namespace {

using headless::HeadlessScrollBar;

class ScrollBarTest : public ::testing::Test {
 protected:
  ScrollBarTest() {
    // The factory returns the general widget type, so the pointer is cast to reach the headless
    // User* methods and then rewrapped.
    bar_ = std::unique_ptr<HeadlessScrollBar>(static_cast<HeadlessScrollBar*>(
        platform_.Widgets().CreateScrollBar(nullptr, "VScroll", Orientation::Vertical).release()));
    changes_ = bar_->Change.Connect([this] { log_.push_back("Change " + std::to_string(bar_->Value())); });
    scrolls_ = bar_->Scroll.Connect([this] { log_.push_back("Scroll " + std::to_string(bar_->Value())); });
    focus_ = bar_->GotFocus.Connect([this] { log_.push_back("GotFocus"); });
  }

  // Min is set first, then max, then the value. The log is cleared afterwards because the limit
  // setters can move the value and raise Change during setup.
  void Limits(int min, int max, int value) {
    bar_->SetMin(min);
    bar_->SetMax(max);
    bar_->SetValue(value);
    log_.clear();
  }

  // Members are destroyed in reverse order, so the connections go first, before the log and the
  // bar their handlers use, and the platform outlives the bar.
  testing::ScopedHeadlessPlatform platform_;
  std::unique_ptr<HeadlessScrollBar> bar_;
  std::vector<std::string> log_;
  Connection changes_, scrolls_, focus_;
};

TEST_F(ScrollBarTest, NewBarHasTheStandardThicknessAndDefaults) {
  EXPECT_EQ(bar_->Geometry().width, kScrollBarThicknessTwips);
  EXPECT_EQ(bar_->GetOrientation(), Orientation::Vertical);
  EXPECT_EQ(bar_->Min(), 0);
  EXPECT_EQ(bar_->Max(), 32767);
  EXPECT_EQ(bar_->Value(), 0);
  EXPECT_EQ(bar_->SmallChange(), 1);
  EXPECT_EQ(bar_->LargeChange(), 1);
}

TEST_F(ScrollBarTest, MovingALimitPastThePositionMovesItAndRaisesChange) {
  Limits(0, 40, 30);
  // The value 30 no longer fits under a maximum of 12, so it is pulled down to 12 and Change is
  // raised.
  bar_->SetMax(12);
  EXPECT_EQ(bar_->Value(), 12);
  bar_->SetMax(50);  // the position fits: nothing moves
  bar_->SetMin(20);
  EXPECT_EQ(bar_->Value(), 20);
  EXPECT_EQ(log_, (std::vector<std::string>{"Change 12", "Change 20"}));
}

TEST_F(ScrollBarTest, ChangeOnlyWhenThePositionChanges) {
  Limits(0, 10, 0);
  bar_->SetValue(0);
  bar_->SetValue(7);
  bar_->SetValue(7);
  EXPECT_EQ(log_, (std::vector<std::string>{"Change 7"}));
}

TEST_F(ScrollBarTest, ValuesOutsideTheirRangeRaise380AndChangeNothing) {
  Limits(0, 100, 50);
  const std::vector<std::pair<std::string, std::function<void()>>> writes = {
      {"min above 16 bits", [&] { bar_->SetMin(32768); }},
      {"max below 16 bits", [&] { bar_->SetMax(-32769); }},
      {"value above 16 bits", [&] { bar_->SetValue(40000); }},
      {"value above the maximum", [&] { bar_->SetValue(101); }},
      {"value below the minimum", [&] { bar_->SetValue(-1); }},
      {"small change 0", [&] { bar_->SetSmallChange(0); }},
      {"large change above 16 bits", [&] { bar_->SetLargeChange(32768); }},
  };
  for (const auto& [what, write] : writes) {
    try {
      write();
      ADD_FAILURE() << what << " was accepted";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), errnum::kInvalidPropertyValue) << what;
      EXPECT_EQ(e.Description(), "Invalid property value") << what;
    }
  }
  // Every rejected write left all five properties and the log as they were before.
  EXPECT_EQ(bar_->Min(), 0);
  EXPECT_EQ(bar_->Max(), 100);
  EXPECT_EQ(bar_->Value(), 50);
  EXPECT_EQ(bar_->SmallChange(), 1);
  EXPECT_EQ(bar_->LargeChange(), 1);
  EXPECT_TRUE(log_.empty());
}

TEST_F(ScrollBarTest, TheFullSixteenBitRangeIsAccepted) {
  bar_->SetMin(-32768);
  bar_->SetMax(32767);
  bar_->SetValue(-32768);
  EXPECT_EQ(bar_->Value(), -32768);
}

TEST_F(ScrollBarTest, UserClicksStepAndStopAtTheLimits) {
  Limits(0, 10, 8);
  bar_->SetSmallChange(1);
  bar_->SetLargeChange(4);
  // The first user action gives the bar the focus, so GotFocus is logged before the first Change.
  EXPECT_TRUE(bar_->UserLineDown());  // 9
  EXPECT_TRUE(bar_->UserPageDown());  // 10, not 13
  // Returns true even though the value stays at 10: the result tells whether the bar accepted the
  // input, not whether the value moved.
  EXPECT_TRUE(bar_->UserLineDown());  // at the maximum: no change
  EXPECT_TRUE(bar_->UserPageUp());    // 6
  EXPECT_TRUE(bar_->UserLineUp());    // 5
  EXPECT_EQ(log_, (std::vector<std::string>{"GotFocus", "Change 9", "Change 10", "Change 6", "Change 5"}));
}

TEST_F(ScrollBarTest, ABarWithMinimumAboveMaximumStepsTowardItsMaximum) {
  Limits(10, 0, 5);
  bar_->SetLargeChange(3);
  // With min 10 above max 0, page down moves toward the maximum: 5 - 3 = 2.
  bar_->UserPageDown();
  EXPECT_EQ(bar_->Value(), 2);
  for (int i = 0; i < 3; ++i) bar_->UserPageUp();  // 5, 8, then 10 rather than 11
  EXPECT_EQ(bar_->Value(), 10);
}

TEST_F(ScrollBarTest, ThumbDragRaisesScrollAtEachPositionThenOneChange) {
  Limits(0, 20, 3);
  // Each drag position raises Scroll, and 25 is clamped to 20. A single Change follows at the end,
  // with the final value.
  EXPECT_TRUE(bar_->UserDragThumb({5, 9, 25}));
  EXPECT_EQ(log_, (std::vector<std::string>{"GotFocus", "Scroll 5", "Scroll 9", "Scroll 20", "Change 20"}));
}

TEST_F(ScrollBarTest, ThumbDraggedBackToItsStartRaisesNoChange) {
  Limits(0, 20, 3);
  // Setting the focus first keeps GotFocus out of the log, so only the drag's events are left.
  bar_->SetFocus();
  log_.clear();
  bar_->UserDragThumb({8, 3});
  EXPECT_EQ(log_, (std::vector<std::string>{"Scroll 8", "Scroll 3"}));
}

TEST_F(ScrollBarTest, FocusHandlerMayPassTheFocusOnBeforeTheChange) {
  // A grid control hands the focus straight on to its surface when a bar gets it.
  auto surface = platform_.Widgets().CreatePictureBox(nullptr, "picScreen");
  // Connected after the fixture's logger, this handler moves the focus away inside GotFocus. The
  // line-down step must still take effect after that.
  auto passOn = bar_->GotFocus.Connect([&] { surface->SetFocus(); });
  Limits(0, 10, 0);
  bar_->UserLineDown();
  EXPECT_TRUE(surface->HasFocus());
  EXPECT_EQ(bar_->Value(), 1);
}

TEST_F(ScrollBarTest, DisabledOrHiddenBarIgnoresTheUser) {
  Limits(0, 10, 0);
  bar_->SetEnabled(false);
  EXPECT_FALSE(bar_->UserLineDown());
  bar_->SetEnabled(true);
  bar_->SetVisible(false);
  EXPECT_FALSE(bar_->UserDragThumb({5}));
  EXPECT_EQ(bar_->Value(), 0);
  EXPECT_TRUE(log_.empty());
  // Code still moves a disabled bar.
  bar_->SetValue(4);
  EXPECT_EQ(log_, (std::vector<std::string>{"Change 4"}));
}

TEST_F(ScrollBarTest, NestedChangeFromAChangeHandlerIsDelivered) {
  // Lowering a maximum from a Change handler moves the position again, as a
  // repaint that re-configures its bars does.
  Limits(0, 10, 8);
  bool lowered = false;
  // This handler runs after the logger. Lowering the maximum inside it raises a nested Change,
  // which the logger records as "Change 2"; the `lowered` flag stops that nested Change from
  // lowering the maximum again.
  auto lower = bar_->Change.Connect([&] {
    if (lowered) return;
    lowered = true;
    bar_->SetMax(2);
  });
  bar_->SetValue(9);
  EXPECT_EQ(bar_->Value(), 2);
  EXPECT_EQ(log_, (std::vector<std::string>{"Change 9", "Change 2"}));
}

TEST_F(ScrollBarTest, CaptionedBarKeepsItsCaption) {
  auto week = platform_.Widgets().CreateCaptionedScrollBar(nullptr, "HScroll");
  EXPECT_EQ(week->GetOrientation(), Orientation::Horizontal);
  // A captioned bar is horizontal and 13 pixels high, with the height expressed in twips.
  EXPECT_EQ(week->Geometry().height, PixelsToTwips(13));
  week->SetCaption("Dec / Jan");
  EXPECT_EQ(week->Caption(), "Dec / Jan");
}

}  // namespace
}  // namespace vantrel::platform
