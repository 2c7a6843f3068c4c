/*
 * Shared setup for the planner tests. It installs a recording surface factory into the headless
 * platform so that each planner's screen records its drawing calls, and it builds planners in a
 * fixed state. Its helpers cast the engine's parts to their headless types so that tests can drive
 * and inspect them. Box4 gathers a recorded op's four coordinates for comparison and readable
 * failure messages.
 */
#pragma once
// Week planners on the headless platform with recording surfaces and the
// pinned test font: 27-pixel days, 16-pixel rows, a 34-pixel header below a
// 13-pixel week bar, a 50-pixel time margin.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "support/recording_surface.h"
#include "vantrel/planner/detail/planner_access.h"
#include "vantrel/platform/font.h"
#include "vantrel/platform/headless/headless_host_container.h"
#include "vantrel/platform/headless/headless_scroll_bar.h"
#include "vantrel/platform/services.h"

namespace vantrel::planner::testing {

using vantrel::testing::RecordedOp;
using vantrel::testing::RecordingSurface;
using vantrel::testing::SurfaceOp;

inline constexpr double kTestPointSize = 8.25;
inline constexpr int kDayWidth = 27;
inline constexpr int kRowHeight = 16;
inline constexpr int kMarginWidth = 50;
inline constexpr int kHeader = 34;
inline constexpr int kWeekBar = 13;
// Top of the first row: 13 + 34 = 47 pixels.
inline constexpr int kY0 = kWeekBar + kHeader;

// Every call makes a new font object of the same face and size.
inline platform::FontPtr TestFont() { return std::make_shared<platform::Font>("DejaVu Sans", kTestPointSize); }

class PlannerFixture : public ::testing::Test {
 protected:
  // platform_ is declared before surfaces_, so the headless platform exists before the constructor
  // body installs the factory; planners made afterwards draw through it.
  PlannerFixture() : surfaces_(std::make_shared<vantrel::testing::RecordingSurfaceFactory>()) {
    platform::Current().surfaces = surfaces_;
  }

  // A planner with the pinned font, the defaults of a new instance and no
  // category bar (so that X0 is the margin), laid out at the given height.
  std::unique_ptr<WeekPlanner> Make(int height = 400, bool categoryBar = false) {
    auto planner = std::make_unique<WeekPlanner>();
    planner->SetFont(TestFont());
    planner->InitProperties();
    planner->SetCategoryBar(categoryBar);
    planner->Resize(0, height);
    return planner;
  }

  static PlannerEngine& Engine(WeekPlanner& planner) { return EngineOf(planner); }
  // Throws std::bad_cast if the screen surface did not come from the recording factory; the other
  // casting helpers behave the same way for their headless types.
  static RecordingSurface& Screen(WeekPlanner& planner) {
    return dynamic_cast<RecordingSurface&>(Engine(planner).picScreen());
  }
  static platform::headless::HeadlessHostContainer& Site(WeekPlanner& planner) {
    return dynamic_cast<platform::headless::HeadlessHostContainer&>(Engine(planner).Site());
  }
  static platform::headless::HeadlessScrollBar& VBar(WeekPlanner& planner) {
    return dynamic_cast<platform::headless::HeadlessScrollBar&>(Engine(planner).VScroll());
  }
  static platform::headless::HeadlessCaptionedScrollBar& WeekBar(WeekPlanner& planner) {
    return dynamic_cast<platform::headless::HeadlessCaptionedScrollBar&>(Engine(planner).HScroll());
  }
  template <class Fn>
  static std::vector<RecordedOp> OpsDuring(WeekPlanner& planner, SurfaceOp op, Fn fn) {
    // Clearing first limits the result to the ops recorded while fn runs, filtered to the one kind
    // asked for.
    Screen(planner).ClearLog();
    fn();
    return Screen(planner).OpsOf(op);
  }

  std::vector<std::string> ErrorTexts() const {
    std::vector<std::string> texts;
    // Only boxes captioned "Error!" count; other message boxes are skipped.
    for (const auto& box : platform_.MessageBoxes().Shown())
      if (box.caption == "Error!") texts.push_back(box.text);
    return texts;
  }

  vantrel::testing::ScopedHeadlessPlatform platform_;
  std::shared_ptr<vantrel::testing::RecordingSurfaceFactory> surfaces_;
};

struct Box4 {
  int a, b, c, d;
  bool operator==(const Box4&) const = default;
};
// The drawing tests compare a and b as the first corner and c and d as the second.
inline Box4 CoordsOf(const RecordedOp& op) { return {op.a, op.b, op.c, op.d}; }
// Lets gtest print a Box4 as its four numbers when an EXPECT_EQ fails.
inline void PrintTo(const Box4& box, std::ostream* out) {
  *out << "(" << box.a << ", " << box.b << ", " << box.c << ", " << box.d << ")";
}

}  // namespace vantrel::planner::testing
