#pragma once
// What lies under the pointer, as plain functions of the grid's geometry and
// of the boxes the drawing recorded on the items: the bands of the surface,
// the items, the category bars' tool tips, and the click that a press and a
// release make together. The hover highlight and the click events ask the
// same functions, so they always agree with each other and with the picture.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "vantrel/grid/grid_geometry.h"
#include "vantrel/model/schedule_items.h"

namespace vantrel::grid {

// A pointer position on the grid surface, in pixels as the platform reports it.
struct PointerPoint {
  float x = 0;
  float y = 0;
};

// Whole pixels of a reported coordinate: the nearest, halves to even.
int32_t WholePixels(double value);

// The bands of the surface the pointer rules look at.
struct PointerZones {
  GridKind kind = GridKind::Days;
  int32_t headerHeight = 0;  // H: the header band runs from 0 to H, both included
  int32_t marginWidth = 0;   // M: the time margin is [0, M)
  int32_t columnsLeft = 0;   // G: after the margin and all category bars
  int32_t columnWidth = 0;   // W
};
PointerZones ZonesOf(const GridState& g);

// Whether the point lies on the item's box as it was last drawn: the box the
// user sees, [left, left + width) by [top, top + height). An item that was not
// drawn has an empty box and is never hit.
bool DrawnBoxContains(const clsScheduleEl& item, PointerPoint point);
// The same for every one of the points.
bool DrawnBoxContainsAll(const clsScheduleEl& item, std::span<const PointerPoint> points);

// The first item (1-based, in collection order) whose drawn box contains all
// the points, walking the whole collection; 0 when there is none. Of
// overlapping items the lower index wins, the one drawn on top.
int32_t FirstItemUnder(const clsScheduleCol& items, std::span<const PointerPoint> points);

// The category bars as their tool tips see them (shown only with CategoryBar on).
struct BarStrip {
  int32_t width = 0;
  int32_t count = 0;  // categories, each owning a strip 5 pixels wide
};
struct CategoryBars {
  int32_t marginWidth = 0;   // M, where the main bar starts
  int32_t headerHeight = 0;  // H: the titles lie above it
  BarStrip main;
  // One per other-category group, in group order; none unless they are shown.
  std::vector<BarStrip> groups;
};

// What a tool tip over the bars names: the main bar (group 0) or group g, and
// its title (element 0) or its category k.
struct BarTipTarget {
  int32_t group = 0;
  int32_t element = 0;
  bool operator==(const BarTipTarget&) const = default;
};
// x and y in whole pixels. Nothing when the point is beside the bars, or on a
// part of a bar wider than its categories.
std::optional<BarTipTarget> BarTipAt(const CategoryBars& bars, int32_t x, int32_t y);

// The one click event a press and its release make together.
enum class ClickKind { None, Header, TimeMargin, Category, CategoryHeader, Item, Background };
struct Click {
  ClickKind kind = ClickKind::None;
  int64_t column = 0;  // Header: the screen column, 0 for the leftmost
  int32_t item = 0;    // Item: its 1-based index
  bool operator==(const Click&) const = default;
};
// `lastHeaderColumn` bounds the header columns that exist (the room grid's
// rooms); `itemUnderBoth` gives the first item under both points and is asked
// only when the click gets that far.
Click ClassifyClick(const PointerZones& zones, PointerPoint down, PointerPoint up, int64_t lastHeaderColumn,
                    const std::function<int32_t()>& itemUnderBoth);

}  // namespace vantrel::grid
