// A whole-view snapshot of a week planner, drawn with the pinned font and
// compared pixel for pixel with a reviewed picture in tests/data. After an
// intended change of the picture, review the new one and refresh the file by
// running this test with VANTREL_UPDATE_SNAPSHOTS=1.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "planner/planner_fixture.h"
#include "vantrel/platform/raster/png_writer.h"

namespace vantrel::planner::testing {
namespace {

class PlannerSnapshot : public PlannerFixture {};

TEST_F(PlannerSnapshot, WeekWithCategories) {
  auto planner = Make(420, true);
  WeekPlanner& p = *planner;
  // Wide enough for the whole week beside the category bar.
  p.SetAutoWidth(false);
  p.Resize(340, 420);
  p.Categories()->Add("Team", 0x00D59B5B);
  p.Categories()->Add("Client", 0x00317DED);
  auto source = std::make_shared<clsScheduleCol>();
  const Date sunday = DateSerial(1998, 3, 1);
  source->Add("", sunday + 1, TimeSerial(8, 0, 0), 30, "Stand-up", Variant("Team"));
  source->Add("", sunday + 1, TimeSerial(9, 30, 0), 90, "Review", Variant("Client"));
  source->Add("", sunday + 2, TimeSerial(11, 0, 0), 10, "Call", Variant(""));
  source->Add("", sunday + 3, TimeSerial(13, 0, 0), 240, "Workshop", Variant("Team"));
  source->Add("", sunday + 5, TimeSerial(7, 0, 0), 120, "Train", Variant("Client"));
  p.SetScheduleItems(source);
  p.ShowDay(sunday + 3);
  p.ShowTime(TimeSerial(7, 0, 0));
  p.Refresh();
  const auto& image = Screen(p).Raster().StoredImage();
  const std::string path = std::string(VANTREL_TEST_DATA) + "/planner_week.png";
  if (std::getenv("VANTREL_UPDATE_SNAPSHOTS") != nullptr) platform::raster::WritePng(image, path);
  ASSERT_TRUE(std::filesystem::exists(path)) << "missing snapshot " << path;
  if (image == platform::raster::ReadPng(path)) return;
  const std::string actual = (std::filesystem::temp_directory_path() / "actual_planner_week.png").string();
  platform::raster::WritePng(image, actual);
  ADD_FAILURE() << "the picture differs from " << path << "; this run's picture is " << actual;
}

}  // namespace
}  // namespace vantrel::planner::testing
