#pragma once
// Pagination as plain geometry: where the title line, the body and the footer
// sit on a page, which columns and rows of a grid each page holds, and which
// lines of a list. Computed before anything is painted, so that every page
// knows the page count.

#include <cstdint>
#include <vector>

#include "vantrel/print/print_request.h"
#include "vantrel/print/recorded_drawing.h"

namespace vantrel::print {

// The margin left blank around the printed area on every side.
inline constexpr int kPageMargin = 48;
// Space between the title line or the footer and the body.
inline constexpr int kBandGap = 6;

struct PageFrame {
  PixelRect title;
  PixelRect body;
  PixelRect footer;
};

// The frame of a page whose title and footer lines are `lineHeight` high. The
// body is empty (zero or negative size) when the paper leaves no room for it.
PageFrame FrameFor(const Paper& paper, int lineHeight);

// The sizes of a grid that pagination needs, in pixels.
struct GridMeasures {
  // Time margin and category bars together, repeated on every page.
  int columnsLeft = 0;
  int columnWidth = 0;
  int headerHeight = 0;
  int rowHeight = 0;
  // Rows of one hour; pages break at whole hours whenever an hour fits.
  int rowsPerHour = 1;
  int64_t columnCount = 0;
  int64_t rowCount = 0;
};

// One page of a grid: a run of columns by a run of rows (0-based).
struct GridPage {
  int64_t firstColumn = 0;
  int64_t columnCount = 0;
  int64_t firstRow = 0;
  int64_t rowCount = 0;
  bool operator==(const GridPage&) const = default;
};

// The pages in reading order: all rows of the first columns, then the next
// columns. Raises an error when not even one column and one row fit the body.
std::vector<GridPage> PaginateGrid(const GridMeasures& measures, const PixelRect& body);

// The grid's picture size for one page.
PixelRect GridPictureRect(const GridMeasures& measures, const GridPage& page);

// One page of a list: entries first..first+count-1 (0-based).
struct ListPage {
  size_t first = 0;
  size_t count = 0;
  bool operator==(const ListPage&) const = default;
};

// Pages of entries `lineCounts[i]` lines high each, under a heading line on
// every page. An empty list still makes one page, which shows the heading.
std::vector<ListPage> PaginateList(const std::vector<int>& lineCounts, int lineHeight, const PixelRect& body);

}  // namespace vantrel::print
