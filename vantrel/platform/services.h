#pragma once
// The platform services the library reaches the outside world through. A
// control takes the set it is given when it is created, or the installed set,
// and keeps it for its life. A front end installs its complete set at start-up;
// until then the installed set is the headless one.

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

  // True when every service is there.
  bool Complete() const;
};

// The installed set: what a control created without services of its own takes.
Services& Current();
// Replaces the installed set. An incomplete set is refused (std::invalid_argument):
// a gap filled from another backend would mix two front ends in one control.
// The installed locale's number rules become the core's number format in force.
void Install(Services services);

}  // namespace vantrel::platform
