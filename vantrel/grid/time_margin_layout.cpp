/*
 * Turns the grid's visible time rows into plain per-row margin values: for each row from
 * FirstVisibleRow up to LastRowExclusive it works out the row's surface y below the header, its
 * clock time, whether it opens or closes an hour, and the hour, half-day and minute labels. Both
 * margin x positions sit at three quarters of the width.
 */
#include "vantrel/grid/time_margin_layout.h"

#include <cstdio>

#include "vantrel/core/arithmetic.h"

namespace vantrel::grid {

namespace {
constexpr int32_t kMinutesPerHour = 60;
constexpr int32_t kHoursPerHalfDay = 12;
constexpr double kLabelShare = 0.75;

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

const char* HalfDayName(int hour) { return hour >= kHoursPerHalfDay ? "PM" : "AM"; }
}  // namespace

// For a 41-pixel margin: 40 * 0.75 = 30 before ToLong, against MarginLabelRight's 41 * 0.75 =
// 30.75.
int32_t MarginTickX(int32_t marginWidth) { return ToLong((marginWidth - 1) * kLabelShare); }

int32_t MarginLabelRight(int32_t marginWidth) { return ToLong(marginWidth * kLabelShare); }

// GCC 12 warns with -Wrestrict about the memcpy inside std::string's own
// inlined code here, for sizes no string can have: a known false positive of
// that compiler (its bug 105329), not an overlap in this code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::vector<MarginRow> LayoutTimeMargin(const GridState& g) {
  // With 15-minute rows this is 4, so rows 0, 4 and 8 open an hour and rows 3 and 7 close one;
  // hourly rows give 1, so every row opens an hour and none closes one.
  const int64_t perHour = IntDiv(kMinutesPerHour, g.scheduleIncrement);
  const bool hourly = g.scheduleIncrement == kMinutesPerHour;
  const int64_t first = FirstVisibleRow(g);
  const int64_t last = LastRowExclusive(g);
  const int32_t header = GetHeaderHeight(g);

  std::vector<MarginRow> rows;
  for (int64_t i = first; i < last; ++i) {
    MarginRow r;
    r.row = i;
    r.y = CheckedLong(header + (i - first) * g.rowHeight);
    r.time = AddMinutes(g.startTime, static_cast<double>(i) * g.scheduleIncrement);
    r.firstOfHour = Mod(i, perHour) == 0;
    r.lastOfHour = !r.firstOfHour && Mod(i + 1, perHour) == 0;
    const DateParts parts = PartsOf(r.time);
    if (r.firstOfHour) {
      // Hour 13 shows as 1, and hours 0 and 12 both show as 12.
      const int shown = parts.hour % kHoursPerHalfDay;
      r.hourLabel = std::to_string(shown == 0 ? kHoursPerHalfDay : shown);
      if (hourly) r.hourLabel += std::string(" ") + HalfDayName(parts.hour);
      r.hourLabelBold = !hourly;
    }
    if (!hourly) {
      const bool midnightOrNoon = parts.minute == 0 && parts.hour % kHoursPerHalfDay == 0;
      // Besides midnight and noon, the marker goes on whichever of the first two visible rows has
      // an even index, so a scrolled view still shows AM or PM near its top.
      const bool firstEvenRow = i == first && Mod(first, 2) == 0;
      const bool afterOddFirstRow = i == first + 1 && Mod(first, 2) != 0;
      if (midnightOrNoon || firstEvenRow || afterOddFirstRow) r.halfDayMarker = HalfDayName(parts.hour);
      r.minuteLabel = ":" + TwoDigits(parts.minute);
    }
    rows.push_back(std::move(r));
  }
  return rows;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace vantrel::grid
