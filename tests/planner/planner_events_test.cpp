/*
 * Drives the planner engine with pointer and key input and checks the events it raises, their
 * arguments and their order, and how the scroll bars and tooltips follow. Listen logs each event
 * as one string. Click presses and releases through the engine, which raises MouseDown, then any
 * click event for the place, then MouseUp. Other tests call the Show methods, drag the time bar's
 * thumb, and let a handler destroy the planner during a release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planner/planner_fixture.h"

namespace vantrel::planner::testing {
namespace {

// Records every event the planner raises, with its arguments, in order.
class PlannerEvents : public PlannerFixture {
 protected:
  void Listen(WeekPlanner& p) {
    // Builds one handler per event name for the events that carry button, shift and coordinates;
    // the coordinates are truncated to int so the log compares exactly.
    const auto xy = [this](const char* name) {
      return [this, name](int16_t& b, int16_t& s, float& x, float& y) {
        log_.push_back(std::string(name) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                       std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
      };
    };
    connections_.push_back(p.MouseDown.Connect(xy("MouseDown")));
    connections_.push_back(p.MouseMove.Connect(xy("MouseMove")));
    connections_.push_back(p.MouseUp.Connect(xy("MouseUp")));
    connections_.push_back(p.BackGroundClick.Connect(xy("BackGroundClick")));
    connections_.push_back(p.TimeMarginClick.Connect(xy("TimeMarginClick")));
    connections_.push_back(p.CategoryClick.Connect([this] { log_.push_back("CategoryClick"); }));
    connections_.push_back(p.CategoryHeaderClick.Connect([this] { log_.push_back("CategoryHeaderClick"); }));
    connections_.push_back(
        p.ScheduleItemClick.Connect([this](int32_t i) { log_.push_back("ScheduleItemClick " + std::to_string(i)); }));
    // Only the date, as its serial number, and the button are logged for a day header click.
    connections_.push_back(p.DayHeaderClick.Connect([this](Date d, int16_t& b, int16_t&, float&, float&) {
      log_.push_back("DayHeaderClick " + std::to_string(static_cast<int>(d)) + " " + std::to_string(b));
    }));
    connections_.push_back(p.KeyDown.Connect([this](int16_t& k, int16_t& s) {
      log_.push_back("KeyDown " + std::to_string(k) + " " + std::to_string(s));
    }));
  }
  void Click(WeekPlanner& p, int16_t button, float x1, float y1, float x2, float y2) {
    Engine(p).PointerDown(button, 0, x1, y1);
    Engine(p).PointerUp(button, 0, x2, y2);
  }

  std::vector<std::string> log_;
  std::vector<Connection> connections_;
};

// Forty pixels into the rows, inside the third row, below the short item at midnight.
constexpr float kInRows = kY0 + 40;

TEST_F(PlannerEvents, ClicksByPlace) {
  auto planner = Make(400, true);
  planner->Categories()->Add("Red", 0x000000FF);
  planner->ScheduleItems()->Add("A", DateSerial(1997, 12, 29), TimeSerial(0, 0, 0), 10, "short");
  planner->Refresh();
  // The days start right of both the margin and the category bar, which is on in this test.
  const int x0 = Engine(*planner).TimeMarginWidth() + Engine(*planner).GetCategoryBarWidth();
  Listen(*planner);
  // The expected click event comes between MouseDown and MouseUp, and an empty string means none.
  // Pressing in one place and releasing in another, or using the right button on an item, raises
  // no click event. Margin and background clicks report the release point. The header click at x0
  // + 30 falls in the second column, 27 to 53 pixels from x0, so it names Monday 29 Dec 1997.
  struct Case {
    const char* what;
    int16_t button;
    float x1, y1, x2, y2;
    std::string click;
  } cases[] = {
      {"day header", 1, x0 + 30.f, 20, x0 + 40.f, 30,
       "DayHeaderClick " + std::to_string(static_cast<int>(DateSerial(1997, 12, 29))) + " 1"},
      {"header left of the days", 1, 10, 20, 12, 22, ""},
      {"time margin", 2, 10, kInRows, 20, kInRows, "TimeMarginClick 2 0 20 " + std::to_string(int(kInRows))},
      {"margin to days", 1, 10, kInRows, x0 + 100.f, kInRows, ""},
      {"category stripe", 1, kMarginWidth + 2.f, kInRows, kMarginWidth + 3.f, kInRows, "CategoryClick"},
      {"category header", 1, kMarginWidth + 2.f, 20, kMarginWidth + 3.f, 20, "CategoryHeaderClick"},
      // A ten-minute item is a few pixels high: its drawn box still takes the click.
      {"short item", 1, x0 + kDayWidth + 8.f, kY0 + 2.f, x0 + kDayWidth + 9.f, kY0 + 3.f, "ScheduleItemClick 1"},
      {"short item, right button", 2, x0 + kDayWidth + 8.f, kY0 + 2.f, x0 + kDayWidth + 9.f, kY0 + 3.f, ""},
      {"background", 1, x0 + 100.f, kInRows, x0 + 101.f, kInRows,
       "BackGroundClick 1 0 " + std::to_string(x0 + 101) + " " + std::to_string(int(kInRows))},
  };
  for (const Case& c : cases) {
    log_.clear();
    Click(*planner, c.button, c.x1, c.y1, c.x2, c.y2);
    // MouseDown and MouseUp are raised in every case with shift 0, at the press point and the
    // release point.
    std::vector<std::string> expected{"MouseDown " + std::to_string(c.button) + " 0 " +
                                      std::to_string(static_cast<int>(c.x1)) + " " +
                                      std::to_string(static_cast<int>(c.y1))};
    if (!c.click.empty()) expected.push_back(c.click);
    expected.push_back("MouseUp " + std::to_string(c.button) + " 0 " + std::to_string(static_cast<int>(c.x2)) + " " +
                       std::to_string(static_cast<int>(c.y2)));
    EXPECT_EQ(log_, expected) << c.what;
  }
}

// A click names the item by its position at the time of the click, and only
// boxes the planner drew count: not an item removed since, nor one whose box
// another control placed.
TEST_F(PlannerEvents, ItemClicksNameTheCurrentPositionOfABoxThePlannerDrew) {
  auto planner = Make(400);
  auto& items = *planner->ScheduleItems();
  items.Add("A", DateSerial(1997, 12, 29), TimeSerial(1, 0, 0), 60, "");
  items.Add("B", DateSerial(1997, 12, 30), TimeSerial(1, 0, 0), 60, "");
  items.Add("C", DateSerial(1998, 2, 3), TimeSerial(1, 0, 0), 60, "other week");
  planner->Refresh();
  Listen(*planner);
  // Eight pixels into the Monday and Tuesday columns lies inside a box running from +6 to +21; y
  // is four pixels into the 1:00 row.
  const float mondayX = kMarginWidth + kDayWidth + 8.f;
  const float tuesdayX = kMarginWidth + 2 * kDayWidth + 8.f;
  const float y = kY0 + 2 * kRowHeight + 4.f;
  // Another control drew C where a click lands: the planner did not.
  items.Item(Variant("C"))->Internal().SetDrawLeft(kMarginWidth + 3 * kDayWidth + 6);
  items.Item(Variant("C"))->Internal().SetDrawTop(kY0 + 2 * kRowHeight);
  items.Item(Variant("C"))->Internal().SetDrawSize(15, 32);
  // Removing A after the redraw moves B to position 1 and leaves A's old box on screen with no
  // item.
  items.Remove(Variant("A"));
  const auto clicks = [&](float x) {
    log_.clear();
    Click(*planner, 1, x, y, x + 1, y);
    std::vector<std::string> found;
    for (const std::string& line : log_)
      if (line.rfind("ScheduleItemClick", 0) == 0 || line.rfind("BackGroundClick", 0) == 0)
        found.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
    return found;
  };
  EXPECT_EQ(clicks(tuesdayX), std::vector<std::string>{"ScheduleItemClick 1"});
  EXPECT_EQ(clicks(mondayX), std::vector<std::string>{"BackGroundClick 1"});
  EXPECT_EQ(clicks(kMarginWidth + 3 * kDayWidth + 8.f), std::vector<std::string>{"BackGroundClick 1"});
}

TEST_F(PlannerEvents, NoMoveEventsOrTipsWhileHeld) {
  auto planner = Make(400, true);
  planner->Categories()->Add("Red", 0x000000FF);
  planner->Refresh();
  Listen(*planner);
  // Hovering over the category stripe with no button down sets the category's name as the tooltip.
  Engine(*planner).PointerMove(0, 0, kMarginWidth + 2.f, kInRows);
  EXPECT_EQ(Engine(*planner).picScreenWindow().ToolTipText(), "Red");
  Engine(*planner).PointerDown(1, 0, 200, kInRows);
  log_.clear();
  Engine(*planner).picScreenWindow().SetToolTipText("");
  // The move is made with button 1 held after the press and with the tooltip cleared, so neither
  // an event nor a new tip may appear.
  Engine(*planner).PointerMove(1, 0, kMarginWidth + 2.f, kInRows);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(Engine(*planner).picScreenWindow().ToolTipText(), "");
}

TEST_F(PlannerEvents, KeysMoveTheTimeBarThenRaiseKeyDown) {
  auto planner = Make(200);
  Listen(*planner);
  auto& bar = VBar(*planner);
  // Starting from 0, each case starts from the value the one before left: one step down, a large
  // step down, one step up, a large step up to 0. Then, with shift 2, two of the keys jump to Max
  // and to 0, and without shift they leave the value alone. A key that moves nothing still raises
  // KeyDown.
  struct Case {
    int16_t key;
    int16_t shift;
    int expected;
  } cases[] = {
      {40, 0, 1}, {34, 0, 1 + bar.LargeChange()}, {38, 0, bar.LargeChange()}, {33, 0, 0}, {38, 0, 0},
      {35, 0, 0}, {35, 2, bar.Max()},             {36, 0, bar.Max()},         {36, 2, 0}, {39, 0, 0},
  };
  for (const Case& c : cases) {
    log_.clear();
    Engine(*planner).KeyPressed(c.key, c.shift);
    EXPECT_EQ(bar.Value(), c.expected) << c.key << " " << c.shift;
    // Every key raises exactly one KeyDown with its code and shift.
    EXPECT_EQ(log_, (std::vector<std::string>{"KeyDown " + std::to_string(c.key) + " " + std::to_string(c.shift)}));
  }
}

TEST_F(PlannerEvents, ShowMethods) {
  auto planner = Make(200);
  WeekPlanner& p = *planner;
  // Days just outside 1998 are refused by a new instance.
  EXPECT_FALSE(p.ShowDay(DateSerial(1997, 12, 31)));
  EXPECT_FALSE(p.ShowDay(DateSerial(1999, 1, 1)));
  EXPECT_TRUE(p.ShowDay(DateSerial(1998, 3, 12)));
  // The first visible day is the Sunday on or before the day shown.
  EXPECT_EQ(Engine(p).GetFirstVisibleDay(), DateSerial(1998, 3, 8));
  EXPECT_EQ(WeekBar(p).Caption(), "Mar");
  EXPECT_TRUE(p.ShowDay(DateSerial(1998, 12, 31)));
  // The last week of 1998 is position 52, and its caption names both months the week touches.
  EXPECT_EQ(WeekBar(p).Value(), 52);
  EXPECT_EQ(WeekBar(p).Caption(), "Dec / Jan");

  EXPECT_TRUE(p.ShowTime(TimeSerial(9, 0, 0)));
  // Rows are half an hour, so 9:00 is row 18; 23:30 lies past the last scroll position and the bar
  // stops at Max.
  EXPECT_EQ(VBar(p).Value(), 18);
  EXPECT_TRUE(p.ShowTime(TimeSerial(23, 30, 0)));
  EXPECT_EQ(VBar(p).Value(), VBar(p).Max());
  p.SetStartTime(TimeSerial(6, 0, 0));
  // Once the start time is 6:00, a time before it cannot be shown.
  EXPECT_FALSE(p.ShowTime(TimeSerial(5, 0, 0)));

  p.ScheduleItems()->Add("A", DateSerial(1998, 6, 3), TimeSerial(10, 0, 0), 30, "");
  EXPECT_TRUE(p.ShowItem(1));
  EXPECT_EQ(Engine(p).GetFirstVisibleDay(), DateSerial(1998, 5, 31));
  // Positions are 1-based: 2 is past the single item and -1 is refused with false, but 0 throws.
  EXPECT_FALSE(p.ShowItem(2));
  EXPECT_FALSE(p.ShowItem(-1));
  EXPECT_THROW(p.ShowItem(0), Error);
}

TEST_F(PlannerEvents, ThumbDragShowsTheTimeTipAndTimerHidesIt) {
  auto planner = Make(200);
  Engine(*planner).Show();
  // Drag positions are time bar values in half-hour rows: 4 gives 2:00 AM, and a drag through 6 to
  // 7 ends at 3:30 AM.
  VBar(*planner).UserDragThumb({4});
  platform::TipWindow* tip = Engine(*planner).picToolTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Text(), "2:00 AM");
  EXPECT_FALSE(tip->Visible());  // the drag's Change hides it as the view follows
  VBar(*planner).UserDragThumb({6, 7});
  EXPECT_EQ(tip->Text(), "3:30 AM");
}

// A handler may destroy the planner: the release stops touching it.
TEST_F(PlannerEvents, HandlerMayDestroyThePlanner) {
  auto planner = Make(400);
  // The engine reference is taken before the click because the handler resets the only owner of
  // the planner during the release.
  PlannerEngine& engine = Engine(*planner);
  auto conn = planner->BackGroundClick.Connect([&](int16_t&, int16_t&, float&, float&) { planner.reset(); });
  engine.PointerDown(1, 0, 200, kInRows);
  engine.PointerUp(1, 0, 200, kInRows);
  EXPECT_EQ(planner, nullptr);
}

}  // namespace
}  // namespace vantrel::planner::testing
