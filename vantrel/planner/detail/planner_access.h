#pragma once
// The engine behind a WeekPlanner, for the library's own front ends and for
// tests. Not installed: hosts work through the planner's public members.

#include "vantrel/planner/planner_engine.h"
#include "vantrel/planner/week_planner.h"

namespace vantrel {

inline planner::PlannerEngine& EngineOf(WeekPlanner& control) { return *control.engine_; }

}  // namespace vantrel
