#pragma once
// The grid's repaint steps catch whatever fails inside them and show it in the
// standard error box under their own procedure text, then carry on.

#include <string>

namespace vantrel::grid {

// Shows the error box for the exception being handled. Call only from a catch block.
void ReportCaught(const std::string& procedure) noexcept;

}  // namespace vantrel::grid
