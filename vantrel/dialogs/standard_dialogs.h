#pragma once
// The library's own dialogs behind the interface the grid controls open them
// through. A host installs them once (the Qt front end does so with its
// services); each request opens a fresh dialog on the services in force.

#include "vantrel/grid/control_dialogs.h"

namespace vantrel::dialogs {

class StandardDialogs : public grid::ControlDialogs {
 public:
  void ShowItemProperties(const grid::ItemDialogRequest& request) override;
  void ShowScheduleProperties(const grid::SchedulePropertiesRequest& request) override;
  void ShowCategoryLegend(const grid::CategoryLegendRequest& request) override;
};

// Makes StandardDialogs the dialogs every control of the process opens.
void InstallStandardDialogs();

}  // namespace vantrel::dialogs
