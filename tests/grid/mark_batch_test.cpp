// Painting each distinct category mark once, at its last place in the
// sequence, gives the picture of painting every mark in turn.

#include "vantrel/grid/mark_batch.h"

#include <gtest/gtest.h>

#include <random>

#include "vantrel/platform/raster/raster_surface.h"

namespace vantrel::grid {
namespace {

using platform::FillMode;
using platform::raster::RasterSurface;
using platform::raster::RasterSurfaceFactory;

std::shared_ptr<RasterSurface> Blank(RasterSurfaceFactory& factory) {
  auto surface = factory.CreateRasterSurface(40, 120);
  surface->SetBackColor(0x00FFFFFF);
  surface->Clear();
  surface->SetDrawColor(0x00404040);
  surface->SetFillMode(FillMode::Solid);
  return surface;
}

TEST(MarkBatchTest, PaintingTheLastOfIdenticalMarksGivesThePictureOfPaintingThemAll) {
  RasterSurfaceFactory factory;
  std::mt19937 random(7);
  // Few places and sizes in three columns of two colours each, so that marks
  // repeat often and overlap each other in between.
  std::uniform_int_distribution<int> column(0, 2), top(0, 12), height(1, 8), shade(0, 1);
  for (int round = 0; round < 20; ++round) {
    auto every = Blank(factory);
    auto batched = Blank(factory);
    MarkBatch batch;
    for (int i = 0; i < 200; ++i) {
      const int x = 5 * column(random);
      const MarkSpan span{top(random) * 8, height(random) * 8};
      const Color color = shade(random) ? 0x000000FF : 0x0000FF00;
      every->SetFillColor(color);
      every->Rectangle(x, span.top, x + 5, span.top + span.height);
      batch.Add(x, span, color);
    }
    batch.Paint(*batched);
    ASSERT_TRUE(every->StoredImage() == batched->StoredImage()) << "round " << round;
  }
}

TEST(MarkBatchTest, EachDistinctMarkIsPaintedOnceInTheOrderOfItsLastAddition) {
  RasterSurfaceFactory factory;
  auto surface = Blank(factory);
  MarkBatch batch;
  batch.Add(0, {10, 8}, 0x000000FF);
  batch.Add(5, {10, 8}, 0x000000FF);
  batch.Add(0, {10, 8}, 0x000000FF);
  batch.Add(0, {14, 8}, 0x0000FF00);  // overlaps the first
  batch.Paint(*surface);
  // The overlapping mark was added last, so it lies on top.
  EXPECT_EQ(surface->StoredPixel(2, 15), 0x0000FF00u);
  EXPECT_EQ(surface->StoredPixel(2, 12), 0x000000FFu);
  EXPECT_EQ(surface->StoredPixel(7, 12), 0x000000FFu);
  // Painting forgets the marks.
  auto second = Blank(factory);
  batch.Paint(*second);
  EXPECT_EQ(second->StoredPixel(2, 12), 0x00FFFFFFu);
}

}  // namespace
}  // namespace vantrel::grid
