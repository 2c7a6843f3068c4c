#pragma once
// What the day grid and the room grid controls share. The control is a thin
// public face: its engine (children, stored properties, collections, drawing)
// sits behind a private pointer, so hosts build against this header alone and
// the engine can change without touching them. Each control adds the members
// of its own axis (the day range of Schedule, the room list of RoomSchedule).

#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/core/color.h"
#include "vantrel/core/variant.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/grid/grid_events.h"
#include "vantrel/grid/overlap_layout.h"
#include "vantrel/grid/schedule_increment.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/conflicts.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/platform/font.h"
#include "vantrel/platform/host_container.h"
#include "vantrel/platform/property_store.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid {

class GridEngine;
enum class GridKind;

class GridControl {
  // First, so that it exists before the event references below are bound to it.
  std::unique_ptr<GridEngine> engine_;

 public:
  virtual ~GridControl();
  GridControl(const GridControl&) = delete;
  GridControl& operator=(const GridControl&) = delete;

  // Host entry points.
  void InitProperties();
  // A stored instance from the host's property store; failures are reported
  // in the error box, and the control is laid out with what was read.
  void ReadProperties(const platform::PropertyStore& store);
  void WriteProperties(platform::PropertyStore& store);
  // The control's new size in pixels; lays out the children and repaints.
  void Resize(int32_t width, int32_t height);
  void Show();
  void Terminate();
  // Repaints the whole grid, unless AutoRedraw is off or a file is being opened.
  void Refresh();
  // Shows the about box modally, with this control's icon.
  void AboutBox();

  // Data members, replaceable by reference.
  const std::shared_ptr<clsScheduleCol>& ScheduleItems() const;
  void SetScheduleItems(std::shared_ptr<clsScheduleCol> items);
  const std::shared_ptr<clsCategoryCol>& Categories() const;
  void SetCategories(std::shared_ptr<clsCategoryCol> categories);
  // Created on first use.
  const std::shared_ptr<clsConflictCol>& Conflicts();
  void SetConflicts(std::shared_ptr<clsConflictCol> conflicts);
  const std::shared_ptr<clsScheduleEl>& SelectedItem() const;
  void SetSelectedItem(std::shared_ptr<clsScheduleEl> item);

  // True when the items, the categories, the rooms or the settings changed
  // since they were last saved, opened or marked clean; false cleans them all,
  // true is ignored.
  bool Dirty() const;
  void SetDirty(bool value);

  // Properties.
  Color BackColor() const;
  void SetBackColor(Color value);
  Color ForeColor() const;
  void SetForeColor(Color value);
  Color ApptBackColor() const;
  void SetApptBackColor(Color value);
  Color ApptForeColor() const;
  void SetApptForeColor(Color value);
  Color HiliteBackColor() const;
  void SetHiliteBackColor(Color value);
  Color HiliteForeColor() const;
  void SetHiliteForeColor(Color value);
  int32_t RowHeight() const;
  void SetRowHeight(int32_t value);
  int32_t ScheduleIncrement() const;
  void SetScheduleIncrement(int32_t value);
  int32_t DayLength() const;
  void SetDayLength(int32_t value);
  Date StartTime() const;
  void SetStartTime(Date value);
  bool AutoRedraw() const;
  void SetAutoRedraw(bool value);
  bool AllowAdd() const;
  void SetAllowAdd(bool value);
  bool AllowDelete() const;
  void SetAllowDelete(bool value);
  bool AllowEdit() const;
  void SetAllowEdit(bool value);
  bool AllowMove() const;
  void SetAllowMove(bool value);
  bool AllowProperties() const;
  void SetAllowProperties(bool value);
  bool AllowAddDialog() const;
  void SetAllowAddDialog(bool value);
  bool AutoSelect() const;
  void SetAutoSelect(bool value);
  bool ConflictWarn() const;
  void SetConflictWarn(bool value);
  bool CategoryBar() const;
  void SetCategoryBar(bool value);
  bool UseOtherCategories() const;
  void SetUseOtherCategories(bool value);
  // How items whose times overlap share a column: olStacked (the default) or olSideBySide.
  int32_t OverlapLayout() const;
  void SetOverlapLayout(int32_t value);
  bool Enabled() const;
  void SetEnabled(bool value);
  platform::FontPtr Font() const;
  void SetFont(platform::FontPtr value);

