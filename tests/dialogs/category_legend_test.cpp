/*
 * Tests the category legend dialog on the headless platform. Each test fills the fixture's
 * category list, queues a handler that plays the user, and opens the legend at a twips position.
 * The handler then reads back the caption, the scroll bar's range and the colour painted a few
 * pixels inside each row's square. The tests cover the eight-row page, one-row scrolling, the
 * blank legend and the window layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"
#include "vantrel/dialogs/category_legend.h"
#include "vantrel/platform/headless/headless_scroll_bar.h"
#include "vantrel/platform/raster/raster_surface.h"

namespace vantrel::testing {
namespace {

using platform::headless::HeadlessPictureBox;
using platform::headless::HeadlessScrollBar;

// With 10 pixels at 150 twips, these offsets assume 15 twips per pixel, so the 20-pixel row pitch
// matches the 300 twips per row that the layout test allows for.
constexpr int kSquareLeftPixels = 10;  // 150 twips
constexpr int kFirstRowPixels = 5;     // 75 twips
constexpr int kRowPixels = 20;         // 300 twips

class CategoryLegendTest : public DialogTest {
 protected:
  // Clearing first makes count the whole list. Category i gets colour i * 0x10, so an unscrolled
  // legend shows 0x10 in row 0 and 0x80 in row 7.
  void Fill(int count) {
    categories->Clear();
    for (int i = 1; i <= count; ++i) categories->Add("Cat " + std::to_string(i), static_cast<Color>(i * 0x10));
  }

  // The handler is queued before the Show call so that it is waiting when the legend opens. x and
  // y become the window's left and top.
  void Open(std::function<void(HeadlessDialogWindow&)> user, int32_t x = 0, int32_t y = 0) {
    platform_.Dialogs().QueueHandler(std::move(user));
    grid::CategoryLegendRequest request;
    request.xTwips = x;
    request.yTwips = y;
    request.categories = categories;
    dialogs.ShowCategoryLegend(request);
  }

  // The colour inside the square of the legend's row (0-based from the top).
  static Color SquareColor(HeadlessDialogWindow& window, int row) {
    auto& picture = window.Find<HeadlessPictureBox>("picColor");
    auto* surface = dynamic_cast<platform::raster::RasterSurface*>(picture.ShownSurface().get());
    EXPECT_NE(surface, nullptr);
    // Sampling 3 pixels in from the square's corner keeps clear of its edge. Row 2, for example,
    // reads pixel (13, 48).
    return surface->StoredPixel(kSquareLeftPixels + 3, kFirstRowPixels + row * kRowPixels + 3);
  }
};

TEST_F(CategoryLegendTest, EightCategoriesFitAndNeedNoScrolling) {
  Fill(8);
  Open([&](HeadlessDialogWindow& window) {
    EXPECT_EQ(window.Caption(), "Categories");
    EXPECT_FALSE(window.Find<HeadlessScrollBar>("VScroll").Enabled());
    for (int row = 0; row < 8; ++row) EXPECT_EQ(SquareColor(window, row), static_cast<Color>((row + 1) * 0x10));
  });
}

// Nine categories on eight rows give a bar from 1 to 9 - 8 + 1 = 2, whose value is the first
// category shown. Key 40 moves it to 2, so row 0 shows 0x20 and row 7 shows 0x90. Key 37 moves it
// back, and page down stops at the maximum of 2.
TEST_F(CategoryLegendTest, NineCategoriesScrollOneRowPerArrowKey) {
  Fill(9);
  Open([&](HeadlessDialogWindow& window) {
    auto& bar = window.Find<HeadlessScrollBar>("VScroll");
    EXPECT_TRUE(bar.Enabled());
    EXPECT_EQ(bar.Min(), 1);
    EXPECT_EQ(bar.Max(), 2);
    EXPECT_EQ(bar.LargeChange(), 8);
    window.UserPressKey(40);
    EXPECT_EQ(bar.Value(), 2);
    EXPECT_EQ(SquareColor(window, 0), 0x20u);
    EXPECT_EQ(SquareColor(window, 7), 0x90u);
    window.UserPressKey(40);  // already at the end
    EXPECT_EQ(bar.Value(), 2);
    window.UserPressKey(37);
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_EQ(SquareColor(window, 0), 0x10u);
    EXPECT_TRUE(bar.UserPageDown());
    EXPECT_EQ(SquareColor(window, 0), 0x20u);
  });
}

TEST_F(CategoryLegendTest, NoCategoriesLeaveTheLegendBlank) {
  Fill(0);
  Open([&](HeadlessDialogWindow& window) {
    auto& picture = window.Find<HeadlessPictureBox>("picColor");
    auto* surface = dynamic_cast<platform::raster::RasterSurface*>(picture.ShownSurface().get());
    ASSERT_NE(surface, nullptr);
    const Color background = surface->StoredPixel(0, 0);
    // Every third pixel in each direction must match the corner pixel. ASSERT stops at the first
    // difference.
    for (int y = 0; y < surface->Height(); y += 3) {
      for (int x = 0; x < surface->Width(); x += 3) ASSERT_EQ(surface->StoredPixel(x, y), background);
    }
    EXPECT_EQ(window.Caption(), "Categories");
  });
}

TEST_F(CategoryLegendTest, LayoutLeavesRoomForEightRowsAndTheCloseButton) {
  Fill(3);
  Open(
      [&](HeadlessDialogWindow& window) {
        const auto client = window.Geometry();
        EXPECT_EQ(client.left, 1500);
        EXPECT_EQ(client.top, 750);
        EXPECT_EQ(client.height, 3165);
        const auto close = window.Find<HeadlessButton>("cmdClose").Geometry();
        // Close sits 120 twips in from the right and bottom edges, and the picture ends 120 above
        // Close, leaving it at least 2400 twips for eight rows.
        EXPECT_EQ(close.Right(), client.width - 120);
        EXPECT_EQ(close.Bottom(), client.height - 120);
        const auto picture = window.Find<HeadlessPictureBox>("picColor").Geometry();
        const auto bar = window.Find<HeadlessScrollBar>("VScroll").Geometry();
        EXPECT_EQ(picture.height, close.top - 120);
        EXPECT_EQ(bar.left, picture.Right());
        EXPECT_EQ(bar.Right(), close.Right());
        EXPECT_GE(picture.height, 8 * 300);
        // Enter presses Close.
        window.UserPressKey(platform::headless::kKeyEnter);
        EXPECT_FALSE(window.IsOpen());
      },
      1500, 750);
}

}  // namespace
}  // namespace vantrel::testing
