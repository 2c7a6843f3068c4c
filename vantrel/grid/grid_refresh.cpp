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
  try {
    mScreen->Clear();
    SetupScroll();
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
