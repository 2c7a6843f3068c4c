#pragma once
// The platform services the library reaches the outside world through. A front
// end installs its own at start-up; any service it leaves out, and everything
// before an install, is served by the headless backend.

#include <memory>

namespace vantrel {
class MessageBoxService;
}  // namespace vantrel

namespace vantrel::platform {

class Locale;
class SurfaceFactory;
class WidgetFactory;
class Clock;
class Screen;
class InputBoxService;
class ColorChooserService;
class DialogRunner;
class Launcher;

struct Services {
  std::shared_ptr<MessageBoxService> messageBoxes;
  std::shared_ptr<Locale> locale;
  std::shared_ptr<SurfaceFactory> surfaces;
  std::shared_ptr<WidgetFactory> widgets;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<Screen> screen;
  std::shared_ptr<InputBoxService> inputBoxes;
  std::shared_ptr<ColorChooserService> colorChooser;
  std::shared_ptr<DialogRunner> dialogs;
  std::shared_ptr<Launcher> launcher;
};

// The services in force.
Services& Current();
// Replaces the services in force; empty members are filled from the headless
// backend. The installed locale's number rules become the core's number format
// in force.
void Install(Services services);

}  // namespace vantrel::platform
