#include "vantrel/grid/side_by_side_layout.h"

#include <algorithm>
#include <numeric>

namespace vantrel::grid {

namespace {
// The pixel left between a box and its neighbour to the right.
constexpr int64_t kLaneGap = 1;

int64_t BottomOf(const ItemExtent& e) { return std::max(e.bottom, e.top + 1); }

// Earlier start first; of equal starts the longer one, so that it takes the
// lane further left and the shorter ones line up beside it.
bool LaysOutBefore(const ItemExtent& a, const ItemExtent& b) {
  if (a.top != b.top) return a.top < b.top;
  if (BottomOf(a) != BottomOf(b)) return BottomOf(a) > BottomOf(b);
  return a.order < b.order;
}

// The members of one lane, in laying-out order: their extents follow one
// another without overlapping, so the one that could overlap a span is found
// by a binary search.
bool LaneFreeOver(const std::vector<ItemExtent>& lane, int64_t top, int64_t bottom) {
  const auto after = std::upper_bound(lane.begin(), lane.end(), top,
                                      [](int64_t y, const ItemExtent& e) { return y < BottomOf(e); });
  return after == lane.end() || after->top >= bottom;
}

// Gives every member of one finished cluster its lane count and its span.
void FinishCluster(std::span<const ItemExtent> extents, std::span<const size_t> members,
                   const std::vector<std::vector<ItemExtent>>& lanes, std::vector<LanePlace>& places) {
  const auto count = static_cast<int32_t>(lanes.size());
  for (const size_t m : members) {
    LanePlace& place = places[m];
    place.lanes = count;
    const ItemExtent& e = extents[m];
    int32_t next = place.lane + 1;
    while (next < count && LaneFreeOver(lanes[static_cast<size_t>(next)], e.top, BottomOf(e))) ++next;
    place.span = next - place.lane;
  }
}
}  // namespace

std::vector<LanePlace> PlaceSideBySide(std::span<const ItemExtent> extents) {
  std::vector<LanePlace> places(extents.size());
  std::vector<size_t> order(extents.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return LaysOutBefore(extents[a], extents[b]); });

  std::vector<std::vector<ItemExtent>> lanes;
  std::vector<size_t> members;
  int64_t clusterBottom = 0;
  for (const size_t i : order) {
    const ItemExtent& e = extents[i];
    if (!members.empty() && e.top >= clusterBottom) {
      FinishCluster(extents, members, lanes, places);
      lanes.clear();
      members.clear();
    }
    if (members.empty()) clusterBottom = BottomOf(e);
    clusterBottom = std::max(clusterBottom, BottomOf(e));

    size_t lane = 0;
    while (lane < lanes.size() && BottomOf(lanes[lane].back()) > e.top) ++lane;
    if (lane == lanes.size()) lanes.emplace_back();
    lanes[lane].push_back(e);
    places[i].lane = static_cast<int32_t>(lane);
    members.push_back(i);
  }
  if (!members.empty()) FinishCluster(extents, members, lanes, places);
  return places;
}

std::vector<LanePlace> PlaceSideBySideInColumns(std::span<const ColumnExtent> items) {
  std::vector<size_t> byColumn(items.size());
  std::iota(byColumn.begin(), byColumn.end(), size_t{0});
  std::stable_sort(byColumn.begin(), byColumn.end(),
                   [&](size_t a, size_t b) { return items[a].column < items[b].column; });

  std::vector<LanePlace> places(items.size());
  std::vector<ItemExtent> column;
  for (size_t from = 0; from < byColumn.size();) {
    size_t to = from;
    column.clear();
    while (to < byColumn.size() && items[byColumn[to]].column == items[byColumn[from]].column)
      column.push_back(items[byColumn[to++]].extent);
    const std::vector<LanePlace> placed = PlaceSideBySide(column);
    for (size_t k = 0; k < placed.size(); ++k) places[byColumn[from + k]] = placed[k];
    from = to;
  }
  return places;
}

LaneSlice SliceOfLane(int64_t areaWidth, const LanePlace& place) {
  const auto edge = [&](int32_t lane) { return lane * areaWidth / place.lanes; };
  const int64_t left = edge(place.lane);
  const int32_t end = place.lane + place.span;
  const int64_t width = edge(end) - left;
  if (place.lanes == 1) return {left, width};
  return {left, std::max<int64_t>(width - (end < place.lanes ? kLaneGap : 0), 0)};
}

}  // namespace vantrel::grid
