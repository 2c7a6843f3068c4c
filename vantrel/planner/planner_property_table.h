#pragma once
// The week planner's properties, in the order of its keys in the host's
// property store. Each entry is a descriptor of the controls' one table (the
// grids' own where the planner shares the property with them) bound to the
// planner's engine: how it is read, written through its setter, and loaded
// straight into its member as a stored instance is read.

#include <vector>

#include "vantrel/grid/property_table.h"

namespace vantrel::planner {

class PlannerEngine;

struct PlannerProperty {
  grid::PropertyId id;
  const platform::PropertyDescriptor* descriptor;
  grid::SettingValue (*get)(const PlannerEngine&);
  void (*set)(PlannerEngine&, const grid::SettingValue&);
  void (*load)(PlannerEngine&, const grid::SettingValue&);
};

const std::vector<PlannerProperty>& PlannerProperties();

}  // namespace vantrel::planner
