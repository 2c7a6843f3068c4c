#pragma once
// What a front end prints when the user has not chosen otherwise: the
// control's own hours; for a day grid the week in view (seven days from the
// first visible one, as far as the control's dates go); for a room grid the
// date of the selected item, or else of the earliest item.

#include "vantrel/grid/grid_control.h"
#include "vantrel/print/print_request.h"

namespace vantrel::print {

PrintRequest DefaultRequest(grid::GridControl& control);

}  // namespace vantrel::print
