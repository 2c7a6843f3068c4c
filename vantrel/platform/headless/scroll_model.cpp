/*
 * Implements the checks and moves of the scroll model. Each 32-bit input is checked against the
 * 16-bit range and raises Error kInvalidPropertyValue before any field changes. Each change of a
 * limit or of the position ends in MoveTo, whose result tells whether the value really moved.
 */
#include "vantrel/platform/headless/scroll_model.h"

#include <algorithm>

#include "vantrel/core/error.h"

namespace vantrel::platform::headless {

namespace {
int16_t Checked16(int32_t value) {
  if (value < INT16_MIN || value > INT16_MAX) throw Error(errnum::kInvalidPropertyValue);
  return static_cast<int16_t>(value);
}

int16_t CheckedChange(int32_t change) {
  if (change < 1 || change > INT16_MAX) throw Error(errnum::kInvalidPropertyValue);
  return static_cast<int16_t>(change);
}
}  // namespace

// After a limit changes, the value is pulled back into the new range. For example, value 50
// followed by SetMax(20) gives value 20 and returns true.
bool ScrollModel::ClampValue() { return MoveTo(Clamped(value_)); }

bool ScrollModel::SetMin(int32_t minimum) {
  min_ = Checked16(minimum);
  return ClampValue();
}

bool ScrollModel::SetMax(int32_t maximum) {
  max_ = Checked16(maximum);
  return ClampValue();
}

bool ScrollModel::SetValue(int32_t value) {
  const int16_t position = Checked16(value);
  // The value must lie between the lower and the higher limit, whichever of Min and Max that is.
  if (position < Low() || position > High()) throw Error(errnum::kInvalidPropertyValue);
  return MoveTo(position);
}

void ScrollModel::SetSmallChange(int32_t change) { smallChange_ = CheckedChange(change); }
void ScrollModel::SetLargeChange(int32_t change) { largeChange_ = CheckedChange(change); }

int16_t ScrollModel::Stepped(int32_t steps, int16_t change) const {
  // When Max is below Min the bar runs in reverse, and a positive count still moves toward Max.
  // For example, with min 100, max 0 and value 50, two steps of 10 reach 30.
  const int32_t direction = max_ >= min_ ? 1 : -1;
  return Clamped(value_ + direction * steps * change);
}

int16_t ScrollModel::Clamped(int32_t position) const {
  return static_cast<int16_t>(std::clamp<int32_t>(position, Low(), High()));
}

bool ScrollModel::MoveTo(int16_t position) {
  if (position == value_) return false;
  value_ = position;
  return true;
}

}  // namespace vantrel::platform::headless
