/*
 * Ties one set of headless services to the lifetime of one object. The typed pointers share
 * ownership with the installed services, so the references the accessors return stay valid for as
 * long as the object lives, even if a test installs other services meanwhile. Locale is the only
 * accessor that reads the services installed at the time of the call, not the ones this object
 * made.
 */
#pragma once
// Installs a fresh set of headless platform services for one test and gives the
// test typed access to the models it scripts and inspects.

#include <memory>

#include "vantrel/platform/headless/headless_color_chooser.h"
#include "vantrel/platform/headless/headless_dialog_runner.h"
#include "vantrel/platform/headless/headless_input_box.h"
#include "vantrel/platform/headless/headless_launcher.h"
#include "vantrel/platform/headless/headless_message_box.h"
#include "vantrel/platform/headless/headless_screen.h"
#include "vantrel/platform/headless/headless_widget_factory.h"
#include "vantrel/platform/headless/manual_clock.h"
#include "vantrel/platform/headless/headless_services.h"
#include "vantrel/platform/locale.h"
#include "vantrel/platform/raster/raster_surface.h"
#include "vantrel/platform/services.h"

namespace vantrel::testing {

class ScopedHeadlessPlatform {
 public:
  ScopedHeadlessPlatform();
  ~ScopedHeadlessPlatform();
  // Copying is deleted because each copy's destructor would install the same previous services
  // again.
  ScopedHeadlessPlatform(const ScopedHeadlessPlatform&) = delete;
  ScopedHeadlessPlatform& operator=(const ScopedHeadlessPlatform&) = delete;

  // Each reference is valid only while this object lives.
  platform::headless::HeadlessMessageBoxes& MessageBoxes() const { return *messageBoxes_; }
  // The locale in force (United States English unless the test installs another).
  const platform::Locale& Locale() const { return *platform::Current().locale; }
  platform::raster::RasterSurfaceFactory& Surfaces() const { return *surfaces_; }
  platform::headless::HeadlessWidgetFactory& Widgets() const { return *widgets_; }
  platform::headless::ManualClock& Clock() const { return *clock_; }
  platform::headless::HeadlessScreen& Screen() const { return *screen_; }
  platform::headless::HeadlessInputBoxes& InputBoxes() const { return *inputBoxes_; }
  platform::headless::HeadlessColorChooser& ColorChooser() const { return *colorChooser_; }
  platform::headless::HeadlessDialogRunner& Dialogs() const { return *dialogs_; }
  platform::headless::HeadlessLauncher& Launcher() const { return *launcher_; }

 private:
  // Holds the services that were in force at construction, and keeps them alive until the
  // destructor installs them again.
  platform::Services previous_;
  // These pointers view the same objects that were installed, not copies of them.
  std::shared_ptr<platform::headless::HeadlessMessageBoxes> messageBoxes_;
  std::shared_ptr<platform::raster::RasterSurfaceFactory> surfaces_;
  std::shared_ptr<platform::headless::HeadlessWidgetFactory> widgets_;
  std::shared_ptr<platform::headless::ManualClock> clock_;
  std::shared_ptr<platform::headless::HeadlessScreen> screen_;
  std::shared_ptr<platform::headless::HeadlessInputBoxes> inputBoxes_;
  std::shared_ptr<platform::headless::HeadlessColorChooser> colorChooser_;
  std::shared_ptr<platform::headless::HeadlessDialogRunner> dialogs_;
  std::shared_ptr<platform::headless::HeadlessLauncher> launcher_;
};

}  // namespace vantrel::testing
