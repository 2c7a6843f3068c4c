// Which lanes the items of the drawn columns take when overlapping items are
// laid out side by side. The layout of a column depends on every item in it,
// so one item drawn on its own (the hover highlight) lays out its whole column
// again, and lands exactly where the last full pass put it.

#include "vantrel/grid/grid_engine.h"

namespace vantrel::grid {

std::vector<LanePlace> GridEngine::LanePlacesFor(int32_t index, const GridState& g, const ItemPass& pass,
                                                 const ItemFacts* facts) const {
  if (mOverlapLayout != olSideBySide || !mScheduleItems) return {};
  const clsScheduleCol& items = *mScheduleItems;
  const auto columnOf = [&](int32_t i) {
    return facts ? facts->ColumnOf(i) : ItemColumn(*items.At(i), pass, mKind, mRooms.get());
  };
  const auto rowOf = [&](int32_t i) {
    return facts ? facts->RowOf(i) : ItemRowInPass(g, pass, items.At(i)->StartTime());
  };

  int64_t first = pass.columns.first;
  int64_t last = pass.columns.last;
  if (index > 0) {
    try {
      first = last = columnOf(index);
    } catch (...) {
      return {};  // the drawing meets the same failure and reports it
    }
  }

  const int32_t count = items.Count();
  std::vector<ColumnExtent> members;
  std::vector<int32_t> positions;
  for (int32_t i = 1; i <= count; ++i) {
    // An item whose place cannot be worked out takes no lane; drawing it
    // fails on the same value and reports it there.
    try {
      const int64_t column = columnOf(i);
      if (column < first || column > last) continue;
      const int32_t length = facts ? facts->LengthOf(i) : items.At(i)->Length();
      members.push_back({column, ItemExtentAtRow(g, rowOf(i), length, i)});
      positions.push_back(i);
    } catch (...) {
      continue;
    }
  }

  const std::vector<LanePlace> placed = PlaceSideBySideInColumns(members);
  std::vector<LanePlace> byPosition(static_cast<size_t>(count) + 1);
  for (size_t k = 0; k < placed.size(); ++k) byPosition[static_cast<size_t>(positions[k])] = placed[k];
  return byPosition;
}

}  // namespace vantrel::grid
