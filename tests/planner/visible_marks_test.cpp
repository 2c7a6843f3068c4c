// Painting only the category marks that show gives the picture of painting
// every mark in turn.

#include "vantrel/planner/visible_marks.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "vantrel/platform/raster/raster_surface.h"

namespace vantrel::planner {
namespace {

using platform::FillMode;
using platform::raster::RasterSurface;
using platform::raster::RasterSurfaceFactory;

constexpr int kStripe = 5;

std::shared_ptr<RasterSurface> Blank(RasterSurfaceFactory& factory) {
  auto surface = factory.CreateRasterSurface(40, 120);
  surface->SetBackColor(0x00FFFFFF);
  surface->Clear();
  surface->SetDrawColor(0x00404040);
  surface->SetFillMode(FillMode::Solid);
  return surface;
}

struct Mark {
  int x, top, height;
  Color color;
};

TEST(VisibleMarksTest, OfferingFromTheLastMarkGivesThePictureOfPaintingThemAll) {
  RasterSurfaceFactory factory;
  std::mt19937 random(11);
  // Few places and sizes in three columns, two colours each, so that marks
  // repeat, overlap, touch and hide each other; some run past the bottom.
  std::uniform_int_distribution<int> column(0, 2), top(0, 14), height(1, 8), shade(0, 1);
  for (int round = 0; round < 30; ++round) {
    std::vector<Mark> marks;
    for (int i = 0; i < 150; ++i)
      marks.push_back({kStripe * column(random), top(random) * 8, height(random) * 6,
                       shade(random) ? Color{0x000000FF} : Color{0x0000FF00}});
    auto every = Blank(factory);
    for (const Mark& m : marks) {
      every->SetFillColor(m.color);
      every->Rectangle(m.x, m.top, m.x + kStripe, m.top + m.height);
    }
    auto visible = Blank(factory);
    VisibleMarks kept;
    for (auto m = marks.rbegin(); m != marks.rend(); ++m) kept.OfferEarlier(m->x, m->top, m->height, m->color);
    kept.Paint(*visible);
    ASSERT_TRUE(every->StoredImage() == visible->StoredImage()) << "round " << round;
  }
}

TEST(VisibleMarksTest, AMarkCoveredByLaterOnesIsDropped) {
  RasterSurfaceFactory factory;
  auto surface = Blank(factory);
  VisibleMarks kept;
  // Offered last first: the two later marks cover rows 10 to 30 between them.
  kept.OfferEarlier(0, 20, 10, 0x000000FF);
  kept.OfferEarlier(0, 10, 10, 0x000000FF);
  kept.OfferEarlier(0, 12, 16, 0x0000FF00);  // hidden under them
  kept.OfferEarlier(5, 12, 16, 0x0000FF00);  // another column: shows
  kept.Paint(*surface);
  for (int y = 10; y < 30; ++y) EXPECT_NE(surface->StoredPixel(2, y), 0x0000FF00u) << y;
  EXPECT_EQ(surface->StoredPixel(7, 20), 0x0000FF00u);
  // Painting forgets the marks and what they covered.
  auto second = Blank(factory);
  kept.OfferEarlier(0, 12, 16, 0x0000FF00);
  kept.Paint(*second);
  EXPECT_EQ(second->StoredPixel(2, 20), 0x0000FF00u);
}

}  // namespace
}  // namespace vantrel::planner
