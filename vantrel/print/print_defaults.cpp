/*
 * Builds the request a print starts from out of the control's engine. The hours come from the
 * engine's start time and day length. The dates are a week from the first visible date for a day
 * grid, or one date chosen by RoomDate for a room grid.
 */
#include "vantrel/print/print_defaults.h"

#include <algorithm>
#include <cmath>

#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::print {

namespace {
constexpr int kDaysInWeek = 7;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;

Date RoomDate(const grid::GridEngine& engine) {
  // A selected item wins; otherwise the earliest item's date, and with no items the control's
  // first date; items are numbered from 1.
  if (engine.SelectedItem()) return std::floor(engine.SelectedItem()->ItemDate());
  const auto& items = engine.ScheduleItems();
  if (!items || items->Count() == 0) return std::floor(engine.MinDate());
  Date earliest = items->At(1)->ItemDate();
  for (int32_t i = 2; i <= items->Count(); ++i) earliest = std::min(earliest, items->At(i)->ItemDate());
  return std::floor(earliest);
}
}  // namespace

PrintRequest DefaultRequest(grid::GridControl& control) {
  const grid::GridEngine& engine = grid::EngineOf(control);
  PrintRequest request;
  // Only the fractional part of StartTime, the time of day, is kept; e.g. 0.375 of a day is 540
  // minutes, so firstHour is 9, and a DayLength of 10 gives lastHour 19, capped at 24.
  const Date start = engine.StartTime() - std::floor(engine.StartTime());
  const int startHour = static_cast<int>(MinutesBetween(0, start) / kMinutesPerHour);
  request.firstHour = startHour;
  request.lastHour = std::min(startHour + engine.DayLength(), kHoursPerDay);
  if (engine.Kind() == grid::GridKind::Rooms) {
    request.layout = PrintLayout::Rooms;
    request.firstDate = request.lastDate = RoomDate(engine);
    return request;
  }
  request.firstDate = std::floor(engine.GetFirstVisibleDate());
  request.lastDate = std::min(request.firstDate + (kDaysInWeek - 1), std::floor(engine.MaxDate()));
  return request;
}

}  // namespace vantrel::print
