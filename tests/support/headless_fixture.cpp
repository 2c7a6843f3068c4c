/*
 * The constructor saves the services in force, builds a headless set, keeps a typed pointer to
 * each of its parts and then installs the set. The destructor installs the saved services again.
 */
#include "support/headless_fixture.h"

namespace vantrel::testing {

ScopedHeadlessPlatform::ScopedHeadlessPlatform() : previous_(platform::Current()) {
  platform::Services services = platform::headless::MakeServices();
  // These casts do not check the type, so they rely on MakeServices filling each slot with exactly
  // these classes.
  messageBoxes_ = std::static_pointer_cast<platform::headless::HeadlessMessageBoxes>(services.messageBoxes);
  surfaces_ = std::static_pointer_cast<platform::raster::RasterSurfaceFactory>(services.surfaces);
  widgets_ = std::static_pointer_cast<platform::headless::HeadlessWidgetFactory>(services.widgets);
  clock_ = std::static_pointer_cast<platform::headless::ManualClock>(services.clock);
  screen_ = std::static_pointer_cast<platform::headless::HeadlessScreen>(services.screen);
  inputBoxes_ = std::static_pointer_cast<platform::headless::HeadlessInputBoxes>(services.inputBoxes);
  colorChooser_ = std::static_pointer_cast<platform::headless::HeadlessColorChooser>(services.colorChooser);
  dialogs_ = std::static_pointer_cast<platform::headless::HeadlessDialogRunner>(services.dialogs);
  launcher_ = std::static_pointer_cast<platform::headless::HeadlessLauncher>(services.launcher);
  // Every cast is made before this move, because the fields of services are not to be read once it
  // has been moved from.
  platform::Install(std::move(services));
}

// Scopes restore correctly only when they end in the reverse order of their creation.
ScopedHeadlessPlatform::~ScopedHeadlessPlatform() { platform::Install(previous_); }

}  // namespace vantrel::testing
