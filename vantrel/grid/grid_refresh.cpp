// The refresh pipeline: the whole grid is repainted into the persistent
// bitmap in a fixed order, so that items lie over the grid and its row lines
// and the headers, drawn last, cover the row line above the first row.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantrel/core/message_box.h"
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
  // Each step that fails shows its error box, and the host may destroy the
  // control from there: the pass ends as soon as it is gone.
  const std::weak_ptr<bool> life = mLife;
  try {
    mScreen->Clear();
    const uint64_t passesBefore = mRepaintPasses;
    SetupScroll();
    if (life.expired()) return;
    // A bar whose position SetupScroll moved has run a complete nested pass by
    // now. This pass draws everything again over it; texts are drawn with a
    // transparent background and smooth edges, and drawn twice over themselves
    // they come out darker, so the nested picture is cleared first and the
    // result is the picture of a single pass.
    if (mRepaintPasses != passesBefore) mScreen->Clear();
    GatherSharedFacts();
    DrawGridLines();
    if (life.expired()) return;
    DrawCategoryBars();
    if (life.expired()) return;
    DrawOtherCategoryBars();
    if (life.expired()) return;
    DrawAppts(0, false);
    if (life.expired()) return;
    mFactsShared = false;
    DrawTimeMargin();
    DrawHeaders();
  } catch (...) {
    if (life.expired()) return;
    mFactsShared = false;
    ReportFailure(std::string(OwnerName()) + ".Refresh");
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

bool GridEngine::ReportFailure(const std::string& procedure) noexcept {
  const std::weak_ptr<bool> life = mLife;
  // Held for the box: the control may be gone when it closes, and its services with it.
  const std::shared_ptr<MessageBoxService> boxes = mServices.messageBoxes;
  ReportCaught(*boxes, procedure);
  return !life.expired();
}

void GridEngine::RefreshDragOver() {
  const std::weak_ptr<bool> life = mLife;
  try {
    mScreen->Clear();
    DrawGridLines();
    if (life.expired()) return;
    DrawTimeMargin();
    DrawHeaders();
  } catch (...) {
    if (life.expired()) return;
    ReportFailure(std::string(OwnerName()) + ".RefreshDragOver");
  }
}

void GridEngine::DrawHeaders() {
  if (mKind == GridKind::Days)
    DrawDayHeaders();
  else
    DrawRoomHeaders();
}

}  // namespace vantrel::grid
