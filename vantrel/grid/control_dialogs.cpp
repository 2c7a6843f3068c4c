/*
 * Holds one process-wide dialogs object. Installing replaces it, and callers keep whichever shared
 * pointer they fetched.
 */
#include "vantrel/grid/control_dialogs.h"

#include <utility>

namespace vantrel::grid {
namespace {
std::shared_ptr<ControlDialogs> gInstalledDialogs;
}  // namespace

void InstallControlDialogs(std::shared_ptr<ControlDialogs> dialogs) { gInstalledDialogs = std::move(dialogs); }

std::shared_ptr<ControlDialogs> InstalledControlDialogs() { return gInstalledDialogs; }

}  // namespace vantrel::grid
