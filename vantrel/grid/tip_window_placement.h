#pragma once
// The floating tip's window, shared by the grids and the week planner: a
// small box on the desktop with a text, kept on the screen, and the clock
// reading in whole seconds by which Timer3 decides to hide it.

#include <cstdint>
#include <memory>
#include <string>

#include "vantrel/core/serial_date.h"
#include "vantrel/platform/clock.h"
#include "vantrel/platform/screen.h"

namespace vantrel::grid {

// Now, cut to the whole second.
Date WholeSecondNow(const platform::Clock& clock);
// Whether two clock readings fall in the same whole second.
bool SameWholeSecond(Date a, Date b);
// Shows the text (without its outer spaces) at the screen point, moved left
// and up from the screen's right and bottom edges; creates the window when
// there is none. Failures of the platform are the caller's to ignore.
void PlaceTipWindow(platform::Screen& screen, std::unique_ptr<platform::TipWindow>& tip, const std::string& text,
                    int32_t screenX, int32_t screenY);

}  // namespace vantrel::grid
