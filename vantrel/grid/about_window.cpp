#include "vantrel/grid/about_window.h"

#include <utility>

namespace vantrel::grid {
namespace {
std::shared_ptr<AboutWindowOpener> gInstalledAbout;

// The icon colours: the day grid's blue, the room grid's green, the planner's orange.
constexpr Color kScheduleIconColor = 0x00C07020;
constexpr Color kRoomScheduleIconColor = 0x00309030;
constexpr Color kWeekPlannerIconColor = 0x002080E0;
}  // namespace

ControlIcon IconOf(ControlIconKind kind) {
  switch (kind) {
    case ControlIconKind::RoomSchedule:
      return {kind, kRoomScheduleIconColor};
    case ControlIconKind::WeekPlanner:
      return {kind, kWeekPlannerIconColor};
    case ControlIconKind::Schedule:
      break;
  }
  return {ControlIconKind::Schedule, kScheduleIconColor};
}

void InstallAboutWindow(std::shared_ptr<AboutWindowOpener> opener) { gInstalledAbout = std::move(opener); }

std::shared_ptr<AboutWindowOpener> InstalledAboutWindow() { return gInstalledAbout; }

void OpenAboutWindow(const AboutRequest& request) {
  // Held for the whole showing: a handler inside may install another opener.
  const std::shared_ptr<AboutWindowOpener> opener = gInstalledAbout;
  if (opener) opener->ShowAbout(request);
}

}  // namespace vantrel::grid
