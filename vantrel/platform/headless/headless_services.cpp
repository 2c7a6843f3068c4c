#include "vantrel/platform/headless/headless_services.h"

#include "vantrel/platform/headless/headless_message_box.h"

namespace vantrel::platform::headless {

Services MakeServices() {
  Services services;
  services.messageBoxes = std::make_shared<HeadlessMessageBoxes>();
  return services;
}

}  // namespace vantrel::platform::headless
