#pragma once
// The command line of vantrel-render.

#include <optional>
#include <string>
#include <variant>

namespace vantrel::render {

struct RenderOptions {
  std::string file;  // the schedule file, empty with --demo
  bool demo = false;
  bool room = false;
  bool planner = false;
  bool help = false;
  std::string output;
  int width = 1280;
  int height = 800;
  std::optional<int> scrollX;
  std::optional<int> scrollY;
};

// The options, or the reason the command line is wrong.
std::variant<RenderOptions, std::string> ParseOptions(int argc, const char* const* argv);

std::string UsageText();

}  // namespace vantrel::render
