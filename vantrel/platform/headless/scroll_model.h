#pragma once
// The rules of a 16-bit scroll bar without any window: limits, position,
// steps, and which writes move the position. The headless bars are built on
// it; another backend can check values with it before handing them on.

#include <cstdint>

namespace vantrel::platform::headless {

class ScrollModel {
 public:
  int16_t Min() const { return min_; }
  int16_t Max() const { return max_; }
  int16_t Value() const { return value_; }
  int16_t SmallChange() const { return smallChange_; }
  int16_t LargeChange() const { return largeChange_; }

  // Each raises 380 for a value it cannot take and then changes nothing. The
  // limit and position writes return true when the position moved.
  bool SetMin(int32_t minimum);
  bool SetMax(int32_t maximum);
  bool SetValue(int32_t value);
  void SetSmallChange(int32_t change);
  void SetLargeChange(int32_t change);

  // The position a user's step would reach: toward Max for a positive count
  // of steps, toward Min for a negative one, stopped at the limits.
  int16_t Stepped(int32_t steps, int16_t change) const;
  // A position clamped between the limits (for thumb drags).
  int16_t Clamped(int32_t position) const;
  // Sets a position already known to be valid; true when it moved.
  bool MoveTo(int16_t position);

 private:
  int16_t Low() const { return min_ < max_ ? min_ : max_; }
  int16_t High() const { return min_ < max_ ? max_ : min_; }
  bool ClampValue();

  static constexpr int16_t kDefaultMax = INT16_MAX;
  int16_t min_ = 0;
  int16_t max_ = kDefaultMax;
  int16_t value_ = 0;
  int16_t smallChange_ = 1;
  int16_t largeChange_ = 1;
};

}  // namespace vantrel::platform::headless
