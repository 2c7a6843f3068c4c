#pragma once
// Schedule: the day grid control. One column per day from MinDate to MaxDate,
// one row per ScheduleIncrement minutes from StartTime through DayLength hours.

#include <memory>
#include <string>

#include "vantrel/grid/grid_control.h"

namespace vantrel {

class Schedule : public grid::GridControl {
 public:
  // On the installed platform services, with a site of its own (tests,
  // command-line tools) or in the host's site.
  Schedule();
  explicit Schedule(std::unique_ptr<platform::HostContainer> site);
  // On the given services; a control never mixes services of two front ends.
  explicit Schedule(const platform::Services& services, std::unique_ptr<platform::HostContainer> site = nullptr);

  // The day range and the day headers.
  Date MinDate() const;
  void SetMinDate(Date value);
  Date MaxDate() const;
  void SetMaxDate(Date value);
  // Sets both ends of the day range at once, so that moving the whole range
  // past the old one cannot fail halfway.
  void SetMinMaxDate(Date minDate, Date maxDate);
  const std::string& HeaderDateFormat() const;
  void SetHeaderDateFormat(std::string value);

  // Brings the day into view; true when it lies in the day range.
  bool ShowDay(Date NewDate);
  // The conflicts an item with these values would have, leaving out the item
  // at IgnoreIndex; the control's own Conflicts is not touched.
  std::shared_ptr<clsConflictCol> GetDayConflicts(Date ItemDate, Date ItemTime, int32_t ItemLength,
                                                  int32_t IgnoreIndex = 0);

  // A press and release on one day's header: the day, button, shift, x, y.
  Event<Date, int16_t&, int16_t&, float&, float&>& DayHeaderClick;
};

}  // namespace vantrel
