// The refresh pipeline: the whole grid is repainted into the persistent
// bitmap in a fixed order, so that items lie over the grid and its row lines
// and the headers, drawn last, cover the row line above the first row.

#include <optional>
#include <vector>

#include "vantrel/grid/grid_engine.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid {

void GridEngine::Refresh() {
  if (!mAutoRedraw || Busy()) return;
  mScrolledWhilePressed = false;
  // SetupScroll, DrawGridLines, the bars and DrawAppts report their own
  // failures and return; a failure in any other step ends the pass here.
  ++mRepaintPasses;
  try {
    mScreen->Clear();
    const uint64_t passesBefore = mRepaintPasses;
    SetupScroll();
    // A bar whose position SetupScroll moved has run a complete nested pass by
    // now. This pass draws everything again over it; texts are drawn with a
    // transparent background and smooth edges, and drawn twice over themselves
    // they come out darker, so the nested picture is cleared first and the
    // result is the picture of a single pass.
    if (mRepaintPasses != passesBefore) mScreen->Clear();
    GatherSharedFacts();
    DrawGridLines();
    DrawCategoryBars();
    DrawOtherCategoryBars();
    DrawAppts(0, false);
    mFactsShared = false;
    DrawTimeMargin();
    DrawHeaders();
  } catch (...) {
    mFactsShared = false;
    ReportCaught(*mServices.messageBoxes, std::string(OwnerName()) + ".Refresh");
  }
}

// The item passes of this repaint read one table of the items' facts instead
// of walking the collection each. A failure here is left to the passes: each
// then gathers what it needs itself and reports what fails as its own.
void GridEngine::GatherSharedFacts() {
  mFactsShared = false;
  if (!mScheduleItems) return;
  try {
    const GridState g = State();
    const ItemPass pass = PrepareItemPass(g);
    std::optional<CategoryLookup> categories;
    if (mCategoryBar && mCategories) categories.emplace(*mCategories);
    std::vector<CategoryLookup> groups;
    const bool withGroups = mCategoryBar && mUseOtherCategories;
    if (withGroups) {
      const clsSchCategorySuperCol& list = *mScheduleItems->Categories();
      for (int32_t position = 1; position <= list.Count(); ++position) groups.emplace_back(*list.Item(Variant(position)));
    }
    mFacts.Gather(*mScheduleItems, g, pass,
                  {mKind, mRooms.get(), categories ? &*categories : nullptr, withGroups ? &groups : nullptr});
    mFactsShared = true;
  } catch (...) {
  }
}

const ItemFacts& GridEngine::FactsFor(const clsScheduleCol& items, const GridState& g, const ItemPass& pass,
                                      const FactSources& sources) {
  if (!(mFactsShared && mFacts.Covers(items, g, sources.categories != nullptr, sources.groups != nullptr)))
    mFacts.Gather(items, g, pass, sources);
  return mFacts;
}

void GridEngine::RefreshDragOver() {
  try {
    mScreen->Clear();
    DrawGridLines();
    DrawTimeMargin();
    DrawHeaders();
  } catch (...) {
    ReportCaught(*mServices.messageBoxes, std::string(OwnerName()) + ".RefreshDragOver");
  }
}

void GridEngine::DrawHeaders() {
  if (mKind == GridKind::Days)
    DrawDayHeaders();
  else
    DrawRoomHeaders();
}

}  // namespace vantrel::grid
