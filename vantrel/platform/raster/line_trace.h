#pragma once
// The pixels of a one-pixel line, Bresenham style: one pixel per step along the
// longer axis, the other coordinate rounded to the nearest pixel (an exact half
// stays on the start's side), the start point drawn and the end point not.
// Only the steps that land inside the image are visited, so a line with far-off
// end points costs no more than one across the image.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace vantrel::platform::raster {

// Calls plot(x, y, step) for each pixel of the line from (x1, y1) to (x2, y2)
// inside [0, width) x [0, height); step counts pixels from the start point.
template <class Plot>
void TraceLine(int x1, int y1, int x2, int y2, int width, int height, Plot&& plot) {
  const int64_t dx = int64_t{x2} - x1;
  const int64_t dy = int64_t{y2} - y1;
  const int64_t adx = std::llabs(dx);
  const int64_t ady = std::llabs(dy);
  const int64_t steps = std::max(adx, ady);
  if (steps == 0) return;
  const bool xMajor = adx >= ady;
  const int64_t minorTotal = xMajor ? ady : adx;
  const int64_t major0 = xMajor ? x1 : y1;
  const int64_t minor0 = xMajor ? y1 : x1;
  const int majorDirection = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int minorDirection = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const int64_t majorLimit = xMajor ? width : height;
  const int64_t minorLimit = xMajor ? height : width;

  int64_t first = 0;
  int64_t last = steps;  // exclusive
  if (majorDirection > 0) {
    first = std::max<int64_t>(first, -major0);
    last = std::min<int64_t>(last, majorLimit - major0);
  } else {
    first = std::max<int64_t>(first, major0 - majorLimit + 1);
    last = std::min<int64_t>(last, major0 + 1);
  }
  for (int64_t step = first; step < last; ++step) {
    // Nearest minor offset with halves rounded down: floor((2*i*m + s - 1) / 2s).
    const __int128 numerator = static_cast<__int128>(2) * step * minorTotal + steps - 1;
    const auto offset = static_cast<int64_t>(numerator / (static_cast<__int128>(2) * steps));
    const int64_t minor = minor0 + minorDirection * offset;
    if (minor < 0 || minor >= minorLimit) continue;
    const int64_t major = major0 + majorDirection * step;
    if (xMajor) {
      plot(static_cast<int>(major), static_cast<int>(minor), step);
    } else {
      plot(static_cast<int>(minor), static_cast<int>(major), step);
    }
  }
}

}  // namespace vantrel::platform::raster
