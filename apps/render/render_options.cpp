/*
 * Turns the renderer's command line into a RenderOptions value, or into a one-line message saying
 * what is wrong. ParseOptions walks argv once, starting at index 1, and matches each word against
 * the options. An option that takes a value consumes the following word through a shared lambda.
 * Numbers, dates, hours and fixed choices are checked as they are read, so the first bad option
 * ends parsing. After the loop, checks across options reject combinations that cannot be rendered,
 * and UsageText is the help text shown to users.
 */
#include "render/render_options.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace vantrel::render {

namespace {
// Sizes beyond this make no sense for a picture of a grid and would only
// exhaust memory.
constexpr int kMaxSide = 16384;

// Accepts only a complete base-10 integer. Trailing characters as in "12px", an empty text, a
// leading plus sign or a value beyond int's range all give nothing.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

constexpr int kHoursPerDay = 24;

// Only the digits and dashes of yyyy-mm-dd; whether the day exists is the date helpers' question.
bool IsIsoDate(std::string_view text) {
  // Each 'd' in the shape must be a digit and every other position a dash. So "1234-56-78" passes,
  // "123-4-5678" fails on its dashes, and "12-3-4" fails on its length.
  constexpr std::string_view kShape = "dddd-dd-dd";
  if (text.size() != kShape.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != '-') return false;
  }
  return true;
}

// Splits at every comma and keeps empty pieces. "A,B" gives A and B, because the last piece ends
// at text.size() once find returns npos. "A,,B" gives A, an empty name and B, and a trailing comma
// adds an empty last name.
std::vector<std::string> SplitNames(std::string_view text) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    names.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}
}  // namespace

std::string UsageText() {
  return "usage: vantrel-render FILE -o OUT.png [--room | --day | --planner] [--side-by-side] [--width W --height H] [--scroll-x N --scroll-y N]\n"
         "       vantrel-render --demo [--room | --planner] [-o OUT.png] [--save FILE.sch] [--width W --height H] ...\n"
         "\n"
         "Renders a schedule file, or with --demo a built-in sample fortnight, to a PNG picture of\n"
         "the grid. FILE is a schedule file (format 1004, or the earlier 1002 and 1003) or an\n"
         "iCalendar file (.ics); a file saved from a room grid holds a room list and is drawn as a\n"
         "room grid, any other as a day grid. The line printed at the end says which grid was drawn.\n"
         "  -o, --output F  write the picture to F (PNG)\n"
         "  --room          draw a room grid (RoomSchedule), whatever the file holds\n"
         "  --day           draw a day grid (Schedule), whatever the file holds\n"
         "  --planner       draw the week planner (WeekPlanner) on the schedule's first week\n"
         "  --side-by-side  lay overlapping items out side by side in their day or room column\n"
         "                  (OverlapLayout olSideBySide) instead of stacking them\n"
         "  --save F        save the schedule to the schedule file F (with --demo: a sample\n"
         "                  file of the day grid, or of the room grid with --room)\n"
         "  --width W       control width in pixels (default 1280)\n"
         "  --height H      control height in pixels (default 800); the picture is the grid\n"
         "                  surface, which is the control less its 17-pixel scroll bars\n"
         "  --scroll-x N    first visible day index (day grid) or room number - 1 (room grid)\n"
         "  --scroll-y N    first visible row\n"
         "Printed pages (vector: text stays text), drawn by the grid's own drawing code through\n"
         "Qt's PDF and SVG painters on the offscreen platform:\n"
         "  --pdf F         write the pages to the PDF file F\n"
         "  --svg F         write the pages, one below the other, to the SVG file F\n"
         "  --layout L      week (dates across, the default), rooms (rooms across, one date) or list\n"
         "  --from D        first date, yyyy-mm-dd (default: the grid's first date)\n"
         "  --to D          last date, yyyy-mm-dd (default: the grid's last date)\n"
         "  --hours A-B     hours of the day from A up to B, e.g. 8-18 (default: the grid's day)\n"
         "  --rooms A,B     rooms printed, in this order (default: every room)\n"
         "  --paper P       a4 (default), letter, a3 or legal\n"
         "  --portrait      upright paper (default: landscape)\n"
         "  --notes         the list shows each item's notes\n"
         "Message boxes raised while rendering are printed to stderr; when the grid reports an\n"
         "error, no picture is written and the exit status is 1.\n";
}

