#pragma once
// The engine behind a public grid control, for the library's own front ends and
// for tests. Not installed: hosts work through the controls' public members.

#include "vantrel/grid/grid_control.h"
#include "vantrel/grid/grid_engine.h"

namespace vantrel::grid {

inline GridEngine& EngineOf(GridControl& control) { return *control.engine_; }
inline const GridEngine& EngineOf(const GridControl& control) { return *control.engine_; }

}  // namespace vantrel::grid
