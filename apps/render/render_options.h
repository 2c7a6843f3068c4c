#pragma once
// The command line of vantrel-render.

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vantrel::render {

// Which grid draws the schedule. A file's own kind is used unless an option
// names one.
enum class GridChoice { FromFile, Day, Room };

struct RenderOptions {
  std::string file;  // the schedule file, empty with --demo
  bool demo = false;
  GridChoice grid = GridChoice::FromFile;
  bool planner = false;  // draw the week planner on the schedule's first week
  bool sideBySide = false;  // lay overlapping items out side by side
  bool help = false;
  std::string output;  // the PNG; may be left out when the schedule is saved
  std::string save;    // where to save the schedule, empty for no saving
  int width = 1280;
  int height = 800;
  std::optional<int> scrollX;
  std::optional<int> scrollY;
  // Printed pages: vector files of a print layout, on paper.
  std::string pdf;
  std::string svg;
  std::string layout = "week";  // week (day), rooms or list
  std::string paper = "a4";     // a4, letter, a3, legal
  bool portrait = false;
  // yyyy-mm-dd; the control's own dates when left out.
  std::string from;
  std::string to;
  std::optional<int> firstHour;
  std::optional<int> lastHour;
  std::vector<std::string> rooms;
  bool notes = false;

  bool Prints() const { return !pdf.empty() || !svg.empty(); }
};

// The options, or the reason the command line is wrong.
std::variant<RenderOptions, std::string> ParseOptions(int argc, const char* const* argv);

std::string UsageText();

}  // namespace vantrel::render
