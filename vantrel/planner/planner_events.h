#pragma once
// The events the week planner raises to its host. By-reference arguments are
// the host's to change; the planner never reads them back.

#include <cstdint>

#include "vantrel/core/event.h"
#include "vantrel/core/serial_date.h"

namespace vantrel::planner {

struct PlannerEvents {
  // Clicks, classified from a press and its release: button, shift, x, y.
  Event<int16_t&, int16_t&, float&, float&> BackGroundClick;
  Event<> CategoryClick;
  Event<> CategoryHeaderClick;
  Event<Date, int16_t&, int16_t&, float&, float&> DayHeaderClick;
  Event<int32_t> ScheduleItemClick;
  Event<int16_t&, int16_t&, float&, float&> TimeMarginClick;
  // Keys: code and shift; the character.
  Event<int16_t&, int16_t&> KeyDown;
  Event<int16_t&> KeyPress;
  Event<int16_t&, int16_t&> KeyUp;
  // Pointer reports: button, shift, x, y.
  Event<int16_t&, int16_t&, float&, float&> MouseDown;
  Event<int16_t&, int16_t&, float&, float&> MouseMove;
  Event<int16_t&, int16_t&, float&, float&> MouseUp;
};

}  // namespace vantrel::planner
