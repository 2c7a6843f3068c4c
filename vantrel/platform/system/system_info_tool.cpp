#include "vantrel/platform/system/system_info_tool.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace vantrel::platform {
namespace {

// The desktops' own tools, most informative first.
constexpr const char* kKnownTools[] = {"hardinfo2", "hardinfo", "kinfocenter"};

bool IsExecutableFile(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> FindSystemInfoTool(std::string_view searchPath) {
  for (const char* tool : kKnownTools) {
    size_t start = 0;
    while (start <= searchPath.size()) {
      const size_t end = std::min(searchPath.find(':', start), searchPath.size());
      const std::string_view folder = searchPath.substr(start, end - start);
      // An empty entry is not taken as the current folder: only installed tools count.
      if (!folder.empty()) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / tool;
        if (IsExecutableFile(candidate)) return candidate.string();
      }
      start = end + 1;
    }
  }
  return std::nullopt;
}

std::optional<std::string> FindSystemInfoTool() {
  const char* path = std::getenv("PATH");
  return FindSystemInfoTool(path ? path : "");
}

}  // namespace vantrel::platform
