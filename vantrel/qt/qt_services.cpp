/*
 * Builds the Qt backend's set of platform services and puts it in force together with the
 * library's standard dialogs. InstallQtServices takes its services from MakeQtServices, so
 * whatever that set holds is what gets installed.
 */
#include "vantrel/qt/qt_services.h"

#include "vantrel/dialogs/standard_dialogs.h"
#include "vantrel/platform/locale/us_locale.h"
#include "vantrel/platform/system/system_clock.h"
#include "vantrel/platform/system/system_launcher.h"
#include "vantrel/qt/qt_dialog_runner.h"
#include "vantrel/qt/qt_message_boxes.h"
#include "vantrel/qt/qt_screen.h"
#include "vantrel/qt/qt_widget_factory.h"
#include "vantrel/qt/windowed_raster_surface.h"

namespace vantrel::qt {

// Each call creates a new instance of every service, so two calls give sets that share no objects.
// The locale is always the United States one here.
platform::Services MakeQtServices() {
  platform::Services services;
  services.messageBoxes = std::make_shared<QtMessageBoxes>();
  services.surfaces = std::make_shared<WindowedRasterSurfaceFactory>();
  services.locale = std::make_shared<platform::UnitedStatesLocale>();
  services.widgets = std::make_shared<QtWidgetFactory>();
  services.clock = std::make_shared<platform::SystemClock>();
  services.screen = std::make_shared<QtScreen>();
  services.inputBoxes = std::make_shared<QtInputBoxes>();
  services.colorChooser = std::make_shared<QtColorChooser>();
  services.dialogs = std::make_shared<QtDialogRunner>();
  services.launcher = std::make_shared<platform::SystemLauncher>();
  return services;
}

void InstallQtServices() {
  platform::Install(MakeQtServices());
  // A Qt host gets working dialogs without code of its own.
  dialogs::InstallStandardDialogs();
}

}  // namespace vantrel::qt
