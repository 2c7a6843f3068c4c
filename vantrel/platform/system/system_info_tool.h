#pragma once
// The system-information tool of this desktop, if one is installed: the
// program the about box's "System Info" button starts.

#include <optional>
#include <string>
#include <string_view>

namespace vantrel::platform {

// The first of the known tools found on the search path (PATH), as its full path.
std::optional<std::string> FindSystemInfoTool();
// The same search on a given search path, for tests.
std::optional<std::string> FindSystemInfoTool(std::string_view searchPath);

}  // namespace vantrel::platform
