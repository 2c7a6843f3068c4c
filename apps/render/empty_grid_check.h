#pragma once
// A picture of a grid that shows no time rows tells the user nothing (a blank
// image for a huge font, headers only for a day of no hours), although the
// control draws it without complaint: the renderer refuses it. A grid with no
// columns (a room grid without rooms) is an empty schedule, and is drawn.

#include <optional>
#include <string>

#include "vantrel/grid/grid_geometry.h"

namespace vantrel::render {

// Why the grid laid out in this state shows nothing, or nothing when it shows
// at least one time row.
std::optional<std::string> WhyTheGridShowsNothing(const grid::GridState& g, double fontPoints);

}  // namespace vantrel::render
