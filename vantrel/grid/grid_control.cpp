/*
 * A thin front that owns one GridEngine and hands every call to it. The constructor builds the
 * engine from the grid kind, the platform services and the host site, then binds each public event
 * member to the engine's event of the same name, so handlers attached through the control are
 * attached to the engine. Persistence, sizing, undo, file and item commands, the collections and
 * the appearance settings are each one forwarding line, with the arguments moved or passed on as
 * given. None of these methods touches any member but the engine pointer, and the engine lives
 * exactly as long as the control.
 */
#include "vantrel/grid/grid_control.h"

#include "vantrel/grid/about_window.h"
#include "vantrel/grid/grid_engine.h"

namespace vantrel::grid {

// The site's ownership moves into the engine, and every event initializer below reads through
// engine_. Members are initialized in declaration order, so engine_ has to be declared before the
// event members in the class, or these lines would dereference an empty pointer.
GridControl::GridControl(GridKind kind, const platform::Services& services,
                         std::unique_ptr<platform::HostContainer> site)
    : engine_(std::make_unique<GridEngine>(kind, services, std::move(site))),
      MouseDown(engine_->MouseDown),
      MouseMove(engine_->MouseMove),
      MouseUp(engine_->MouseUp),
      ScheduleItemClick(engine_->ScheduleItemClick),
      TimeMarginClick(engine_->TimeMarginClick),
      CategoryClick(engine_->CategoryClick),
      CategoryHeaderClick(engine_->CategoryHeaderClick),
      BackGroundClick(engine_->BackGroundClick),
      DblClick(engine_->DblClick),
      KeyDown(engine_->KeyDown),
      KeyPress(engine_->KeyPress),
      KeyUp(engine_->KeyUp),
      BeforeAdd(engine_->BeforeAdd),
      AfterAdd(engine_->AfterAdd),
      BeforeDelete(engine_->BeforeDelete),
      AfterDelete(engine_->AfterDelete),
      BeforeEdit(engine_->BeforeEdit),
      AfterEdit(engine_->AfterEdit),
      BeforeProperties(engine_->BeforeProperties),
      AfterProperties(engine_->AfterProperties),
      UndoChanged(engine_->UndoChanged) {}

// The engine is returned as its GridEvents base; the reference stays good only while this control,
// and so its engine, exists.
GridEvents& GridControl::Events() const { return *engine_; }

// Defaulted here, where grid_engine.h makes GridEngine a complete type, which the unique_ptr needs
// in order to destroy the engine.
GridControl::~GridControl() = default;

void GridControl::InitProperties() { engine_->InitProperties(); }
void GridControl::ReadProperties(const platform::PropertyStore& store) { engine_->ReadProperties(store); }
void GridControl::WriteProperties(platform::PropertyStore& store) { engine_->WriteProperties(store); }
bool GridControl::Dirty() const { return engine_->Dirty(); }
void GridControl::SetDirty(bool value) { engine_->SetDirty(value); }
void GridControl::Resize(int32_t width, int32_t height) { engine_->Resize(width, height); }
void GridControl::Show() { engine_->Show(); }
void GridControl::Terminate() { engine_->Terminate(); }
void GridControl::Refresh() { engine_->Refresh(); }
// The only call not sent to an engine method of the same name: the about window gets the engine's
// services and icon, plus a flag passed as false.
void GridControl::AboutBox() { OpenAboutWindow({engine_->Services(), engine_->Icon(), false}); }

bool GridControl::Undo() { return engine_->Undo(); }
bool GridControl::Redo() { return engine_->Redo(); }
bool GridControl::CanUndo() const { return engine_->CanUndo(); }
bool GridControl::CanRedo() const { return engine_->CanRedo(); }
std::string GridControl::UndoText() const { return engine_->UndoText(); }
std::string GridControl::RedoText() const { return engine_->RedoText(); }
void GridControl::ClearUndo() { engine_->ClearUndo(); }
// Begin, End and Cancel go straight to the engine with no bookkeeping here, so any pairing of a
// step's begin with its end or cancel is decided by the engine alone.
void GridControl::BeginUndoStep(const std::string& Label) { engine_->BeginUndoStep(Label); }
void GridControl::EndUndoStep() { engine_->EndUndoStep(); }
void GridControl::CancelUndoStep() { engine_->CancelUndoStep(); }
int32_t GridControl::UndoLimit() const { return engine_->UndoLimit(); }
void GridControl::SetUndoLimit(int32_t value) { engine_->SetUndoLimit(value); }
bool GridControl::UndoKeys() const { return engine_->UndoKeys(); }
void GridControl::SetUndoKeys(bool value) { engine_->SetUndoKeys(value); }

void GridControl::CloseSchedule() { engine_->CloseSchedule(); }
// OpenFile and Save pass the engine's result through unchanged; after a failed Save the text is
// read back with SaveError.
bool GridControl::OpenFile(const std::string& sFileName) { return engine_->OpenFile(sFileName); }
bool GridControl::Save(const std::string& sFileName) { return engine_->Save(sFileName); }
// The returned reference points into the engine, so a caller that keeps it past this control's
// life must copy the string first.
const std::string& GridControl::SaveError() const { return engine_->SaveError(); }
bool GridControl::DeleteItem(int32_t Index) { return engine_->DeleteItem(Index); }
void GridControl::EditItem(int32_t Index) { engine_->EditItem(Index); }
void GridControl::ShowApptProperties(const Variant& Index) { engine_->ShowApptProperties(Index); }
bool GridControl::ShowItem(int32_t Index) { return engine_->ShowItem(Index); }
bool GridControl::ShowTime(Date NewTime) { return engine_->ShowTime(NewTime); }
void GridControl::ShowCategories(int32_t X, int32_t Y) { engine_->ShowCategories(X, Y); }
void GridControl::ShowPropertyWindow(bool bReadonly) { engine_->ShowPropertyWindow(bReadonly); }

// The collection getters return references to the engine's own shared pointers; copy the
// shared_ptr to keep a collection alive beyond the control.
const std::shared_ptr<clsScheduleCol>& GridControl::ScheduleItems() const { return engine_->ScheduleItems(); }
// The setters take the shared pointer by value and move it on, so a caller passing an rvalue hands
// over its share without an extra reference-count change.
void GridControl::SetScheduleItems(std::shared_ptr<clsScheduleCol> items) {
  engine_->SetScheduleItems(std::move(items));
}
const std::shared_ptr<clsCategoryCol>& GridControl::Categories() const { return engine_->Categories(); }
void GridControl::SetCategories(std::shared_ptr<clsCategoryCol> categories) {
  engine_->SetCategories(std::move(categories));
}
const std::shared_ptr<clsConflictCol>& GridControl::Conflicts() { return engine_->Conflicts(); }
void GridControl::SetConflicts(std::shared_ptr<clsConflictCol> conflicts) {
  engine_->SetConflicts(std::move(conflicts));
}
const std::shared_ptr<clsScheduleEl>& GridControl::SelectedItem() const { return engine_->SelectedItem(); }
// Same pattern as the collections: the item is shared, not copied, between the caller and the
// engine.
void GridControl::SetSelectedItem(std::shared_ptr<clsScheduleEl> item) { engine_->SetSelectedItem(std::move(item)); }

// The appearance and behaviour properties are plain pairs of getter and setter; whatever a change
// sets off, such as a redraw or a range check, happens inside the engine's setter, since nothing
// is done here.
Color GridControl::BackColor() const { return engine_->BackColor(); }
void GridControl::SetBackColor(Color value) { engine_->SetBackColor(value); }
Color GridControl::ForeColor() const { return engine_->ForeColor(); }
void GridControl::SetForeColor(Color value) { engine_->SetForeColor(value); }
Color GridControl::ApptBackColor() const { return engine_->ApptBackColor(); }
void GridControl::SetApptBackColor(Color value) { engine_->SetApptBackColor(value); }
Color GridControl::ApptForeColor() const { return engine_->ApptForeColor(); }
void GridControl::SetApptForeColor(Color value) { engine_->SetApptForeColor(value); }
Color GridControl::HiliteBackColor() const { return engine_->HiliteBackColor(); }
void GridControl::SetHiliteBackColor(Color value) { engine_->SetHiliteBackColor(value); }
Color GridControl::HiliteForeColor() const { return engine_->HiliteForeColor(); }
void GridControl::SetHiliteForeColor(Color value) { engine_->SetHiliteForeColor(value); }
int32_t GridControl::RowHeight() const { return engine_->RowHeight(); }
void GridControl::SetRowHeight(int32_t value) { engine_->SetRowHeight(value); }
int32_t GridControl::ScheduleIncrement() const { return engine_->ScheduleIncrement(); }
void GridControl::SetScheduleIncrement(int32_t value) { engine_->SetScheduleIncrement(value); }
int32_t GridControl::DayLength() const { return engine_->DayLength(); }
void GridControl::SetDayLength(int32_t value) { engine_->SetDayLength(value); }
Date GridControl::StartTime() const { return engine_->StartTime(); }
void GridControl::SetStartTime(Date value) { engine_->SetStartTime(value); }
bool GridControl::AutoRedraw() const { return engine_->AutoRedraw(); }
void GridControl::SetAutoRedraw(bool value) { engine_->SetAutoRedraw(value); }
bool GridControl::AllowAdd() const { return engine_->AllowAdd(); }
void GridControl::SetAllowAdd(bool value) { engine_->SetAllowAdd(value); }
bool GridControl::AllowDelete() const { return engine_->AllowDelete(); }
void GridControl::SetAllowDelete(bool value) { engine_->SetAllowDelete(value); }
bool GridControl::AllowEdit() const { return engine_->AllowEdit(); }
void GridControl::SetAllowEdit(bool value) { engine_->SetAllowEdit(value); }
bool GridControl::AllowMove() const { return engine_->AllowMove(); }
void GridControl::SetAllowMove(bool value) { engine_->SetAllowMove(value); }
bool GridControl::AllowProperties() const { return engine_->AllowProperties(); }
void GridControl::SetAllowProperties(bool value) { engine_->SetAllowProperties(value); }
bool GridControl::AllowAddDialog() const { return engine_->AllowAddDialog(); }
void GridControl::SetAllowAddDialog(bool value) { engine_->SetAllowAddDialog(value); }
bool GridControl::AutoSelect() const { return engine_->AutoSelect(); }
void GridControl::SetAutoSelect(bool value) { engine_->SetAutoSelect(value); }
bool GridControl::ConflictWarn() const { return engine_->ConflictWarn(); }
void GridControl::SetConflictWarn(bool value) { engine_->SetConflictWarn(value); }
bool GridControl::CategoryBar() const { return engine_->CategoryBar(); }
void GridControl::SetCategoryBar(bool value) { engine_->SetCategoryBar(value); }
bool GridControl::UseOtherCategories() const { return engine_->UseOtherCategories(); }
void GridControl::SetUseOtherCategories(bool value) { engine_->SetUseOtherCategories(value); }
// OverlapLayout travels as a plain integer; its meaning belongs to the engine.
int32_t GridControl::OverlapLayout() const { return engine_->OverlapLayout(); }
void GridControl::SetOverlapLayout(int32_t value) { engine_->SetOverlapLayout(value); }
bool GridControl::Enabled() const { return engine_->Enabled(); }
void GridControl::SetEnabled(bool value) { engine_->SetEnabled(value); }
platform::FontPtr GridControl::Font() const { return engine_->Font(); }
// The font handle is moved into the engine rather than copied.
void GridControl::SetFont(platform::FontPtr value) { engine_->SetFont(std::move(value)); }

}  // namespace vantrel::grid
