#pragma once
// Starts programs on a POSIX system with an argument list (posix_spawn), never
// through a shell. Web addresses go to the desktop's opener, xdg-open.

#include <string>
#include <vector>

#include "vantrel/platform/launcher.h"

namespace vantrel::platform {

inline constexpr const char* kDesktopOpener = "xdg-open";

class SystemLauncher : public Launcher {
 public:
  // The opener is the program handed the web address as its one argument.
  explicit SystemLauncher(std::string webOpener = kDesktopOpener) : webOpener_(std::move(webOpener)) {}

  // An empty address, or one starting with "-" (which the opener would take
  // as an option), is refused.
  bool OpenWebAddress(const std::string& address) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;

 private:
  std::string webOpener_;
};

}  // namespace vantrel::platform
