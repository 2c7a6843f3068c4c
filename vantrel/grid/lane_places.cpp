// Which lanes the items of the drawn columns take when overlapping items are
// laid out side by side. A full pass lays out every column in view and keeps
// the places; one item drawn on its own takes its kept place, or lays out its
// whole column again when the last pass did not place it, and so lands exactly
// where a full pass puts it.

#include "vantrel/grid/grid_engine.h"

namespace vantrel::grid {

std::vector<std::pair<int32_t, LanePlace>> GridEngine::LayOutColumns(int64_t first, int64_t last, const GridState& g,
                                                                     const ItemPass& pass,
                                                                     const ItemFacts* facts) const {
  const clsScheduleCol& items = *mScheduleItems;
  const int32_t count = items.Count();
  std::vector<ColumnExtent> members;
  std::vector<int32_t> positions;
  for (int32_t i = 1; i <= count; ++i) {
    // An item whose place cannot be worked out takes no lane; drawing it
    // fails on the same value and reports it there.
    try {
      const int64_t column = facts ? facts->ColumnOf(i) : ItemColumn(*items.At(i), pass, mKind, mRooms.get());
      if (column < first || column > last) continue;
      const int64_t row = facts ? facts->RowOf(i) : ItemRowInPass(g, pass, items.At(i)->StartTime());
      const int32_t length = facts ? facts->LengthOf(i) : items.At(i)->Length();
      members.push_back({column, ItemExtentAtRow(g, row, length, i)});
      positions.push_back(i);
    } catch (...) {
      continue;
    }
  }
  const std::vector<LanePlace> placed = PlaceSideBySideInColumns(members);
  std::vector<std::pair<int32_t, LanePlace>> result;
  result.reserve(placed.size());
  for (size_t k = 0; k < placed.size(); ++k) result.emplace_back(positions[k], placed[k]);
  return result;
}

void GridEngine::LayOutLanesInView(const GridState& g, const ItemPass& pass, const ItemFacts* facts) {
  // The classic layout keeps nothing, and pays nothing for the lanes.
  if (mOverlapLayout != olSideBySide || !mScheduleItems) {
    mDrawnLanes.BeginPass(nullptr);
    return;
  }
  mDrawnLanes.BeginPass(mScheduleItems);
  for (const auto& [position, place] : LayOutColumns(pass.columns.first, pass.columns.last, g, pass, facts))
    mDrawnLanes.Keep(position, mScheduleItems->At(position).get(), place);
}

LanePlace GridEngine::LaneOf(int32_t index, const GridState& g, const ItemPass& pass) const {
  if (const std::optional<LanePlace> kept = mDrawnLanes.Of(mScheduleItems, index)) return *kept;
  int64_t column = 0;
  try {
    column = ItemColumn(*mScheduleItems->At(index), pass, mKind, mRooms.get());
  } catch (...) {
    return {};  // the drawing meets the same failure and reports it
  }
  for (const auto& [position, place] : LayOutColumns(column, column, g, pass, nullptr))
    if (position == index) return place;
  return {};
}

}  // namespace vantrel::grid
