#pragma once
// Where the navigation keys move the grid's two scroll bars, as a plain
// function of the bars' positions and steps.

#include <cstdint>
#include <optional>

namespace vantrel::grid {

// The classic key codes the grids act on.
namespace keycode {
inline constexpr int16_t kPageUp = 33;
inline constexpr int16_t kPageDown = 34;
inline constexpr int16_t kEnd = 35;
inline constexpr int16_t kHome = 36;
inline constexpr int16_t kLeft = 37;
inline constexpr int16_t kUp = 38;
inline constexpr int16_t kRight = 39;
inline constexpr int16_t kDown = 40;
inline constexpr int16_t kDelete = 46;
}  // namespace keycode

struct BarPosition {
  int32_t value = 0;
  int32_t min = 0;
  int32_t max = 0;
  int32_t smallChange = 1;
  int32_t largeChange = 1;
};

// The new positions, set vertical first; none where the bar stays.
struct KeyScroll {
  std::optional<int32_t> vertical;
  std::optional<int32_t> horizontal;
};

KeyScroll PlanKeyScroll(int16_t keyCode, bool ctrl, const BarPosition& vertical, const BarPosition& horizontal);

}  // namespace vantrel::grid
