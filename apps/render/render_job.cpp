/*
 * Runs one vantrel-render invocation in-process. It parses the options, checks that the input
 * exists, and installs headless services whose message boxes count errors; the previous services
 * are put back on return. It then either builds a week planner from a day grid, or picks a day or
 * room grid by option, sample, calendar extension or file shape. It loads the sample, an .ics
 * import or a schedule file, and may save it or write PDF and SVG. Last, it draws a PNG at the
 * requested size and scroll, refused when errors were reported or no time row shows.
 */
#include "render/render_job.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "render/empty_grid_check.h"
#include "render/print_outputs.h"
#include "render/render_options.h"
#include "render/stderr_message_boxes.h"
#include "sample/item_days.h"
#include "sample/sample_schedule.h"
#include "vantrel/files/file_ops.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/room_schedule.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/ical/calendar_file.h"
#include "vantrel/planner/detail/planner_access.h"
#include "vantrel/planner/week_planner.h"
#include "vantrel/platform/font.h"
#include "vantrel/platform/headless/headless_services.h"
#include "vantrel/platform/raster/png_writer.h"
#include "vantrel/platform/raster/raster_surface.h"
#include "vantrel/platform/services.h"

namespace vantrel::render {
namespace {

void Fail(const std::string& message) { std::fprintf(stderr, "vantrel-render: %s\n", message.c_str()); }

void LoadSample(Schedule& control) { sample::LoadDaySample(control); }
void LoadSample(RoomSchedule& control) { sample::LoadRoomSample(control); }

const char* GridName(const Schedule&) { return "day"; }
const char* GridName(const RoomSchedule&) { return "room"; }

// Puts the services in force back when the run ends, however it ends.
class ServicesRestore {
 public:
  // Keeps the services in force at construction; the destructor reinstalls them only when
  // Complete() reports them complete.
  ServicesRestore() : previous_(platform::Current()) {}
  ~ServicesRestore() {
    if (previous_.Complete()) platform::Install(std::move(previous_));
  }
  ServicesRestore(const ServicesRestore&) = delete;
  ServicesRestore& operator=(const ServicesRestore&) = delete;

