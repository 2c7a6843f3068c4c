#include "render/empty_grid_check.h"

#include <cstdint>

namespace vantrel::render {

namespace {
std::string Points(double fontPoints) {
  std::string text = std::to_string(fontPoints);
  // "8.250000" reads better as "8.25".
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

std::optional<std::string> WhyTheGridShowsNothing(const grid::GridState& g, double fontPoints) {
  if (grid::GetRowCount(g) <= 0) {
    return "the day length of " + std::to_string(g.dayLength) + " hours leaves the grid no time rows";
  }
  const std::string size = std::to_string(g.controlWidth) + "x" + std::to_string(g.controlHeight);
  // The header strip can fill the whole surface; the visible-row count still
  // counts a row below it then, as a partial one.
  if (grid::GetHeaderHeight(g) >= g.surfaceHeight || grid::GetVisibleRowCount(g) <= 0) {
    return "no time row fits in " + size + " with a font of " + Points(fontPoints) +
           " points (row height " + std::to_string(g.rowHeight) + ", header height " +
           std::to_string(grid::GetHeaderHeight(g)) + ")";
  }
  return std::nullopt;
}

}  // namespace vantrel::render
