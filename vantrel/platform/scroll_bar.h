#pragma once
// Scroll bars with signed 16-bit limits and position, as the grid controls and
// the week planner use them. Positions between the two limits are valid, also
// when the minimum is the larger one (the bar then runs backwards).

#include <cstdint>
#include <string>

#include "vantrel/platform/widget.h"

namespace vantrel::platform {

enum class Orientation { Horizontal, Vertical };

class ScrollBar : public Widget {
 public:
  virtual Orientation GetOrientation() const = 0;

  virtual int16_t Min() const = 0;
  virtual int16_t Max() const = 0;
  virtual int16_t Value() const = 0;
  virtual int16_t SmallChange() const = 0;
  virtual int16_t LargeChange() const = 0;

  // Limits and positions take wider integers so that a value beyond the 16-bit
  // range is caught here: it raises 380 (Invalid property value) and changes
  // nothing. A new limit that leaves the position outside the range moves the
  // position onto that limit and raises Change.
  virtual void SetMin(int32_t minimum) = 0;
  virtual void SetMax(int32_t maximum) = 0;
  // A position outside the limits raises 380.
  virtual void SetValue(int32_t value) = 0;
  // 1 to 32767, else 380.
  virtual void SetSmallChange(int32_t change) = 0;
  virtual void SetLargeChange(int32_t change) = 0;

  // The position changed: by the user (an arrow, the track, the end of a thumb
  // drag) or by code, including a limit that moved it.
  Event<> Change;
  // Raised repeatedly while the user drags the thumb; Value() is the thumb's
  // position meanwhile. Change follows when the drag ends at a new position.
  Event<> Scroll;
};

// A horizontal scroll bar with a caption shown on it (the week planner's week bar).
class CaptionedScrollBar : public ScrollBar {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
};

}  // namespace vantrel::platform
