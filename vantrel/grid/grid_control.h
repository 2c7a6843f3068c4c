#pragma once
// What the day grid and the room grid controls share: the public members of
// the engine both are built on. Each control adds the members of its own axis
// (the day range of Schedule, the room list of RoomSchedule).

#include <memory>

#include "vantrel/grid/grid_engine.h"

namespace vantrel::grid {

class GridControl : protected GridEngine {
 public:
  // Host entry points.
  using GridEngine::InitProperties;
  using GridEngine::Resize;
  using GridEngine::Show;
  using GridEngine::Terminate;
  using GridEngine::Refresh;

  // Data members, replaceable by reference.
  using GridEngine::ScheduleItems;
  using GridEngine::SetScheduleItems;
  using GridEngine::Categories;
  using GridEngine::SetCategories;
  using GridEngine::Conflicts;
  using GridEngine::SetConflicts;
  using GridEngine::SelectedItem;
  using GridEngine::SetSelectedItem;

  // Properties.
  using GridEngine::BackColor;
  using GridEngine::SetBackColor;
  using GridEngine::ForeColor;
  using GridEngine::SetForeColor;
  using GridEngine::ApptBackColor;
  using GridEngine::SetApptBackColor;
  using GridEngine::ApptForeColor;
  using GridEngine::SetApptForeColor;
  using GridEngine::HiliteBackColor;
  using GridEngine::SetHiliteBackColor;
  using GridEngine::HiliteForeColor;
  using GridEngine::SetHiliteForeColor;
  using GridEngine::RowHeight;
  using GridEngine::SetRowHeight;
  using GridEngine::ScheduleIncrement;
  using GridEngine::SetScheduleIncrement;
  using GridEngine::DayLength;
  using GridEngine::SetDayLength;
  using GridEngine::StartTime;
  using GridEngine::SetStartTime;
  using GridEngine::AutoRedraw;
  using GridEngine::SetAutoRedraw;
  using GridEngine::AllowAdd;
  using GridEngine::SetAllowAdd;
  using GridEngine::AllowDelete;
  using GridEngine::SetAllowDelete;
  using GridEngine::AllowEdit;
  using GridEngine::SetAllowEdit;
  using GridEngine::AllowMove;
  using GridEngine::SetAllowMove;
  using GridEngine::AllowProperties;
  using GridEngine::SetAllowProperties;
  using GridEngine::AllowAddDialog;
  using GridEngine::SetAllowAddDialog;
  using GridEngine::AutoSelect;
  using GridEngine::SetAutoSelect;
  using GridEngine::ConflictWarn;
  using GridEngine::SetConflictWarn;
  using GridEngine::CategoryBar;
  using GridEngine::SetCategoryBar;
  using GridEngine::UseOtherCategories;
  using GridEngine::SetUseOtherCategories;
  using GridEngine::Enabled;
  using GridEngine::SetEnabled;
  using GridEngine::Font;
  using GridEngine::SetFont;

  // Pointer events.
  using GridEngine::MouseDown;
  using GridEngine::MouseMove;
  using GridEngine::MouseUp;
  using GridEngine::ScheduleItemClick;
  using GridEngine::TimeMarginClick;
  using GridEngine::CategoryClick;
  using GridEngine::CategoryHeaderClick;
  using GridEngine::BackGroundClick;
  using GridEngine::DblClick;

  // The engine behind the control, for the library's own use (pointer
  // handling, dialogs, front ends) and for tests.
  GridEngine& Internal() { return *this; }
  const GridEngine& Internal() const { return *this; }

 protected:
  GridControl(GridKind kind, std::unique_ptr<platform::HostContainer> site) : GridEngine(kind, std::move(site)) {}
};

}  // namespace vantrel::grid
