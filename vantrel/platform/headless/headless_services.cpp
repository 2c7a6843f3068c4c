#include "vantrel/platform/headless/headless_services.h"

#include "vantrel/platform/headless/headless_message_box.h"
#include "vantrel/platform/locale/us_locale.h"
#include "vantrel/platform/raster/raster_surface.h"

namespace vantrel::platform::headless {

Services MakeServices() {
  Services services;
  services.messageBoxes = std::make_shared<HeadlessMessageBoxes>();
  services.locale = std::make_shared<UnitedStatesLocale>();
  services.surfaces = std::make_shared<raster::RasterSurfaceFactory>();
  return services;
}

}  // namespace vantrel::platform::headless
