// vantrel-render: draws a schedule file, or the built-in sample, as a day grid
// or a room grid on the headless platform and writes the grid surface to PNG.

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <variant>

#include "render/render_options.h"
#include "render/stderr_message_boxes.h"
#include "sample/sample_schedule.h"
#include "vantrel/files/file_ops.h"
#include "vantrel/grid/schedule_file_session.h"
#include "vantrel/grid/room_schedule.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/platform/headless/headless_services.h"
#include "vantrel/platform/raster/png_writer.h"
#include "vantrel/platform/raster/raster_surface.h"
#include "vantrel/platform/services.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/planner/detail/planner_access.h"

namespace vantrel::render {
namespace {

// Exit statuses: 1 for a run that failed, 2 for a command line that could not be parsed.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void Fail(const std::string& message) { std::fprintf(stderr, "vantrel-render: %s\n", message.c_str()); }

// Overloads chosen by the control's type, so the Render template loads the day sample into a
// Schedule and the room sample into a RoomSchedule.
void LoadSample(Schedule& control) { sample::LoadDaySample(control); }
void LoadSample(RoomSchedule& control) { sample::LoadRoomSample(control); }

// An option that was not given leaves the bar alone. A position outside Min..Max is refused with a
// message instead of being clamped: for example, --scroll-y 40 on a bar from 0 to 12 fails the
// run.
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

template <class Control>
int Render(const RenderOptions& options, const StderrMessageBoxes& boxes) {
  Control control;
  grid::GridEngine& engine = EngineOf(control);
  control.InitProperties();
  if (options.demo) {
    LoadSample(control);
  } else {
    // Tested on its own so a missing or unreadable file gets its own message, not the one for a
    // file that is not a schedule.
    if (!FileOps::FileExists(options.file)) {
      Fail("cannot open " + options.file + ": no such file, or it cannot be read");
      return kExitFailure;
    }
    if (!grid::OpenScheduleFile(engine, options.file)) {
      Fail(options.file + " is not a schedule file that can be read");
      return kExitFailure;
    }
  }
  // Sized before scrolling, since the scroll ranges checked next are those of the view at this
  // size.
  control.Resize(options.width, options.height);
  if (!ScrollTo(engine.HScroll(), "--scroll-x", options.scrollX)) return kExitFailure;
  if (!ScrollTo(engine.VScroll(), "--scroll-y", options.scrollY)) return kExitFailure;
  // An error box raised while loading, sizing or scrolling fails the run before any picture is
  // written.
  if (boxes.ErrorCount() > 0) {
    Fail("the grid reported " + std::to_string(boxes.ErrorCount()) + " error(s) while drawing");
    return kExitFailure;
  }

  // Only a raster surface holds an image that can be written as PNG; any other surface fails the
  // run.
  const auto* raster = dynamic_cast<const platform::raster::RasterSurface*>(&engine.picScreen());
  if (raster == nullptr) {
    Fail("the grid surface is not a raster surface");
    return kExitFailure;
  }
  // Writes the whole stored image, then reports the path, the pixel size and the grid kind on
  // stdout.
  platform::raster::WritePng(raster->StoredImage(), options.output);
  std::printf("%s: %dx%d %s grid\n", options.output.c_str(), raster->Width(), raster->Height(),
              options.room ? "room" : "day");
  return 0;
}

// Shared tail for the planner: writes the PNG of a raster surface and a report line naming what
// was drawn, or gives false after a message when the surface is not raster.
bool WritePicture(const platform::Surface& surface, const std::string& output, const char* what) {
  const auto* raster = dynamic_cast<const platform::raster::RasterSurface*>(&surface);
  if (raster == nullptr) {
    Fail("the surface is not a raster surface");
    return false;
  }
  platform::raster::WritePng(raster->StoredImage(), output);
  std::printf("%s: %dx%d %s\n", output.c_str(), raster->Width(), raster->Height(), what);
  return true;
}

// The planner shows copies of a day grid's items, categories and day range,
// opened at the week of the first day (or --scroll-x weeks later).
int RenderPlanner(const RenderOptions& options, const StderrMessageBoxes& boxes) {
  // This day grid is loaded only to hand its date range, categories and items to the planner.
  Schedule source;
  source.InitProperties();
  if (options.demo) {
    LoadSample(source);
  } else {
    if (!FileOps::FileExists(options.file)) {
      Fail("cannot open " + options.file + ": no such file, or it cannot be read");
      return kExitFailure;
    }
    if (!grid::OpenScheduleFile(EngineOf(source), options.file)) {
      Fail(options.file + " is not a schedule file that can be read");
      return kExitFailure;
    }
  }
  WeekPlanner planner;
  planner.InitProperties();
  planner.SetMinMaxDate(source.MinDate(), source.MaxDate());
  planner.SetCategories(source.Categories());
  planner.SetScheduleItems(source.ScheduleItems());
  // The picture takes the width asked for, not the planner's own narrow one.
  planner.SetAutoWidth(false);
  // Resized after auto width is turned off, so the requested width is kept; the scroll ranges
  // checked next follow from this size.
  planner.Resize(options.width, options.height);
  planner::PlannerEngine& engine = EngineOf(planner);
  if (!ScrollTo(engine.HScroll(), "--scroll-x", options.scrollX)) return kExitFailure;
  if (!ScrollTo(engine.VScroll(), "--scroll-y", options.scrollY)) return kExitFailure;
  if (boxes.ErrorCount() > 0) {
    Fail("the planner reported " + std::to_string(boxes.ErrorCount()) + " error(s) while drawing");
    return kExitFailure;
  }
  // 0 when the picture was written, 1 otherwise.
  return WritePicture(engine.picScreen(), options.output, "week planner") ? 0 : kExitFailure;
}

// A parse error prints the message and the usage on stderr and returns 2. --help prints the usage
// on stdout and returns 0 before any platform is installed.
int Run(int argc, const char* const* argv) {
  const auto parsed = ParseOptions(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    Fail(*error);
    std::fputs(UsageText().c_str(), stderr);
    return kExitUsage;
  }
  const RenderOptions& options = std::get<RenderOptions>(parsed);
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  // Shared, so the installed services and the render functions count errors on the same object.
  auto boxes = std::make_shared<StderrMessageBoxes>();
  // The headless front end, with the error boxes written to the standard error.
  platform::Services services = platform::headless::MakeServices();
  services.messageBoxes = boxes;
  platform::Install(std::move(services));
  // --planner takes precedence over --room; otherwise the room flag selects which control type the
  // template is built with.
  if (options.planner) return RenderPlanner(options, *boxes);
  return options.room ? Render<RoomSchedule>(options, *boxes) : Render<Schedule>(options, *boxes);
}

}  // namespace
}  // namespace vantrel::render

// Any std::exception that escapes the run ends with its text on stderr and status 1.
int main(int argc, char** argv) {
  try {
    return vantrel::render::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vantrel-render: %s\n", error.what());
    return 1;
  }
}
