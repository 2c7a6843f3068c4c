#include "vantrel/grid/schedule.h"

namespace vantrel {

Schedule::Schedule() : GridControl(grid::GridKind::Days, nullptr) {}

Schedule::Schedule(std::unique_ptr<platform::HostContainer> site) : GridControl(grid::GridKind::Days, std::move(site)) {}

}  // namespace vantrel
