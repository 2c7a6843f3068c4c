#pragma once
// A week schedule the real-window tests show, and the comparison of a window's
// pixels with the headless picture of the same schedule in the same state.

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/platform/raster/raster_surface.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::qt::sample_week {

inline constexpr int kWindowWidth = 640;
inline constexpr int kWindowHeight = 360;
inline constexpr int kScrollBarThickness = 17;

// A week with categories and overlapping items.
inline void FillSchedule(Schedule& schedule) {
  schedule.SetAutoRedraw(false);
  auto categories = schedule.Categories();
  categories->Add("Meeting", Rgb(91, 155, 213));
  categories->Add("Client", Rgb(237, 125, 49));
  auto items = schedule.ScheduleItems();
  const Date monday = DateSerial(2026, 3, 2);
  items->Add("standup", monday, TimeSerial(9, 0, 0), 30, "Standup", Variant("Meeting"));
  items->Add("kickoff", monday, TimeSerial(9, 15, 0), 90, "Acme kickoff", Variant("Client"));
  items->Add("review", AddDays(monday, 1), TimeSerial(11, 0, 0), 60, "Design review", Variant("Meeting"));
  items->Add("lunch", AddDays(monday, 2), TimeSerial(12, 30, 0), 45, "Lunch with Dana");
  items->Add("late", AddDays(monday, 3), TimeSerial(16, 0, 0), 120, "Quarterly numbers", Variant("Client"));
  schedule.SetMinMaxDate(monday, AddDays(monday, 6));
  schedule.SetStartTime(TimeSerial(8, 0, 0));
  schedule.SetDayLength(10);
  schedule.SetAutoRedraw(true);
}

// The headless picture of the same schedule in a control of the window's
// size, after `act` has brought it into the state to compare.
inline platform::raster::PixelImage HeadlessPicture(const std::function<void(Schedule&)>& act) {
  vantrel::testing::ScopedHeadlessPlatform headless;
  Schedule schedule;
  schedule.InitProperties();
  FillSchedule(schedule);
  schedule.Resize(kWindowWidth, kWindowHeight);
  act(schedule);
  return dynamic_cast<const platform::raster::RasterSurface&>(EngineOf(schedule).picScreen()).StoredImage();
}

// Pixels that differ between the window and the headless picture (at most a few reported).
inline std::vector<std::string> Differences(const QImage& shown, const platform::raster::PixelImage& expected) {
  std::vector<std::string> differences;
  if (shown.width() != expected.Width() || shown.height() != expected.Height()) {
    differences.push_back("size " + std::to_string(shown.width()) + "x" + std::to_string(shown.height()) +
                          " instead of " + std::to_string(expected.Width()) + "x" +
                          std::to_string(expected.Height()));
    return differences;
  }
  constexpr size_t kReported = 5;
  const QImage image = shown.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y) & 0x00FFFFFFu;
      const uint32_t wanted = expected.At(x, y) & 0x00FFFFFFu;
      if (pixel == wanted) continue;
      if (differences.size() < kReported) {
        differences.push_back("(" + std::to_string(x) + "," + std::to_string(y) + ")");
      }
    }
  }
  return differences;
}

}  // namespace vantrel::qt::sample_week