  // The schedule as a whole. OpenFile reports its failures itself in the
  // error box and leaves the schedule closed; Save's writer reports its own.
  void CloseSchedule();
  bool OpenFile(const std::string& sFileName);
  bool Save(const std::string& sFileName = {});
  // Why the last Save failed, as its error box said it ("Error: 6", "Overflow",
  // "Proc: FileOps.SaveFile" on three lines); empty after a Save that wrote
  // the file. For hosts whose message boxes the user never sees.
  const std::string& SaveError() const;

  // Item commands. DeleteItem asks first and is true when the item was removed;
  // DeleteItem, EditItem and ShowApptProperties raise error 9 for an index
  // that names no item. The dialogs are those the dialogs layer installed;
  // without them the dialog steps show nothing.
  bool DeleteItem(int32_t Index);
  void EditItem(int32_t Index);
  // The item read-only in the item dialog.
  void ShowApptProperties(const Variant& Index);
  // Bringing into view: true when the item or the time is there to be shown.
  bool ShowItem(int32_t Index);
  bool ShowTime(Date NewTime);
  // The category legend, its top-left corner at a screen point in twips.
  void ShowCategories(int32_t X = 0, int32_t Y = 0);
  // The schedule properties dialog.
  void ShowPropertyWindow(bool bReadonly = false);

  // Undo and redo. Every edit a user makes through the control (a drop, an
  // addition, Delete, the item, schedule and category dialogs, a property
  // page's Apply) is one step; a host's edits through the object model are
  // steps only between BeginUndoStep and EndUndoStep. Undo and Redo are false,
  // changing nothing, when there is no step. Opening a file, CloseSchedule and
  // replacing a collection clear the history.
  bool Undo();
  bool Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  // The label of the step Undo (Redo) would play, such as "Move “Dentist”"; empty when none.
  std::string UndoText() const;
  std::string RedoText() const;
  void ClearUndo();
  void BeginUndoStep(const std::string& Label);
  void EndUndoStep();
  // Ends the open step by playing back its edits, leaving no step: for a host
  // whose own batch of edits failed part way.
  void CancelUndoStep();
  // The most steps kept; 0 (the default) keeps every step.
  int32_t UndoLimit() const;
  void SetUndoLimit(int32_t value);
  // Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo; off by default. KeyDown is raised for them either way.
  bool UndoKeys() const;
  void SetUndoKeys(bool value);

  // Events raised to the host (grid_events.h).
  Event<int16_t&, int16_t&, float&, float&>& MouseDown;
  Event<int16_t&, int16_t&, float&, float&>& MouseMove;
  Event<int16_t&, int16_t&, float&, float&>& MouseUp;
  Event<int32_t>& ScheduleItemClick;
  Event<int16_t&, int16_t&, float&, float&>& TimeMarginClick;
  Event<>& CategoryClick;
  Event<>& CategoryHeaderClick;
  Event<int16_t&, int16_t&, float&, float&>& BackGroundClick;
  Event<int32_t>& DblClick;
  Event<int16_t&, int16_t&>& KeyDown;
  Event<int16_t&>& KeyPress;
  Event<int16_t&, int16_t&>& KeyUp;
  // Cancel (the bool) starts false; true vetoes the addition.
  Event<bool&>& BeforeAdd;
  // The new item's index.
  Event<int32_t>& AfterAdd;
  // Index and Cancel.
  Event<int32_t, bool&>& BeforeDelete;
  Event<int32_t>& AfterDelete;
  Event<int32_t, bool&>& BeforeEdit;
  Event<int32_t>& AfterEdit;
  Event<int32_t, bool&>& BeforeProperties;
  Event<int32_t>& AfterProperties;
  // The undo history changed (a step kept, undone, redone, dropped or cleared).
  Event<>& UndoChanged;

 protected:
  // Services: the platform the control draws and reports through, fixed for its
  // life. Site: the host's site for the control, or none for a site of its own.
  GridControl(GridKind kind, const platform::Services& services, std::unique_ptr<platform::HostContainer> site);

  GridEngine& Engine() const { return *engine_; }
  GridEvents& Events() const;

 private:
  friend GridEngine& EngineOf(GridControl& control);
  friend const GridEngine& EngineOf(const GridControl& control);
};

}  // namespace vantrel::grid
