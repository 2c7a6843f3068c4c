// vantrel-render: draws a schedule file, or the built-in sample, as a day grid
// or a room grid on the headless platform and writes the grid surface to PNG.

#include <algorithm>
#include <cctype>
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
#include "vantrel/core/error.h"
#include "vantrel/ical/calendar_file.h"
#include "vantrel/platform/headless/headless_services.h"
#include "vantrel/platform/raster/png_writer.h"
#include "vantrel/platform/raster/raster_surface.h"
#include "vantrel/platform/services.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::render {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void Fail(const std::string& message) { std::fprintf(stderr, "vantrel-render: %s\n", message.c_str()); }

void LoadSample(Schedule& control) { sample::LoadDaySample(control); }
void LoadSample(RoomSchedule& control) { sample::LoadRoomSample(control); }

bool IsCalendarFile(const std::string& path) {
  const std::string extension = ".ics";
  if (path.size() < extension.size()) return false;
  std::string tail = path.substr(path.size() - extension.size());
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == extension;
}

// A calendar file fills the control's collections; what it cannot hold is listed on stderr.
bool ImportCalendar(grid::GridEngine& engine, const std::string& path, bool room) {
  try {
    const auto report = ical::ImportCalendarFile(path, engine.ScheduleItems(), engine.Categories(),
                                                 room ? engine.Rooms() : nullptr);
    for (const auto& skipped : report.skipped)
      std::fprintf(stderr, "vantrel-render: skipped %s: %s\n", skipped.what.c_str(), skipped.reason.c_str());
    // A calendar has no view settings: show the days its items are on.
    const auto& items = *engine.ScheduleItems();
    if (items.Count() > 0) {
      Date first = items.At(1)->ItemDate();
      Date last = first;
      for (int32_t position = 2; position <= items.Count(); ++position) {
        first = std::min(first, items.At(position)->ItemDate());
        last = std::max(last, items.At(position)->ItemDate());
      }
      engine.SetMinMaxDate(DateOnly(first), DateOnly(last));
    }
    return true;
  } catch (const Error& error) {
    Fail(path + ": " + error.Description());
    return false;
  }
}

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
    if (!FileOps::FileExists(options.file)) {
      Fail("cannot open " + options.file + ": no such file, or it cannot be read");
      return kExitFailure;
    }
    if (IsCalendarFile(options.file)) {
      if (!ImportCalendar(engine, options.file, options.room)) return kExitFailure;
    } else if (!grid::OpenScheduleFile(engine, options.file)) {
      Fail(options.file + " is not a schedule file that can be read");
      return kExitFailure;
    }
  }
  control.Resize(options.width, options.height);
  if (!ScrollTo(engine.HScroll(), "--scroll-x", options.scrollX)) return kExitFailure;
  if (!ScrollTo(engine.VScroll(), "--scroll-y", options.scrollY)) return kExitFailure;
  if (boxes.ErrorCount() > 0) {
    Fail("the grid reported " + std::to_string(boxes.ErrorCount()) + " error(s) while drawing");
    return kExitFailure;
  }

  const auto* raster = dynamic_cast<const platform::raster::RasterSurface*>(&engine.picScreen());
  if (raster == nullptr) {
    Fail("the grid surface is not a raster surface");
    return kExitFailure;
  }
  platform::raster::WritePng(raster->StoredImage(), options.output);
  std::printf("%s: %dx%d %s grid\n", options.output.c_str(), raster->Width(), raster->Height(),
              options.room ? "room" : "day");
  return 0;
}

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
  auto boxes = std::make_shared<StderrMessageBoxes>();
  // The headless front end, with the error boxes written to the standard error.
  platform::Services services = platform::headless::MakeServices();
  services.messageBoxes = boxes;
  platform::Install(std::move(services));
  return options.room ? Render<RoomSchedule>(options, *boxes) : Render<Schedule>(options, *boxes);
}

}  // namespace
}  // namespace vantrel::render

int main(int argc, char** argv) {
  try {
    return vantrel::render::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vantrel-render: %s\n", error.what());
    return 1;
  }
}
