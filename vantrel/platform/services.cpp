#include "vantrel/platform/services.h"

#include <optional>
#include <stdexcept>

#include "vantrel/platform/headless/headless_services.h"

namespace vantrel::platform {

namespace {
// The binding for the whole process; the library runs on one user-interface thread.
std::optional<Services> gInstalled;
}  // namespace

bool Services::Complete() const {
  return messageBoxes && locale && surfaces && widgets && clock && screen && inputBoxes && colorChooser && dialogs &&
         launcher;
}

Services& Current() {
  if (!gInstalled) gInstalled = headless::MakeServices();
  return *gInstalled;
}

void Install(Services services) {
  if (!services.Complete()) throw std::invalid_argument("an incomplete set of platform services cannot be installed");
  gInstalled = std::move(services);
}

}  // namespace vantrel::platform
