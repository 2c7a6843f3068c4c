#pragma once
// The length of an item made from a dragged band: the band's height in
// pixels counted as rows, rounded up, whatever row boundaries it crosses.

#include <cstdint>

namespace vantrel::grid {

// Minutes for a band from startY down to endY (whole pixels, endY > startY).
int32_t BandLength(int32_t startY, int32_t endY, int32_t rowHeight, int32_t scheduleIncrement);

}  // namespace vantrel::grid
