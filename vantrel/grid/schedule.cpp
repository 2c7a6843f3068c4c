#include "vantrel/grid/schedule.h"

namespace vantrel {

Schedule::Schedule() : GridEngine(grid::GridKind::Days, nullptr) {}

Schedule::Schedule(std::unique_ptr<platform::HostContainer> site) : GridEngine(grid::GridKind::Days, std::move(site)) {}

}  // namespace vantrel
