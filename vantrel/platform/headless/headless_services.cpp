/*
 * Builds one Services bundle out of headless models. The widget factory and the screen get the
 * same desktop, so both see one focus and screen size. The factory and the bundle hold the same
 * manual clock, so timers made through the factory are driven by whatever advances services.clock.
 * Each call builds a new desktop and a new clock along with every other object.
 */
#include "vantrel/platform/headless/headless_services.h"

#include "vantrel/platform/headless/headless_color_chooser.h"
#include "vantrel/platform/headless/headless_dialog_runner.h"
#include "vantrel/platform/headless/headless_input_box.h"
#include "vantrel/platform/headless/headless_launcher.h"
#include "vantrel/platform/headless/headless_message_box.h"
#include "vantrel/platform/headless/headless_screen.h"
#include "vantrel/platform/headless/headless_widget_factory.h"
#include "vantrel/platform/locale/us_locale.h"
#include "vantrel/platform/raster/raster_surface.h"

namespace vantrel::platform::headless {

Services MakeServices() {
  Services services;
  services.messageBoxes = std::make_shared<HeadlessMessageBoxes>();
  services.locale = std::make_shared<UnitedStatesLocale>();
  services.surfaces = std::make_shared<raster::RasterSurfaceFactory>();
  // Widgets and the screen share one desktop (focus, screen size); timers and
  // the clock share one manual time.
  auto desktop = std::make_shared<HeadlessDesktop>();
  auto clock = std::make_shared<ManualClock>();
  services.widgets = std::make_shared<HeadlessWidgetFactory>(desktop, clock);
  // This is the same clock the factory hands to each timer it creates, so a test that advances it
  // reaches those timers.
  services.clock = clock;
  services.screen = std::make_shared<HeadlessScreen>(desktop);
  services.inputBoxes = std::make_shared<HeadlessInputBoxes>();
  services.colorChooser = std::make_shared<HeadlessColorChooser>();
  services.dialogs = std::make_shared<HeadlessDialogRunner>();
  services.launcher = std::make_shared<HeadlessLauncher>();
  return services;
}

}  // namespace vantrel::platform::headless
