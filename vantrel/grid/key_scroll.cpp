/*
 * Turns one key press into new scroll bar values. A bar that would not move is left out, so the
 * caller sets only the bars that change, and each set triggers one change report.
 */
#include "vantrel/grid/key_scroll.h"

#include <algorithm>

namespace vantrel::grid {

KeyScroll PlanKeyScroll(int16_t keyCode, bool ctrl, const BarPosition& v, const BarPosition& h) {
  KeyScroll plan;
  switch (keyCode) {
    case keycode::kPageUp:
      // A page steps by largeChange and stops at the bar's end: value 10, largeChange 25 and min 0
      // give 0.
      plan.vertical = std::max(v.value - v.largeChange, v.min);
      break;
    case keycode::kPageDown:
      plan.vertical = std::min(v.value + v.largeChange, v.max);
      break;
    case keycode::kEnd:
      // Ctrl adds the vertical bar; the horizontal one moves either way.
      if (ctrl && v.value != v.max) plan.vertical = v.max;
      if (h.value != h.max) plan.horizontal = h.max;
      break;
    case keycode::kHome:
      if (ctrl && v.value != v.min) plan.vertical = v.min;
      if (h.value != h.min) plan.horizontal = h.min;
      break;
    case keycode::kLeft:
      if (h.value > h.min) plan.horizontal = h.value - h.smallChange;
      break;
    case keycode::kUp:
      if (v.value > v.min) plan.vertical = v.value - v.smallChange;
      break;
    case keycode::kRight:
      if (h.value < h.max) plan.horizontal = h.value + h.smallChange;
      break;
    case keycode::kDown:
      if (v.value < v.max) plan.vertical = v.value + v.smallChange;
      break;
    default:
      break;
  }
  return plan;
}

}  // namespace vantrel::grid
