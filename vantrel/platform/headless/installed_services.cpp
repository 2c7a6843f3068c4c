// The process-wide binding of platform::Current and platform::Install. It lives
// with the headless backend because that backend serves whatever a front end
// leaves out, and everything before an install.

#include "vantrel/core/number_format.h"
#include "vantrel/platform/headless/headless_services.h"
#include "vantrel/platform/locale.h"
#include "vantrel/platform/services.h"

namespace vantrel::platform {

namespace {
// The binding for the whole process; the library runs on one user-interface thread.
Services gServices;
bool gInstalled = false;

void FillMissing(Services& services) {
  Services defaults = headless::MakeServices();
  if (!services.messageBoxes) services.messageBoxes = defaults.messageBoxes;
  if (!services.locale) services.locale = defaults.locale;
  if (!services.surfaces) services.surfaces = defaults.surfaces;
  if (!services.widgets) services.widgets = defaults.widgets;
  if (!services.clock) services.clock = defaults.clock;
  if (!services.screen) services.screen = defaults.screen;
  if (!services.inputBoxes) services.inputBoxes = defaults.inputBoxes;
  if (!services.colorChooser) services.colorChooser = defaults.colorChooser;
  if (!services.dialogs) services.dialogs = defaults.dialogs;
  if (!services.launcher) services.launcher = defaults.launcher;
}
}  // namespace

Services& Current() {
  if (!gInstalled) Install({});
  return gServices;
}

void Install(Services services) {
  FillMissing(services);
  gServices = std::move(services);
  gInstalled = true;
  // The model reads numbers by the host's rules from now on.
  SetNumberFormat(gServices.locale);
}

}  // namespace vantrel::platform
