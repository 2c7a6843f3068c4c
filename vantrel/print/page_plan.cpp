/*
 * Turns the paper size and measured line heights into page geometry and page lists before anything
 * is painted. FrameFor cuts the paper into title, body and footer bands. PaginateGrid and
 * PaginateList then split a grid or a list over that body, and GridPictureRect gives the size one
 * grid page's picture takes. The functions work on numbers only and share no state.
 */
#include "vantrel/print/page_plan.h"

#include <algorithm>

#include "vantrel/print/print_error.h"

namespace vantrel::print {

// For example, landscape A4 (1122 by 793) with lineHeight 20 gives title {48,48,1074,68}, footer
// {48,725,1074,745} and body {48,74,1074,719}.
PageFrame FrameFor(const Paper& paper, int lineHeight) {
  const int left = kPageMargin;
  const int right = paper.width - kPageMargin;
  const int top = kPageMargin;
  const int bottom = paper.height - kPageMargin;
  PageFrame frame;
  frame.title = {left, top, right, top + lineHeight};
  frame.footer = {left, bottom - lineHeight, right, bottom};
  frame.body = {left, frame.title.bottom + kBandGap, right, frame.footer.top - kBandGap};
  return frame;
}

std::vector<GridPage> PaginateGrid(const GridMeasures& m, const PixelRect& body) {
  if (m.columnWidth <= 0 || m.rowHeight <= 0) throw PrintRequestError("The grid has no readable column or row size.");
  const int64_t columnsFit = (static_cast<int64_t>(body.Width()) - m.columnsLeft) / m.columnWidth;
  int64_t rowsFit = (static_cast<int64_t>(body.Height()) - m.headerHeight) / m.rowHeight;
  if (body.Width() <= 0 || body.Height() <= 0 || columnsFit < 1 || rowsFit < 1)
    throw PrintRequestError("The paper is too small for one column of the schedule: it needs " +
                            std::to_string(m.columnsLeft + m.columnWidth) + " by " +
                            std::to_string(m.headerHeight + m.rowHeight) + " pixels inside the margins.");
  // A page that ends within an hour splits the hour's label from its rows.
  if (m.rowsPerHour > 1 && rowsFit >= m.rowsPerHour && rowsFit < m.rowCount) rowsFit -= rowsFit % m.rowsPerHour;
  std::vector<GridPage> pages;
  for (int64_t column = 0; column < m.columnCount; column += columnsFit) {
    const int64_t columns = std::min(columnsFit, m.columnCount - column);
    for (int64_t row = 0; row < m.rowCount; row += rowsFit)
      pages.push_back({column, columns, row, std::min(rowsFit, m.rowCount - row)});
  }
  return pages;
}

PixelRect GridPictureRect(const GridMeasures& m, const GridPage& page) {
  return {0, 0, static_cast<int>(m.columnsLeft + page.columnCount * m.columnWidth),
          static_cast<int>(m.headerHeight + page.rowCount * m.rowHeight)};
}

std::vector<ListPage> PaginateList(const std::vector<int>& lineCounts, int lineHeight, const PixelRect& body) {
  const int linesFit = lineHeight > 0 ? body.Height() / lineHeight - 1 : 0;  // one line for the heading
  const int longest = lineCounts.empty() ? 1 : *std::max_element(lineCounts.begin(), lineCounts.end());
  if (body.Width() <= 0 || linesFit < longest)
    throw PrintRequestError("The paper is too small for the list: not even one entry fits a page.");
  std::vector<ListPage> pages;
  ListPage page;
  int used = 0;
  for (size_t i = 0; i < lineCounts.size(); ++i) {
    // A page closes only before an entry that would overflow it, and linesFit >= longest lets each
    // entry fit a fresh page; e.g. counts {2,3,1} with 4 lines per page give pages {0,1} and
    // {1,2}.
    if (used + lineCounts[i] > linesFit) {
      pages.push_back(page);
      page = {i, 0};
      used = 0;
    }
    ++page.count;
    used += lineCounts[i];
  }
  pages.push_back(page);
  return pages;
}

}  // namespace vantrel::print
