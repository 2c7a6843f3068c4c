#include "vantrel/grid/hit_test.h"

#include "vantrel/core/arithmetic.h"

namespace vantrel::grid {

namespace {
// Each category owns a strip this wide in its bar.
constexpr int32_t kStripWidth = 5;

// The pointer's coordinates meet the integer bands in double, which holds
// every float and every 32-bit integer exactly: no comparison or difference
// is rounded on the way.
double X(PointerPoint p) { return p.x; }
double Y(PointerPoint p) { return p.y; }

bool InHeaderBand(const PointerZones& z, PointerPoint p) { return 0 <= Y(p) && Y(p) <= z.headerHeight; }

// The header column under x: the day grid takes the column of the whole
// pixels of x, the room grid the whole pixels of x's distance from the first column.
int64_t HeaderColumn(const PointerZones& z, PointerPoint p) {
  const int64_t fromColumns =
      z.kind == GridKind::Days ? int64_t{WholePixels(X(p))} - z.columnsLeft : WholePixels(X(p) - z.columnsLeft);
  return IntDiv(fromColumns, z.columnWidth);
}

bool RightOfColumnsLeft(const PointerZones& z, PointerPoint p) { return WholePixels(X(p) - z.columnsLeft) >= 0; }

bool OverCategoryBars(const PointerZones& z, PointerPoint p) {
  return z.marginWidth <= X(p) && X(p) <= z.columnsLeft;
}

// The category whose strip holds x, for x at or right of the bar's left edge:
// the first k with x <= left + 5k, so a strip includes its left edge and the
// first one the bar's edge too.
std::optional<int32_t> StripAt(int32_t left, const BarStrip& bar, int32_t x) {
  for (int32_t k = 1; k <= bar.count; ++k)
    if (x <= left + kStripWidth * k) return k;
  return std::nullopt;
}
}  // namespace

int32_t WholePixels(double value) { return ToLong(value); }

PointerZones ZonesOf(const GridState& g) {
  return {g.kind, GetHeaderHeight(g), g.timeMarginWidth, ColumnsLeft(g), g.columnWidth};
}

bool DrawnBoxContains(const clsScheduleEl& item, PointerPoint point) {
  const double left = item.DrawLeft();
  const double top = item.DrawTop();
  return left <= point.x && point.x < left + item.DrawWidth() && top <= point.y && point.y < top + item.DrawHeight();
}

bool DrawnBoxContainsAll(const clsScheduleEl& item, std::span<const PointerPoint> points) {
  for (const PointerPoint& p : points)
    if (!DrawnBoxContains(item, p)) return false;
  return true;
}

int32_t FirstItemUnder(const clsScheduleCol& items, std::span<const PointerPoint> points) {
  const int32_t count = items.Count();
  for (int32_t i = 1; i <= count; ++i)
    if (DrawnBoxContainsAll(*items.At(i), points)) return i;
  return 0;
}

std::optional<BarTipTarget> BarTipAt(const CategoryBars& bars, int32_t x, int32_t y) {
  const int32_t mainLeft = bars.marginWidth;
  const int32_t groupsLeft = mainLeft + bars.main.width;
  int32_t right = groupsLeft;
  for (const BarStrip& group : bars.groups) right += group.width;
  if (x < mainLeft || x > right) return std::nullopt;

  if (x <= groupsLeft) {
    if (y < bars.headerHeight) return BarTipTarget{0, 0};
    if (const auto k = StripAt(mainLeft, bars.main, x)) return BarTipTarget{0, *k};
    // Beyond the strips: the bar is wider for its title; a group may start here.
  }
  if (x < groupsLeft) return std::nullopt;

  int32_t left = groupsLeft;
  for (size_t g = 0; g < bars.groups.size(); ++g) {
    const BarStrip& group = bars.groups[g];
    const int32_t number = static_cast<int32_t>(g) + 1;
    if (left <= x && x <= left + group.width) {
      if (y < bars.headerHeight) return BarTipTarget{number, 0};
      if (const auto k = StripAt(left, group, x)) return BarTipTarget{number, *k};
    }
    left += group.width;
  }
  return std::nullopt;
}

Click ClassifyClick(const PointerZones& zones, PointerPoint down, PointerPoint up, int64_t lastHeaderColumn,
                    const std::function<int32_t()>& itemUnderBoth) {
  if (InHeaderBand(zones, down) && InHeaderBand(zones, up) && RightOfColumnsLeft(zones, down) &&
      RightOfColumnsLeft(zones, up)) {
    const int64_t column = HeaderColumn(zones, down);
    if (column == HeaderColumn(zones, up) && column <= lastHeaderColumn) return {ClickKind::Header, column, 0};
  }

  // A press in the time margin below the header ends here whatever the release.
  if (X(down) < zones.marginWidth && Y(down) > zones.headerHeight) {
    if (X(up) < zones.marginWidth && Y(up) > zones.headerHeight) return {ClickKind::TimeMargin, 0, 0};
    return {};
  }

  if (OverCategoryBars(zones, down) && OverCategoryBars(zones, up)) {
    if (Y(down) >= zones.headerHeight && Y(up) >= zones.headerHeight) return {ClickKind::Category, 0, 0};
    if (Y(down) < zones.headerHeight && Y(up) < zones.headerHeight) return {ClickKind::CategoryHeader, 0, 0};
  }

  if (const int32_t item = itemUnderBoth()) return {ClickKind::Item, 0, item};

  if (X(down) >= zones.columnsLeft && X(up) >= zones.columnsLeft && Y(down) >= zones.headerHeight &&
      Y(up) >= zones.headerHeight)
    return {ClickKind::Background, 0, 0};
  return {};
}

}  // namespace vantrel::grid