 private:
  platform::Services previous_;
};

// Case-insensitive test of the last four characters: "Team.ICS" counts, while "ics" is shorter
// than ".ics" and does not.
bool IsCalendarFile(const std::string& path) {
  const std::string extension = ".ics";
  if (path.size() < extension.size()) return false;
  std::string tail = path.substr(path.size() - extension.size());
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == extension;
}

// A calendar file fills the control's collections; what it cannot hold is listed on stderr.
bool ImportCalendar(grid::GridEngine& engine, const std::string& path, bool room) {
  // The rooms collection is passed only for a room grid. Skipped entries do not fail the import.
  // The date range changes only when ItemDays yields a span, so an empty calendar keeps the
  // control's own range.
  try {
    const auto report = ical::ImportCalendarFile(path, engine.ScheduleItems(), engine.Categories(),
                                                 room ? engine.Rooms() : nullptr);
    for (const auto& skipped : report.skipped)
      std::fprintf(stderr, "vantrel-render: skipped %s: %s\n", skipped.what.c_str(), skipped.reason.c_str());
    // A calendar has no view settings: show the days its items are on.
    if (const auto days = sample::ItemDays(*engine.ScheduleItems())) engine.SetMinMaxDate(days->first, days->second);
    return true;
  } catch (const Error& error) {
    Fail(path + ": " + error.Description());
    return false;
  }
}

// An option that was not given leaves the bar alone; a position outside Min..Max fails the run
// with a message instead of being clamped.
bool ScrollTo(platform::ScrollBar& bar, const char* option, const std::optional<int>& position) {
  if (!position) return true;
  if (*position < bar.Min() || *position > bar.Max()) {
    Fail(std::string(option) + " " + std::to_string(*position) + " is outside the scroll range " +
         std::to_string(bar.Min()) + " to " + std::to_string(bar.Max()) + " of this view");
    return false;
  }
  bar.SetValue(*position);
  return true;
}

// Every error box the grid raised fails the run: a grid that reported an
// error has drawn nothing worth keeping (a blank surface, or headers only).
bool NoErrorsReported(const StderrMessageBoxes& boxes) {
  if (boxes.ErrorCount() == 0) return true;
  Fail("the grid reported " + std::to_string(boxes.ErrorCount()) + " error(s); no picture written");
  return false;
}

template <class Control>
int Render(const RenderOptions& options, const StderrMessageBoxes& boxes, const std::string& why) {
  Control control;
  grid::GridEngine& engine = EngineOf(control);
  control.InitProperties();
  if (options.demo) {
    LoadSample(control);
  } else if (IsCalendarFile(options.file)) {
    if (!ImportCalendar(engine, options.file, engine.Kind() == grid::GridKind::Rooms)) return kExitFailure;
  } else if (!control.OpenFile(options.file)) {
    Fail(options.file + " is not a schedule file that can be read");
    return kExitFailure;
  }
  // Saved straight after loading, before the layout, size or scroll changes below.
  if (!options.save.empty()) {
    if (!control.Save(options.save)) {
      Fail("cannot save the schedule to " + options.save);
      return kExitFailure;
    }
    std::printf("%s: %s grid schedule file\n", options.save.c_str(), GridName(control));
  }
  if (options.sideBySide) control.SetOverlapLayout(olSideBySide);
  // Printing comes before the PNG; with no --output the run ends successfully once saving and
  // printing are done.
  if (options.Prints() && !WritePrintOutputs(control, options)) return kExitFailure;
  if (options.output.empty()) return kExitSuccess;

  // Sized before scrolling, since the scroll ranges checked next belong to this size.
  control.Resize(options.width, options.height);
  if (!ScrollTo(engine.HScroll(), "--scroll-x", options.scrollX)) return kExitFailure;
  if (!ScrollTo(engine.VScroll(), "--scroll-y", options.scrollY)) return kExitFailure;
  if (!NoErrorsReported(boxes)) return kExitFailure;
  // A control without a font is checked as 0 points, which only shows in the message.
  const platform::FontPtr font = control.Font();
  // Checked after the error boxes, so a grid with reported errors fails with the error count
  // rather than this reason.
  if (const auto why = WhyTheGridShowsNothing(engine.State(), font ? font->Size() : 0)) {
    Fail(*why + "; no picture written");
    return kExitFailure;
  }

  // Only a raster surface holds an image that can be written as PNG.
  const auto* raster = dynamic_cast<const platform::raster::RasterSurface*>(&engine.picScreen());
  if (raster == nullptr) {
    Fail("the grid surface is not a raster surface");
    return kExitFailure;
  }
  platform::raster::WritePng(raster->StoredImage(), options.output);
  std::printf("%s: %dx%d %s grid (%s)\n", options.output.c_str(), raster->Width(), raster->Height(), GridName(control),
              why.c_str());
  return kExitSuccess;
}

// The planner shows copies of a day grid's items, categories and day range,
// opened at the week of the first day (or --scroll-x weeks later).
int RenderPlanner(const RenderOptions& options, const StderrMessageBoxes& boxes) {
  Schedule source;
  source.InitProperties();
  if (options.demo) {
    LoadSample(source);
  } else if (IsCalendarFile(options.file)) {
    if (!ImportCalendar(EngineOf(source), options.file, false)) return kExitFailure;
  } else if (!source.OpenFile(options.file)) {
    Fail(options.file + " is not a schedule file that can be read");
    return kExitFailure;
  }
  // Without --output the planner is not built at all.
  if (options.output.empty()) return kExitSuccess;
  WeekPlanner planner;
  planner.InitProperties();
  // The picture is as wide as asked for, not the planner's own preferred width.
  planner.SetAutoWidth(false);
  planner.SetMinMaxDate(source.MinDate(), source.MaxDate());
  planner.SetCategories(source.Categories());
  planner.SetScheduleItems(source.ScheduleItems());
  planner.Resize(options.width, options.height);
  planner::PlannerEngine& engine = EngineOf(planner);
  if (!ScrollTo(engine.HScroll(), "--scroll-x", options.scrollX)) return kExitFailure;
  if (!ScrollTo(engine.VScroll(), "--scroll-y", options.scrollY)) return kExitFailure;
  if (!NoErrorsReported(boxes)) return kExitFailure;
  const auto* raster = dynamic_cast<const platform::raster::RasterSurface*>(&engine.picScreen());
  if (raster == nullptr) {
    Fail("the planner surface is not a raster surface");
    return kExitFailure;
  }
  platform::raster::WritePng(raster->StoredImage(), options.output);
  std::printf("%s: %dx%d week planner\n", options.output.c_str(), raster->Width(), raster->Height());
  return kExitSuccess;
}

// The grid to draw with, and the reason, for the closing line.
std::pair<bool, std::string> ChooseRoomGrid(const RenderOptions& options) {
  if (options.grid == GridChoice::Room) return {true, "--room"};
  if (options.grid == GridChoice::Day) return {false, "--day"};
  if (options.demo) return {false, "the sample"};
  if (IsCalendarFile(options.file)) return {false, "a calendar file"};
  const auto shape = FileOps::ShapeOfScheduleFile(options.file);
  const std::string trailing = shape && shape->trailingBytes ? "; trailing bytes ignored" : "";
  if (shape && shape->kind == FileOps::ScheduleFileKind::Rooms) return {true, "the file holds a room list" + trailing};
  return {false, "the file holds no room list" + trailing};
}

int RenderWithServices(const RenderOptions& options) {
  // Checked before any services are installed, so a missing file fails without touching the
  // platform.
  if (!options.demo && !FileOps::FileExists(options.file)) {
    Fail("cannot open " + options.file + ": no such file, or it cannot be read");
    return kExitFailure;
  }
  auto boxes = std::make_shared<StderrMessageBoxes>();
  // The headless front end, with the error boxes written to the standard error.
  platform::Services services = platform::headless::MakeServices();
  services.messageBoxes = boxes;
  // Made before Install so it captures the previous services, which are then restored on every
  // return below.
  const ServicesRestore restore;
  platform::Install(std::move(services));
  if (options.planner) return RenderPlanner(options, *boxes);
  const auto [room, why] = ChooseRoomGrid(options);
  return room ? Render<RoomSchedule>(options, *boxes, why) : Render<Schedule>(options, *boxes, why);
}

}  // namespace

// A parse error gives the message and the usage on stderr with status 2; --help gives the usage on
// stdout and status 0, without installing services.
int RunRender(int argc, const char* const* argv) {
  const auto parsed = ParseOptions(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    Fail(*error);
    std::fputs(UsageText().c_str(), stderr);
    return kExitUsage;
  }
  const RenderOptions& options = std::get<RenderOptions>(parsed);
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return kExitSuccess;
  }
  return RenderWithServices(options);
}

}  // namespace vantrel::render
