#pragma once
// The about box the three controls open: on demand (AboutBox) and, for the
// grid controls, as a short splash each time they are shown. The window sits
// in the dialogs layer above the controls, so a control reaches it through
// this interface, which that layer installs once per process; until then
// there is no about box and both requests do nothing.

#include <memory>

#include "vantrel/core/color.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid {

// What a control hands the window for its icon slot: which control asks, and
// the colour its icon is drawn in.
enum class ControlIconKind { Schedule, RoomSchedule, WeekPlanner };

struct ControlIcon {
  ControlIconKind kind = ControlIconKind::Schedule;
  Color color = 0;
};

ControlIcon IconOf(ControlIconKind kind);

struct AboutRequest {
  // The services of the control that opens the window: it shows on the same front end.
  platform::Services services;
  ControlIcon icon;
  // True for the splash, which closes itself after about a second.
  bool quickUnload = false;
};

class AboutWindowOpener {
 public:
  virtual ~AboutWindowOpener() = default;
  // Shows the window modally and returns when it has closed.
  virtual void ShowAbout(const AboutRequest& request) = 0;
};

// The about box every control of the process opens; null until installed.
void InstallAboutWindow(std::shared_ptr<AboutWindowOpener> opener);
std::shared_ptr<AboutWindowOpener> InstalledAboutWindow();

// Opens the installed about box, if any; a failure of the window is the
// caller's to handle.
void OpenAboutWindow(const AboutRequest& request);

}  // namespace vantrel::grid
