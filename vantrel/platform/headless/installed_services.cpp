// The process-wide binding of platform::Current and platform::Install. It lives
// with the headless backend because that backend is the installed set until a
// front end installs its own.

#include <optional>
#include <stdexcept>

#include "vantrel/core/number_format.h"
#include "vantrel/platform/headless/headless_services.h"
#include "vantrel/platform/locale.h"
#include "vantrel/platform/services.h"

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
  // The model reads numbers by the host's rules from now on.
  SetNumberFormat(gInstalled->locale);
}

}  // namespace vantrel::platform
