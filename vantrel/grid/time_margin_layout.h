#pragma once
// What the time margin shows on each visible row: which 3-D ticks and lines,
// the hour label, the half-day marker and the minute label. Plain values, so
// the margin's look can be checked row by row without a surface.

#include <cstdint>
#include <string>
#include <vector>

#include "vantrel/grid/grid_geometry.h"

namespace vantrel::grid {

struct MarginRow {
  int64_t row = 0;  // time row i
  int32_t y = 0;    // top of the row on the surface
  Date time = 0;    // StartTime + i increments
  bool firstOfHour = false;
  bool lastOfHour = false;
  // The hour number, with AM or PM when the rows are hourly; empty inside an hour.
  std::string hourLabel;
  // Hour labels of finer rows are bold; hourly labels keep the surface's bold flag.
  bool hourLabelBold = false;
  // "AM" or "PM" under the hour number, or empty.
  std::string halfDayMarker;
  // ":00", ":15", ... for rows finer than an hour, empty for hourly rows.
  std::string minuteLabel;
};

std::vector<MarginRow> LayoutTimeMargin(const GridState& g);

// x where the short ticks inside the margin start: three quarters across.
int32_t MarginTickX(int32_t marginWidth);
// Right edge of the hour label and the half-day marker.
int32_t MarginLabelRight(int32_t marginWidth);

}  // namespace vantrel::grid