std::variant<RenderOptions, std::string> ParseOptions(int argc, const char* const* argv) {
  RenderOptions options;
  // A repeated option keeps its last value. The exception is --room and --day, which conflict when
  // they differ.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Consumes the next word whatever it looks like, so "-o --demo" writes to a file named --demo.
    // At the end of argv it gives nothing and leaves i unchanged.
    const auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    // Stores the next word in target only when it parses and lies in [low, high]. Otherwise it
    // returns a message naming the option and the range, and target keeps its earlier value.
    const auto number = [&](std::optional<int>& target, int low, int high) -> std::optional<std::string> {
      const auto text = value();
      const auto parsed = text ? ParseInt(*text) : std::nullopt;
      if (!parsed || *parsed < low || *parsed > high)
        return std::string(arg) + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high);
      target = parsed;
      return std::nullopt;
    };
    std::optional<int> parsed;
    if (arg == "-h" || arg == "--help") {
      options.help = true;
    } else if (arg == "--demo") {
      options.demo = true;
    } else if (arg == "--room" || arg == "--day") {
      const GridChoice choice = arg == "--room" ? GridChoice::Room : GridChoice::Day;
      // Repeating the same grid option is accepted; only a second, different choice is refused.
      if (options.grid != GridChoice::FromFile && options.grid != choice) return std::string("give --room or --day, not both");
      options.grid = choice;
    } else if (arg == "--save") {
      const auto text = value();
      if (!text || text->empty()) return std::string(arg) + " needs a file name";
      options.save = std::string(*text);
    } else if (arg == "--planner") {
      options.planner = true;
    } else if (arg == "--side-by-side") {
      options.sideBySide = true;
    } else if (arg == "-o" || arg == "--output") {
      const auto text = value();
      if (!text || text->empty()) return std::string(arg) + " needs a file name";
      options.output = std::string(*text);
    } else if (arg == "--width" || arg == "--height") {
      if (auto error = number(parsed, 1, kMaxSide)) return *error;
      (arg == "--width" ? options.width : options.height) = *parsed;
    } else if (arg == "--scroll-x" || arg == "--scroll-y") {
      // Zero is allowed here. The result is stored as an optional, so a scroll position left unset
      // stays distinct from one set to 0.
      if (auto error = number(parsed, 0, INT16_MAX)) return *error;
      (arg == "--scroll-x" ? options.scrollX : options.scrollY) = parsed;
    } else if (arg == "--pdf" || arg == "--svg") {
      const auto text = value();
      if (!text || text->empty()) return std::string(arg) + " needs a file name";
      (arg == "--pdf" ? options.pdf : options.svg) = std::string(*text);
    } else if (arg == "--layout") {
      const auto text = value();
      if (!text || (*text != "week" && *text != "rooms" && *text != "list"))
        return std::string(arg) + " needs week, rooms or list";
      options.layout = std::string(*text);
    } else if (arg == "--paper") {
      const auto text = value();
      if (!text || (*text != "a4" && *text != "letter" && *text != "a3" && *text != "legal"))
        return std::string(arg) + " needs a4, letter, a3 or legal";
      options.paper = std::string(*text);
    } else if (arg == "--portrait" || arg == "--landscape") {
      // --landscape undoes an earlier --portrait, and whichever comes last wins.
      options.portrait = arg == "--portrait";
    } else if (arg == "--notes") {
      options.notes = true;
    } else if (arg == "--from" || arg == "--to") {
      const auto text = value();
      if (!text || !IsIsoDate(*text)) return std::string(arg) + " needs a date as yyyy-mm-dd";
      (arg == "--from" ? options.from : options.to) = std::string(*text);
    } else if (arg == "--hours") {
      const auto text = value();
      // Splits at the first dash, so "8-18" gives hours 8 and 18. In "-3-5" the dash comes first,
      // so the empty first part fails ParseInt. Without any dash, both halves fail.
      const auto dash = text ? text->find('-') : std::string_view::npos;
      const auto first = dash != std::string_view::npos ? ParseInt(text->substr(0, dash)) : std::nullopt;
      const auto last = dash != std::string_view::npos ? ParseInt(text->substr(dash + 1)) : std::nullopt;
      // first >= last refuses empty or reversed spans such as 9-9 or 18-8. 24 can only be the end
      // hour.
      if (!first || !last || *first < 0 || *last > kHoursPerDay || *first >= *last)
        return std::string(arg) + " needs two hours A-B with 0 <= A < B <= 24";
      options.firstHour = first;
      options.lastHour = last;
    } else if (arg == "--rooms") {
      const auto text = value();
      if (!text || text->empty()) return std::string(arg) + " needs room names separated by commas";
      options.rooms = SplitNames(*text);
    } else if (!arg.empty() && arg.front() == '-') {
      return "unknown option " + std::string(arg);
    } else if (options.file.empty()) {
      options.file = std::string(arg);
    } else {
      return "more than one schedule file given";
    }
  }
  // --help skips the combination checks below, so it works without a file or an output.
  if (options.help) return options;
  // These checks run in order, and only the first that fails is reported.
  if (options.demo && !options.file.empty()) return std::string("give either a schedule file or --demo, not both");
  if (!options.demo && options.file.empty()) return std::string("no schedule file given (or --demo)");
  if (options.sideBySide && options.planner) return std::string("--side-by-side lays out a grid, not the planner");
  // Saving alone is enough: a run needs at least one of a PNG, a saved schedule or printed pages.
  if (options.output.empty() && options.save.empty() && !options.Prints())
    return std::string("no output file given (-o OUT.png, --pdf or --svg)");
  if (options.Prints() && options.planner) return std::string("--pdf and --svg print a grid, not the planner");
  return options;
}

}  // namespace vantrel::render
