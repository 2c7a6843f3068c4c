#include "support/headless_fixture.h"

namespace vantrel::testing {

ScopedHeadlessPlatform::ScopedHeadlessPlatform() : previous_(platform::Current()) {
  platform::Services services = platform::headless::MakeServices();
  messageBoxes_ = std::static_pointer_cast<platform::headless::HeadlessMessageBoxes>(services.messageBoxes);
  surfaces_ = std::static_pointer_cast<platform::raster::RasterSurfaceFactory>(services.surfaces);
  platform::Install(std::move(services));
}

ScopedHeadlessPlatform::~ScopedHeadlessPlatform() { platform::Install(previous_); }

}  // namespace vantrel::testing
