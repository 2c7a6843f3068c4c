#pragma once
// Shows the standard error box for the exception being handled, so that every
// file procedure reports whatever it caught the same way.

#include <string>

namespace vantrel::files {

// Call only from inside a catch block.
void ReportCaughtError(const std::string& procedure);

}  // namespace vantrel::files
