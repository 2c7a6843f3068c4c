#pragma once
// The platform services of the Qt front end. A Qt application creates its
// QApplication, calls InstallQtServices, and then creates its controls (the
// controls take their services when they are created).

#include "vantrel/platform/services.h"

namespace vantrel::qt {

// Qt widgets, timers, boxes, dialogs and screen; the raster grid surface shown
// in Qt windows; the United States locale; the system clock and launcher.
platform::Services MakeQtServices();
// Installs MakeQtServices() as the services in force, and the library's dialogs.
void InstallQtServices();

}  // namespace vantrel::qt
