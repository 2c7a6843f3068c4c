// The recording surface used by the tests of the drawing procedures, and the
// surface service of the headless platform.

#include <stdexcept>
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "support/headless_fixture.h"
#include "support/recording_surface.h"
#include "vantrel/platform/services.h"

namespace vantrel::testing {
namespace {

using platform::DrawMode;
using platform::FillMode;

TEST(RecordingSurface, RecordsOperationsWithTheStateInForceAndForwardsThem) {
  RecordingSurfaceFactory factory;
  auto surface = factory.CreateSurface(20, 10);
  ASSERT_EQ(factory.Created().size(), 1u);
  // The factory keeps every recording surface it creates, so the test reads this surface's log
  // through Created() while drawing through the returned interface.
  RecordingSurface& recording = *factory.Created()[0];

  surface->SetDrawColor(Rgb(255, 0, 0));
  surface->SetFillColor(Rgb(0, 0, 255));
  surface->SetFillMode(FillMode::Solid);
  surface->Rectangle(1, 2, 6, 8);
  surface->SetFillMode(FillMode::Hollow);
  surface->SetBold(true);
  surface->DrawText("AM", 0, 3, 20, 10, platform::DT_CENTER);
  surface->SetDrawMode(DrawMode::Band);
  surface->Line(0, 0, 5, 0);
  surface->SetDrawMode(DrawMode::Normal);
  surface->RaisedEdge(0, 0, 4, 4);
  surface->Present();
  EXPECT_GT(surface->TextHeight("A"), 0);  // queries are answered, not recorded

  const auto& ops = recording.Ops();
  // Only the five drawing calls are logged. The setters are not logged, and each logged op carries
  // a snapshot of the state at the moment of its call.
  ASSERT_EQ(ops.size(), 5u);
  EXPECT_EQ(ops[0].op, SurfaceOp::Rectangle);
  EXPECT_EQ((std::array{ops[0].a, ops[0].b, ops[0].c, ops[0].d}), (std::array{1, 2, 6, 8}));
  EXPECT_EQ(ops[0].state.drawColor, Rgb(255, 0, 0));
  EXPECT_EQ(ops[0].state.fillColor, Rgb(0, 0, 255));
  EXPECT_EQ(ops[0].state.fillMode, FillMode::Solid);
  // SetBold(true) comes after the rectangle, so a false value here shows the state was copied when
  // the op was logged, not read later.
  EXPECT_FALSE(ops[0].state.bold);
  EXPECT_EQ(ops[1].op, SurfaceOp::Text);
  EXPECT_EQ(ops[1].text, "AM");
  EXPECT_EQ(ops[1].flags, platform::DT_CENTER);
  EXPECT_TRUE(ops[1].state.bold);
  // Hollow was set before the text call, so the text op's snapshot shows Hollow even though the
  // rectangle before it was Solid.
  EXPECT_EQ(ops[1].state.fillMode, FillMode::Hollow);
  EXPECT_EQ(ops[1].state.font, surface->Font());
  EXPECT_EQ(ops[1].state.fontSettings.Size(), 8.25);
  EXPECT_EQ(ops[2].op, SurfaceOp::Line);
  EXPECT_EQ(ops[2].state.drawMode, DrawMode::Band);
  EXPECT_EQ(ops[3].op, SurfaceOp::RaisedEdge);
  EXPECT_EQ(ops[4].op, SurfaceOp::Present);
  EXPECT_EQ(recording.OpsOf(SurfaceOp::Text).size(), 1u);

  // The pixels are there too.
  EXPECT_EQ(recording.Raster().StoredPixel(3, 4), Rgb(0, 0, 255));
  EXPECT_EQ(recording.Raster().StoredPixel(5, 7), Rgb(255, 0, 0));
}

TEST(RecordingSurface, PassesWindowChangesOn) {
  RecordingSurfaceFactory factory;
  auto surface = factory.CreateSurface(4, 4);
  int changes = 0;
  // The handler stays connected only while `connection` is alive.
  auto connection = surface->WindowChanged.Connect([&] { ++changes; });
  surface->Present();
  EXPECT_EQ(changes, 1);
}

TEST(SurfaceService, HeadlessPlatformMakesRasterSurfacesAndCanBeReplaced) {
  {
    ScopedHeadlessPlatform platform;
    ASSERT_NE(platform::Current().surfaces, nullptr);
    auto surface = platform::Current().surfaces->CreateSurface(8, 6);
    EXPECT_EQ(surface->Width(), 8);
    EXPECT_EQ(surface->Height(), 6);
    auto raster = platform.Surfaces().CreateRasterSurface(2, 2);
    // A raster surface from the headless factory starts out this grey, not white.
    EXPECT_EQ(raster->StoredPixel(1, 1), Rgb(0xC0, 0xC0, 0xC0));
  }
  auto recording = std::make_shared<RecordingSurfaceFactory>();
  // Kept so the services can be put back at the end for the tests that follow.
  const platform::Services previous = platform::Current();
  platform::Services partial;
  partial.surfaces = recording;
  // A gap would have to be filled from another backend: refused, nothing changes.
  EXPECT_THROW(platform::Install(partial), std::invalid_argument);
  EXPECT_EQ(platform::Current().surfaces, previous.surfaces);
  // Starts from a copy of every current service and replaces only the surface factory, so nothing
  // has to come from another backend.
  platform::Services complete = previous;
  complete.surfaces = recording;
  platform::Install(complete);
  platform::Current().surfaces->CreateSurface(3, 3);
  EXPECT_EQ(recording->Created().size(), 1u);
  // Restores the saved services, otherwise later tests would draw into the recording factory.
  platform::Install(previous);
}

}  // namespace
}  // namespace vantrel::testing
