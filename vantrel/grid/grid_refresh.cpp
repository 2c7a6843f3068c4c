// The refresh pipeline: the whole grid is repainted into the persistent
// bitmap in a fixed order, so that items lie over the grid and its row lines
// and the headers, drawn last, cover the row line above the first row.

#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/report_caught.h"

namespace vantrel::grid {

void GridEngine::Refresh() {
  if (!mAutoRedraw || mBusy) return;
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
    DrawGridLines();
    DrawCategoryBars();
    DrawOtherCategoryBars();
    DrawAppts(0, false);
    DrawTimeMargin();
    DrawHeaders();
  } catch (...) {
    ReportCaught(std::string(OwnerName()) + ".Refresh");
  }
}

void GridEngine::RefreshDragOver() {
  try {
    mScreen->Clear();
    DrawGridLines();
    DrawTimeMargin();
    DrawHeaders();
  } catch (...) {
    ReportCaught(std::string(OwnerName()) + ".RefreshDragOver");
  }
}

void GridEngine::DrawHeaders() {
  if (mKind == GridKind::Days)
    DrawDayHeaders();
  else
    DrawRoomHeaders();
}

}  // namespace vantrel::grid
