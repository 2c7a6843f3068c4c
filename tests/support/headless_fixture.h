#pragma once
// Installs a fresh set of headless platform services for one test and gives the
// test typed access to the models it scripts and inspects.

#include <memory>

#include "vantrel/platform/headless/headless_message_box.h"
#include "vantrel/platform/headless/headless_services.h"
#include "vantrel/platform/locale.h"
#include "vantrel/platform/raster/raster_surface.h"
#include "vantrel/platform/services.h"

namespace vantrel::testing {

class ScopedHeadlessPlatform {
 public:
  ScopedHeadlessPlatform();
  ~ScopedHeadlessPlatform();
  ScopedHeadlessPlatform(const ScopedHeadlessPlatform&) = delete;
  ScopedHeadlessPlatform& operator=(const ScopedHeadlessPlatform&) = delete;

  platform::headless::HeadlessMessageBoxes& MessageBoxes() const { return *messageBoxes_; }
  // The locale in force (United States English unless the test installs another).
  const platform::Locale& Locale() const { return *platform::Current().locale; }
  platform::raster::RasterSurfaceFactory& Surfaces() const { return *surfaces_; }

 private:
  platform::Services previous_;
  std::shared_ptr<platform::headless::HeadlessMessageBoxes> messageBoxes_;
  std::shared_ptr<platform::raster::RasterSurfaceFactory> surfaces_;
};

}  // namespace vantrel::testing
