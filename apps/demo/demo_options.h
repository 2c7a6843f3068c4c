#pragma once
// The command line of vantrel-demo. Parsed before any Qt object exists, so
// that --help and a wrong option work on a machine without a display.

#include <string>
#include <variant>

namespace vantrel::demo {

struct DemoOptions {
  bool room = false;
  bool help = false;
  std::string screenshot;
  // A schedule file to open at start, in the tab of its kind.
  std::string file;
};

// The options, or the reason the command line is wrong.
std::variant<DemoOptions, std::string> ParseDemoOptions(int argc, const char* const* argv);

std::string DemoUsageText();

}  // namespace vantrel::demo
