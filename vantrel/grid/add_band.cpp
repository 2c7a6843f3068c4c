/*
 * Turns a band's pixel height into minutes by counting started rows.
 */
#include "vantrel/grid/add_band.h"

#include "vantrel/core/arithmetic.h"

namespace vantrel::grid {

int32_t BandLength(int32_t startY, int32_t endY, int32_t rowHeight, int32_t scheduleIncrement) {
  const int64_t pixels = int64_t{endY} - startY;
  // For example, 25 pixels at 10 per row give 2 rows plus 1 started row, so 3 rows.
  const int64_t rows = IntDiv(pixels, rowHeight) + (Mod(pixels, rowHeight) != 0 ? 1 : 0);
  return CheckedLong(rows * scheduleIncrement);
}

}  // namespace vantrel::grid
