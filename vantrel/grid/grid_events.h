#pragma once
// The events a grid control raises to its host. The engine raises them; the
// public control hands the same objects to the host. By-reference arguments
// are the host's to change, and the control never reads them back.

#include <cstdint>
#include <string>

#include "vantrel/core/event.h"
#include "vantrel/core/serial_date.h"

namespace vantrel::grid {

struct GridEvents {
  // Pointer reports: button, shift, x, y.
  Event<int16_t&, int16_t&, float&, float&> MouseDown;
  Event<int16_t&, int16_t&, float&, float&> MouseMove;
  Event<int16_t&, int16_t&, float&, float&> MouseUp;
  // Clicks, classified from a press and its release.
  Event<int32_t> ScheduleItemClick;
  // Schedule only.
  Event<Date, int16_t&, int16_t&, float&, float&> DayHeaderClick;
  // RoomSchedule only.
  Event<int32_t, std::string&, int16_t&, int16_t&, float&, float&> RoomHeaderClick;
  Event<int16_t&, int16_t&, float&, float&> TimeMarginClick;
  Event<> CategoryClick;
  Event<> CategoryHeaderClick;
  Event<int16_t&, int16_t&, float&, float&> BackGroundClick;
  Event<int32_t> DblClick;

  // Keys, raised after the control has handled them: code and shift, the
  // typed character, the release.
  Event<int16_t&, int16_t&> KeyDown;
  Event<int16_t&> KeyPress;
  Event<int16_t&, int16_t&> KeyUp;

  // Item commands. A Before event's bool starts false; setting it true vetoes
  // the command.
  Event<bool&> BeforeAdd;
  Event<int32_t> AfterAdd;
  Event<int32_t, bool&> BeforeDelete;
  Event<int32_t> AfterDelete;
  Event<int32_t, bool&> BeforeEdit;
  Event<int32_t> AfterEdit;
  Event<int32_t, bool&> BeforeProperties;
  Event<int32_t> AfterProperties;

  // The undo history changed: what CanUndo, CanRedo, UndoText or RedoText
  // return may differ now.
  Event<> UndoChanged;
};

}  // namespace vantrel::grid
