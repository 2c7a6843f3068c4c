#include "vantrel/print/page_plan.h"

#include <gtest/gtest.h>

#include "vantrel/core/error.h"

namespace vantrel::print {
namespace {

// A grid of 10 columns of 100 pixels and 48 rows of 15 pixels (half hours),
// behind a margin of 60 and under a header of 30.
GridMeasures Measures(int64_t columns = 10, int64_t rows = 48) {
  GridMeasures m;
  m.columnsLeft = 60;
  m.columnWidth = 100;
  m.headerHeight = 30;
  m.rowHeight = 15;
  m.rowsPerHour = 2;
  m.columnCount = columns;
  m.rowCount = rows;
  return m;
}

struct GridCase {
  const char* name;
  PixelRect body;
  std::vector<GridPage> expected;
};

TEST(PaginateGrid, ColumnsAndRowsSplitOverPages) {
  const GridCase cases[] = {
      // 7 columns fit (60 + 700 <= 790); all 48 rows fit (30 + 720 <= 760).
      {"everything on two pages across", {0, 0, 790, 760}, {{0, 7, 0, 48}, {7, 3, 0, 48}}},
      // 25 rows fit, cut to 24 so the page ends on a whole hour.
      {"rows break at whole hours", {0, 0, 1100, 30 + 25 * 15}, {{0, 10, 0, 24}, {0, 10, 24, 24}}},
      // One column and three rows fit: pages break at the hour after two rows.
      {"one column per page", {0, 0, 160, 30 + 3 * 15},
       [] {
         std::vector<GridPage> pages;
         for (int64_t c = 0; c < 10; ++c)
           for (int64_t r = 0; r < 48; r += 2) pages.push_back({c, 1, r, 2});
         return pages;
       }()},
  };
  for (const auto& c : cases) EXPECT_EQ(PaginateGrid(Measures(), c.body), c.expected) << c.name;
}

TEST(PaginateGrid, PaperTooSmallForOneColumnIsRefused) {
  const PixelRect tooNarrow{0, 0, 159, 800};
  const PixelRect tooLow{0, 0, 800, 44};
  const PixelRect nothing{48, 48, 40, 40};
  for (const PixelRect& body : {tooNarrow, tooLow, nothing}) {
    try {
      PaginateGrid(Measures(), body);
      ADD_FAILURE() << "accepted a body of " << body.Width() << "x" << body.Height();
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), 5);
      EXPECT_NE(e.Description().find("too small"), std::string::npos) << e.Description();
    }
  }
}

TEST(PaginateGrid, PictureCoversMarginAndPageColumns) {
  const PixelRect rect = GridPictureRect(Measures(), {7, 3, 24, 24});
  EXPECT_EQ(rect, (PixelRect{0, 0, 60 + 300, 30 + 24 * 15}));
}

TEST(PaginateList, EntriesFillPagesUnderTheHeading) {
  // 5 lines of 20 fit 100 pixels: one heading and four entry lines per page.
  const PixelRect body{0, 0, 500, 100};
  EXPECT_EQ(PaginateList({1, 1, 1, 1, 1}, 20, body), (std::vector<ListPage>{{0, 4}, {4, 1}}));
  // An entry with notes takes two lines and is never split over pages.
  EXPECT_EQ(PaginateList({1, 2, 2, 1}, 20, body), (std::vector<ListPage>{{0, 2}, {2, 2}}));
  EXPECT_EQ(PaginateList({}, 20, body), (std::vector<ListPage>{{0, 0}}));
  EXPECT_THROW(PaginateList({1}, 20, PixelRect{0, 0, 500, 39}), Error);
}

TEST(PageFrame, TitleBodyAndFooterStackInsideTheMargins) {
  const PageFrame frame = FrameFor({800, 600}, 20);
  EXPECT_EQ(frame.title, (PixelRect{48, 48, 752, 68}));
  EXPECT_EQ(frame.footer, (PixelRect{48, 532, 752, 552}));
  EXPECT_EQ(frame.body, (PixelRect{48, 68 + kBandGap, 752, 532 - kBandGap}));
}

}  // namespace
}  // namespace vantrel::print
