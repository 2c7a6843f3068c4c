// What lies under the pointer, as plain functions: the item boxes as drawn
// (corners, edges, overlaps), the category bars' tool tips, and the click a
// press and a release make together.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "vantrel/grid/hit_test.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::grid {

// Found by the test framework beside the types they print.
void PrintTo(const BarTipTarget& t, std::ostream* out) { *out << "group " << t.group << " element " << t.element; }
void PrintTo(const Click& c, std::ostream* out) {
  *out << "kind " << static_cast<int>(c.kind) << " column " << c.column << " item " << c.item;
}

namespace {

// An item whose box was drawn at the given place.
std::shared_ptr<clsScheduleEl> Drawn(clsScheduleCol& items, int left, int top, int width, int height) {
  auto item = items.Add("", 36526, 0, 30, "");
  item->Internal().SetDrawLeft(left);
  item->Internal().SetDrawTop(top);
  item->Internal().SetDrawSize(width, height);
  return item;
}

struct BoxCase {
  float x, y;
  bool hit;
};

TEST(HitTestTest, AnItemIsHitOnExactlyThePixelsOfItsDrawnBox) {
  clsScheduleCol items;
  // Drawn over columns 52..129 and rows 66..97.
  auto item = Drawn(items, 52, 66, 78, 32);
  const BoxCase cases[] = {
      {52, 66, true},     {129, 66, true},   {52, 97, true},    {129, 97, true},  // the four corner pixels
      {129.9f, 97.9f, true},                                                     // inside the last pixel
      {51.9f, 70, false}, {130, 70, false},  {60, 65.9f, false}, {60, 98, false},  // just outside each edge
      {90, 80, true},
  };
  for (const BoxCase& c : cases)
    EXPECT_EQ(DrawnBoxContains(*item, {c.x, c.y}), c.hit) << "at " << c.x << ", " << c.y;
}

TEST(HitTestTest, AnItemThatWasNotDrawnIsNeverHit) {
  clsScheduleCol items;
  auto item = items.Add("", 36526, 0, 30, "");
  const auto far = static_cast<float>(clsScheduleEl::kNotDrawn);
  EXPECT_FALSE(DrawnBoxContains(*item, {far, far}));
  EXPECT_FALSE(DrawnBoxContains(*item, {0, 0}));
}

TEST(HitTestTest, OfOverlappingItemsTheLowerIndexWins) {
  clsScheduleCol items;
  Drawn(items, 52, 34, 78, 32);   // 1
  Drawn(items, 52, 50, 78, 32);   // 2, lower half of 1 overlaps
  Drawn(items, 134, 50, 78, 32);  // 3, next column
  const PointerPoint overlap{60, 55};
  const PointerPoint onlySecond{60, 70};
  const PointerPoint nothing{131, 70};  // the gap between the columns
  EXPECT_EQ(FirstItemUnder(items, std::span(&overlap, 1)), 1);
  EXPECT_EQ(FirstItemUnder(items, std::span(&onlySecond, 1)), 2);
  EXPECT_EQ(FirstItemUnder(items, std::span(&nothing, 1)), 0);
  // Both points of a click: the first item holding both.
  const PointerPoint both[] = {{60, 40}, {60, 75}};
  EXPECT_EQ(FirstItemUnder(items, both), 0);
  const PointerPoint bothInSecond[] = {{60, 66}, {60, 75}};
  EXPECT_EQ(FirstItemUnder(items, bothInSecond), 2);
  EXPECT_EQ(FirstItemUnder(clsScheduleCol(), std::span(&overlap, 1)), 0);
}

struct TipCase {
  int x, y;
  std::optional<BarTipTarget> target;
};

TEST(HitTestTest, CategoryBarTipsNameTheTitleOrTheCategoryUnderThePointer) {
  // Margin 50, header 34. The main bar: 3 categories under a title 52 wide
  // (50..102). Groups: 4 categories in 20 pixels (102..122), then 2 under a
  // title 30 wide (122..152).
  const CategoryBars bars{50, 34, {52, 3}, {{20, 4}, {30, 2}}};
  const TipCase cases[] = {
      {49, 40, std::nullopt},   {153, 40, std::nullopt},          // beside the bars
      {50, 10, BarTipTarget{0, 0}}, {102, 33, BarTipTarget{0, 0}},  // the main title, up to M + C
      {50, 34, BarTipTarget{0, 1}}, {55, 40, BarTipTarget{0, 1}},   // the first strip includes x = M
      {56, 40, BarTipTarget{0, 2}}, {65, 40, BarTipTarget{0, 3}},
      {66, 40, std::nullopt},                                     // the title's extra width has no category
      {102, 40, BarTipTarget{1, 1}},                              // x = M + C goes on to the first group
      {107, 40, BarTipTarget{1, 1}}, {108, 40, BarTipTarget{1, 2}}, {122, 40, BarTipTarget{1, 4}},
      {122, 10, BarTipTarget{1, 0}}, {123, 10, BarTipTarget{2, 0}}, {152, 10, BarTipTarget{2, 0}},
      {123, 40, BarTipTarget{2, 1}}, {132, 40, BarTipTarget{2, 2}},
      {133, 40, std::nullopt},                                    // past the second group's strips
  };
  for (const TipCase& c : cases) EXPECT_EQ(BarTipAt(bars, c.x, c.y), c.target) << "at " << c.x << ", " << c.y;
}

struct ClickCase {
  const char* what;
  PointerPoint down, up;
  int32_t itemUnderBoth;
  Click expected;
  bool asksForItem;
};

TEST(HitTestTest, APressAndAReleaseMakeOneClick) {
  // Header 34, margin 50, columns from 102, 82 wide.
  const PointerZones zones{GridKind::Days, 34, 50, 102, 82};
  const Click none{};
  const Click category{ClickKind::Category, 0, 0};
  const Click background{ClickKind::Background, 0, 0};
  const ClickCase cases[] = {
      {"one header", {110, 10}, {180, 20}, 0, {ClickKind::Header, 0, 0}, false},
      {"the third header", {300, 0}, {340, 34}, 0, {ClickKind::Header, 2, 0}, false},
      {"two headers", {110, 10}, {190, 10}, 0, none, true},
      {"rounded onto the first column", {101.6f, 10}, {110, 10}, 0, {ClickKind::Header, 0, 0}, false},
      {"left of the columns, in the bars' title", {101.4f, 10}, {60, 20}, 0, {ClickKind::CategoryHeader, 0, 0},
       false},
      {"in the time margin", {10, 40}, {20, 200}, 0, {ClickKind::TimeMargin, 0, 0}, false},
      {"from the margin into the grid", {10, 40}, {200, 200}, 5, none, false},
      {"on the margin's top line", {10, 34}, {10, 50}, 0, none, true},
      {"above the margin", {10, 10}, {12, 12}, 0, none, true},
      {"in the bars", {60, 40}, {70, 300}, 0, category, false},
      {"from the bars' title into the bars", {60, 10}, {70, 40}, 0, none, true},
      {"on one item", {150, 100}, {160, 110}, 7, {ClickKind::Item, 0, 7}, true},
      {"on the empty grid", {150, 100}, {500, 300}, 0, background, true},
      {"from the grid into the margin", {150, 100}, {10, 100}, 0, none, true},
  };
  for (const ClickCase& c : cases) {
    bool asked = false;
    const Click click = ClassifyClick(zones, c.down, c.up, 1000, [&] {
      asked = true;
      return c.itemUnderBoth;
    });
    EXPECT_EQ(click, c.expected) << c.what;
    EXPECT_EQ(asked, c.asksForItem) << c.what;
  }
}

TEST(HitTestTest, HeaderColumnsBeyondTheLastOneAreNoHeaderClick) {
  const PointerZones zones{GridKind::Rooms, 17, 50, 50, 82};
  const auto noItem = [] { return 0; };
  EXPECT_EQ(ClassifyClick(zones, {140, 5}, {140, 5}, 1, noItem), (Click{ClickKind::Header, 1, 0}));
  EXPECT_EQ(ClassifyClick(zones, {220, 5}, {220, 5}, 1, noItem), Click{});
}

TEST(HitTestTest, FarPositionsAreComparedWithoutRounding) {
  // 2^24 + 1 is the first whole number a float cannot hold: rounded to float,
  // the columns' left edge would move onto the pixel left of it.
  constexpr int32_t kFarColumnsLeft = 16777217;
  const PointerZones zones{GridKind::Rooms, 17, 50, kFarColumnsLeft, 82};
  const auto noItem = [] { return 0; };
  const PointerPoint leftOfColumns{16777216.0f, 5};
  EXPECT_EQ(ClassifyClick(zones, leftOfColumns, leftOfColumns, 1000, noItem),
            (Click{ClickKind::CategoryHeader, 0, 0}));
  const PointerPoint onColumns{16777218.0f, 5};
  EXPECT_EQ(ClassifyClick(zones, onColumns, onColumns, 1000, noItem), (Click{ClickKind::Header, 0, 0}));
}

TEST(HitTestTest, WithoutCategoryBarsOnlyTheColumnsLeftEdgeIsTheCategoryArea) {
  const PointerZones zones{GridKind::Days, 34, 50, 50, 82};
  const auto noItem = [] { return 0; };
  EXPECT_EQ(ClassifyClick(zones, {50, 100}, {50, 200}, 1000, noItem), (Click{ClickKind::Category, 0, 0}));
  EXPECT_EQ(ClassifyClick(zones, {50.5f, 100}, {50, 200}, 1000, noItem), (Click{ClickKind::Background, 0, 0}));
}

}  // namespace
}  // namespace vantrel::grid
