#pragma once
// Grid controls on the headless platform with recording surfaces and the
// pinned test font, so that a test can check what the drawing procedures issue
// and where.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "support/recording_surface.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/font.h"
#include "vantrel/platform/services.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/room_schedule.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/platform/headless/headless_host_container.h"
#include "vantrel/platform/headless/headless_scroll_bar.h"

namespace vantrel::grid::testing {

using vantrel::testing::RecordedOp;
using vantrel::testing::RecordingSurface;
using vantrel::testing::SurfaceOp;

// DejaVu Sans at the classic 8.25 points: 13-pixel lines, columns 82, rows 16,
// margin 50; the day header is 34 pixels high and the room header 17.
inline constexpr const char* kTestFace = "DejaVu Sans";
inline constexpr double kTestPointSize = 8.25;
inline constexpr int kColumnWidth = 82;
inline constexpr int kRowHeight = 16;
inline constexpr int kMarginWidth = 50;
inline constexpr int kDayHeader = 34;
inline constexpr int kRoomHeader = 17;
inline constexpr int kBarThickness = 17;
inline constexpr Color kWhite = 0x00FFFFFF;

inline platform::FontPtr TestFont() { return std::make_shared<platform::Font>(kTestFace, kTestPointSize); }

class GridFixture : public ::testing::Test {
 protected:
  GridFixture() : surfaces_(std::make_shared<vantrel::testing::RecordingSurfaceFactory>()) {
    platform::Current().surfaces = surfaces_;
  }

  // A control with the pinned font and the defaults of a new instance, laid
  // out at the given size (not laid out when width is 0).
  template <class Control>
  std::unique_ptr<Control> Make(int width = 800, int height = 600) {
    auto control = std::make_unique<Control>();
    control->SetFont(TestFont());
    control->InitProperties();
    if (width > 0) control->Resize(width, height);
    return control;
  }
  std::unique_ptr<Schedule> MakeSchedule(int width = 800, int height = 600) { return Make<Schedule>(width, height); }
  std::unique_ptr<RoomSchedule> MakeRoomSchedule(int width = 800, int height = 600) {
    return Make<RoomSchedule>(width, height);
  }

  static RecordingSurface& Screen(GridEngine& engine) { return dynamic_cast<RecordingSurface&>(engine.picScreen()); }
  static platform::headless::HeadlessHostContainer& Site(GridEngine& engine) {
    return dynamic_cast<platform::headless::HeadlessHostContainer&>(engine.Site());
  }
  static platform::headless::HeadlessScrollBar& Bar(platform::ScrollBar& bar) {
    return dynamic_cast<platform::headless::HeadlessScrollBar&>(bar);
  }
  // Complete repaints since the log was last cleared: each begins by clearing the surface.
  static size_t RepaintCount(GridEngine& engine) { return Screen(engine).OpsOf(SurfaceOp::Clear).size(); }
  // The operations of one kind issued while fn ran.
  template <class Fn>
  static std::vector<RecordedOp> OpsDuring(GridEngine& engine, SurfaceOp op, Fn fn) {
    Screen(engine).ClearLog();
    fn();
    return Screen(engine).OpsOf(op);
  }

  const std::vector<platform::MessageBoxRequest>& Boxes() const { return platform_.MessageBoxes().Shown(); }
  // The texts of the error boxes shown so far.
  std::vector<std::string> ErrorTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : Boxes())
      if (box.caption == "Error!") texts.push_back(box.text);
    return texts;
  }

  vantrel::testing::ScopedHeadlessPlatform platform_;
  std::shared_ptr<vantrel::testing::RecordingSurfaceFactory> surfaces_;
};

// Rectangles and lines as plain tuples, for comparing with expected coordinates.
struct Box4 {
  int a, b, c, d;
  bool operator==(const Box4&) const = default;
};
inline Box4 CoordsOf(const RecordedOp& op) { return {op.a, op.b, op.c, op.d}; }
inline void PrintTo(const Box4& box, std::ostream* out) {
  *out << "(" << box.a << ", " << box.b << ", " << box.c << ", " << box.d << ")";
}
inline std::vector<Box4> CoordsOf(const std::vector<RecordedOp>& ops) {
  std::vector<Box4> boxes;
  for (const RecordedOp& op : ops) boxes.push_back(CoordsOf(op));
  return boxes;
}

}  // namespace vantrel::grid::testing
