#pragma once
// The control a print job draws with: the same kind as the host's control,
// with its settings, items and lists, drawing onto recording surfaces and
// living on headless children, so that nothing of it shows or reaches the host.

#include <memory>
#include <string>
#include <vector>

#include "vantrel/grid/grid_engine.h"
#include "vantrel/print/recorded_drawing.h"

namespace vantrel::print {

// Headless services whose surfaces record, measuring text with the source's
// own surfaces and formatting with its locale; error boxes land in `boxes`.
platform::Services PrintServices(const platform::Services& source,
                                 std::shared_ptr<MessageBoxService> boxes);

// A new engine with the source's look and its collections, not yet sized,
// with AutoRedraw off.
std::unique_ptr<grid::GridEngine> MakePrintEngine(grid::GridEngine& source, const platform::Services& services);

// Copies of the items on `date` (for the room grid, which shows items of every
// date in its room columns), sharing their choices and groups with the originals.
std::shared_ptr<clsScheduleCol> ItemsOnDate(const clsScheduleCol& items, Date date);

// A room list of the given names, in that order.
std::shared_ptr<clsRoomCol> RoomList(const std::vector<std::string>& names);

}  // namespace vantrel::print
