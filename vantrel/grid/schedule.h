#pragma once
// Schedule: the day grid control. One column per day from MinDate to MaxDate,
// one row per ScheduleIncrement minutes from StartTime through DayLength hours.

#include <memory>

#include "vantrel/grid/grid_control.h"

namespace vantrel {

class Schedule : public grid::GridControl {
 public:
  // With a site of its own (tests, command-line tools), or in the host's site.
  Schedule();
  explicit Schedule(std::unique_ptr<platform::HostContainer> site);

  // The day range and the day headers.
  using GridEngine::MinDate;
  using GridEngine::SetMinDate;
  using GridEngine::MaxDate;
  using GridEngine::SetMaxDate;
  using GridEngine::SetMinMaxDate;
  using GridEngine::HeaderDateFormat;
  using GridEngine::SetHeaderDateFormat;

  // A press and release on one day's header.
  using GridEngine::DayHeaderClick;
};

}  // namespace vantrel
