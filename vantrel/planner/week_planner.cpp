/*
 * Gives the host a week planner by forwarding its entry points, properties and commands to a
 * PlannerEngine it owns, with no state of its own but that pointer; only AboutBox opens its window
 * here. Its events are references to the engine's own Event objects, so a handler attached on the
 * planner is attached on the engine. Setters reach the engine's checks unchanged, so their errors
 * pass straight to the caller.
 */
#include "vantrel/planner/week_planner.h"

#include "vantrel/grid/about_window.h"
#include "vantrel/planner/planner_engine.h"

namespace vantrel {

WeekPlanner::WeekPlanner() : WeekPlanner(platform::Current()) {}

// Members initialize in declaration order, and engine_ is declared first, so the engine exists
// before the references below bind to its events; they stay bound to that engine for as long as it
// lives.
WeekPlanner::WeekPlanner(const platform::Services& services, std::unique_ptr<platform::HostContainer> site)
    : engine_(std::make_unique<planner::PlannerEngine>(services, std::move(site))),
      BackGroundClick(engine_->BackGroundClick),
      CategoryClick(engine_->CategoryClick),
      CategoryHeaderClick(engine_->CategoryHeaderClick),
      DayHeaderClick(engine_->DayHeaderClick),
      ScheduleItemClick(engine_->ScheduleItemClick),
      TimeMarginClick(engine_->TimeMarginClick),
      KeyDown(engine_->KeyDown),
      KeyPress(engine_->KeyPress),
      KeyUp(engine_->KeyUp),
      MouseDown(engine_->MouseDown),
      MouseMove(engine_->MouseMove),
      MouseUp(engine_->MouseUp) {}

// Defined here, where PlannerEngine is complete, since destroying a unique_ptr needs the full
// type.
WeekPlanner::~WeekPlanner() = default;

void WeekPlanner::InitProperties() { engine_->InitProperties(); }
void WeekPlanner::ReadProperties(const platform::PropertyStore& store) { engine_->ReadProperties(store); }
void WeekPlanner::WriteProperties(platform::PropertyStore& store) { engine_->WriteProperties(store); }
void WeekPlanner::Resize(int32_t width, int32_t height) { engine_->Resize(width, height); }
void WeekPlanner::Show() { engine_->Show(); }
// Opens the about window itself rather than through the engine, using only the engine's services
// and the planner's icon.
void WeekPlanner::AboutBox() {
  grid::OpenAboutWindow({engine_->Services(), grid::IconOf(grid::ControlIconKind::WeekPlanner), false});
}
void WeekPlanner::Terminate() { engine_->Terminate(); }

// Returns the engine's pointer by reference; keep a copy of the shared_ptr to hold the list past a
// later replacement.
const std::shared_ptr<clsCategoryCol>& WeekPlanner::Categories() const { return engine_->Categories(); }
void WeekPlanner::SetCategories(std::shared_ptr<clsCategoryCol> categories) {
  engine_->SetCategories(std::move(categories));
}
const std::shared_ptr<clsScheduleCol>& WeekPlanner::ScheduleItems() { return engine_->ScheduleItems(); }
void WeekPlanner::SetScheduleItems(const std::shared_ptr<clsScheduleCol>& items) { engine_->SetScheduleItems(items); }

int32_t WeekPlanner::RowHeight() const { return engine_->RowHeight(); }
void WeekPlanner::SetRowHeight(int32_t value) { engine_->SetRowHeight(value); }
Color WeekPlanner::BackColor() const { return engine_->BackColor(); }
void WeekPlanner::SetBackColor(Color value) { engine_->SetBackColor(value); }
Color WeekPlanner::ForeColor() const { return engine_->ForeColor(); }
void WeekPlanner::SetForeColor(Color value) { engine_->SetForeColor(value); }
bool WeekPlanner::Enabled() const { return engine_->Enabled(); }
void WeekPlanner::SetEnabled(bool value) { engine_->SetEnabled(value); }
platform::FontPtr WeekPlanner::Font() const { return engine_->Font(); }
void WeekPlanner::SetFont(platform::FontPtr value) { engine_->SetFont(std::move(value)); }
// MinDate and MaxDate are each checked against the other's current value, so moving the range past
// its other end needs SetMinMaxDate.
Date WeekPlanner::MinDate() const { return engine_->MinDate(); }
void WeekPlanner::SetMinDate(Date value) { engine_->SetMinDate(value); }
Date WeekPlanner::MaxDate() const { return engine_->MaxDate(); }
void WeekPlanner::SetMaxDate(Date value) { engine_->SetMaxDate(value); }
// A start too late for the day length shortens the day so it ends by midnight: with DayLength 10,
// a start of 18:00 leaves 360 minutes, so DayLength becomes 6.
Date WeekPlanner::StartTime() const { return engine_->StartTime(); }
void WeekPlanner::SetStartTime(Date value) { engine_->SetStartTime(value); }
int32_t WeekPlanner::DayLength() const { return engine_->DayLength(); }
void WeekPlanner::SetDayLength(int32_t value) { engine_->SetDayLength(value); }
Color WeekPlanner::ApptColor() const { return engine_->ApptColor(); }
void WeekPlanner::SetApptColor(Color value) { engine_->SetApptColor(value); }
// A value other than 5, 10, 15, 20, 30 or 60 becomes 30.
int32_t WeekPlanner::ScheduleIncrement() const { return engine_->ScheduleIncrement(); }
void WeekPlanner::SetScheduleIncrement(int32_t value) { engine_->SetScheduleIncrement(value); }
bool WeekPlanner::CategoryBar() const { return engine_->CategoryBar(); }
void WeekPlanner::SetCategoryBar(bool value) { engine_->SetCategoryBar(value); }
bool WeekPlanner::UseOtherCategories() const { return engine_->UseOtherCategories(); }
void WeekPlanner::SetUseOtherCategories(bool value) { engine_->SetUseOtherCategories(value); }
bool WeekPlanner::AutoWidth() const { return engine_->AutoWidth(); }
void WeekPlanner::SetAutoWidth(bool value) { engine_->SetAutoWidth(value); }

bool WeekPlanner::ShowItem(int32_t index) { return engine_->ShowItem(index); }
bool WeekPlanner::ShowDay(Date newDate) { return engine_->ShowDay(newDate); }
bool WeekPlanner::ShowTime(Date newTime) { return engine_->ShowTime(newTime); }
void WeekPlanner::Refresh() { engine_->Refresh(); }
// Checks only that the pair is in order, then stores both and repaints without telling the host of
// either property.
void WeekPlanner::SetMinMaxDate(Date minDate, Date maxDate) { engine_->SetMinMaxDate(minDate, maxDate); }

}  // namespace vantrel
