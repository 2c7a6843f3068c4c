/*
 * Forwards each of the day grid's members to the engine that GridControl holds, adding no checks
 * of its own; the first two constructors delegate to the third, passing platform::Current() as the
 * services.
 */
#include "vantrel/grid/schedule.h"

#include "vantrel/grid/grid_engine.h"

namespace vantrel {

Schedule::Schedule() : Schedule(platform::Current(), nullptr) {}

Schedule::Schedule(std::unique_ptr<platform::HostContainer> site) : Schedule(platform::Current(), std::move(site)) {}

Schedule::Schedule(const platform::Services& services, std::unique_ptr<platform::HostContainer> site)
    : GridControl(grid::GridKind::Days, services, std::move(site)), DayHeaderClick(Events().DayHeaderClick) {}

Date Schedule::MinDate() const { return Engine().MinDate(); }
void Schedule::SetMinDate(Date value) { Engine().SetMinDate(value); }
Date Schedule::MaxDate() const { return Engine().MaxDate(); }
void Schedule::SetMaxDate(Date value) { Engine().SetMaxDate(value); }
void Schedule::SetMinMaxDate(Date minDate, Date maxDate) { Engine().SetMinMaxDate(minDate, maxDate); }
const std::string& Schedule::HeaderDateFormat() const { return Engine().HeaderDateFormat(); }
void Schedule::SetHeaderDateFormat(std::string value) { Engine().SetHeaderDateFormat(std::move(value)); }
// The engine's answer is returned unchanged, so the test against the day range is made wholly in
// the engine.
bool Schedule::ShowDay(Date NewDate) { return Engine().ShowDay(NewDate); }
std::shared_ptr<clsConflictCol> Schedule::GetDayConflicts(Date ItemDate, Date ItemTime, int32_t ItemLength,
                                                          int32_t IgnoreIndex) {
  return Engine().GetDayConflicts(ItemDate, ItemTime, ItemLength, IgnoreIndex);
}

}  // namespace vantrel
