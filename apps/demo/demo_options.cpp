/*
 * Turns argv into DemoOptions, or into the text of the first error it finds, and supplies the
 * usage text printed for --help. Each argument is either a known flag, --screenshot with its file
 * name, or a single schedule file.
 */
#include "demo/demo_options.h"

#include <string_view>

namespace vantrel::demo {

std::string DemoUsageText() {
  return "usage: vantrel-demo [--room] [--screenshot FILE] [SCHEDULE]\n"
         "\n"
         "Shows the day schedule and the room schedule of a sample fortnight in a window,\n"
         "with a File menu to open and save schedule files. Double-click an item to edit it,\n"
         "Delete deletes it, drag moves it, and Ctrl+drag down a column adds one.\n"
         "  SCHEDULE           a schedule file to open instead of the sample\n"
         "  --room             bring the room schedule to the front\n"
         "  --screenshot FILE  write the window to FILE (PNG) once it is shown, and quit\n"
         "  -h, --help         print this text\n"
         "\n"
         "On a machine without a display, screenshots still work with Qt's offscreen platform:\n"
         "  QT_QPA_PLATFORM=offscreen vantrel-demo --screenshot demo.png\n";
}

std::variant<DemoOptions, std::string> ParseDemoOptions(int argc, const char* const* argv) {
  DemoOptions options;
  // Index 0 is the program name and is skipped.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      // Parsing goes on, so a wrong option after -h is still reported.
      options.help = true;
    } else if (arg == "--room") {
      options.room = true;
    } else if (arg == "--screenshot") {
      // "--screenshot" as the last argument, or followed by an empty argument, is an error.
      if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) return std::string("--screenshot needs a file name");
      // The ++i consumes the file name, so it is not also taken as a schedule file.
      options.screenshot = argv[++i];
    } else if (!arg.empty() && arg.front() != '-') {
      // A second schedule file is rejected.
      if (!options.file.empty()) return "one schedule file at a time: " + std::string(arg);
      options.file = arg;
    } else {
      return "unknown option " + std::string(arg);
    }
  }
  return options;
}

}  // namespace vantrel::demo
