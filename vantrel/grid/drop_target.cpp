#include "vantrel/grid/drop_target.h"

#include <algorithm>
#include <optional>

#include "vantrel/core/error.h"

namespace vantrel::grid {

namespace {
constexpr int64_t kMinutesPerHour = 60;

// The locale's short time of a value, read back as a time of day.
Date ThroughShortTime(const platform::Locale& locale, Date value) {
  const std::optional<Date> time = locale.ParseDateTime(locale.ShortTime(value));
  if (!time) throw Error::TypeMismatch();
  return *time;
}

// The latest start that lets an item of that length end by the end of the
// day shown (StartTime + DayLength hours).
Date PulledBackToDayEnd(const GridState& g, Date time, int32_t lengthMinutes) {
  const int64_t dayEnd = int64_t{MinutesOfDay(g.startTime)} + int64_t{g.dayLength} * kMinutesPerHour;
  const int64_t itemEnd = int64_t{MinutesOfDay(time)} + lengthMinutes;
  if (itemEnd <= dayEnd) return time;
  return AddMinutes(g.startTime, static_cast<double>(int64_t{g.dayLength} * kMinutesPerHour - lengthMinutes));
}

// The day of the column under x, raised to the first day and lowered to the
// last: a column drawn empty beyond either end takes the day at that end.
Date DayInRange(const GridState& g, int32_t x) {
  const Date day = GetDateFromX(g, x);
  const int64_t index = DaysBetween(g.minDate, day);
  if (index < 0) return g.minDate;
  const int64_t span = GetDaySpan(g);
  if (index > span) return AddDays(g.minDate, static_cast<double>(span));
  return day;
}
}  // namespace

EdgeZone EdgeZoneAt(const GridState& g, float pointerX, float pointerY) {
  const int32_t columnsLeft = ColumnsLeft(g);
  const int32_t headerHeight = GetHeaderHeight(g);
  if (pointerX >= 0 && pointerX < static_cast<float>(columnsLeft + kEdgeZoneDepth)) return EdgeZone::Left;
  if (pointerX > static_cast<float>(g.surfaceWidth - kEdgeZoneDepth) && pointerX <= static_cast<float>(g.surfaceWidth))
    return EdgeZone::Right;
  if (pointerY > 0 && pointerY < static_cast<float>(headerHeight + kEdgeZoneDepth)) return EdgeZone::Up;
  if (pointerY > static_cast<float>(g.surfaceHeight - kEdgeZoneDepth) &&
      pointerY <= static_cast<float>(g.surfaceHeight))
    return EdgeZone::Down;
  return EdgeZone::None;
}

Date RowTimeThroughLocale(const GridState& g, const platform::Locale& locale, double y) {
  return ThroughShortTime(locale, RowTimeFromY(g, y));
}

bool SameShortTimeMinute(const platform::Locale& locale, Date a, Date b) {
  return MinutesBetween(ThroughShortTime(locale, a), ThroughShortTime(locale, b)) == 0;
}

DropTarget DropTargetAt(const GridState& g, const platform::Locale& locale, int32_t lengthMinutes, int32_t x,
                        int32_t y) {
  DropTarget target;
  target.time = RowTimeThroughLocale(g, locale, y);
  if (g.kind == GridKind::Days) {
    target.date = DayInRange(g, x);
    return target;
  }
  // Raised to the first room, then lowered to the last: with no rooms at all
  // that leaves 0, which names no room.
  target.room = std::min<int64_t>(std::max<int64_t>(GetRoomFromX(g, x), 1), g.roomCount);
  target.time = PulledBackToDayEnd(g, target.time, lengthMinutes);
  return target;
}

}  // namespace vantrel::grid
