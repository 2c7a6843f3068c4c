// Whole-view snapshots of a day grid and a room grid, drawn with the pinned
// font and compared pixel for pixel with reviewed pictures in tests/data.
// After an intended change of the picture, review the new one and refresh the
// files by running this test with VANTREL_UPDATE_SNAPSHOTS=1.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "grid/grid_fixture.h"
#include "vantrel/platform/raster/png_writer.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::grid::testing {
namespace {

using platform::raster::PixelImage;

void ExpectMatchesSnapshot(const PixelImage& image, const std::string& name) {
  const std::string path = std::string(VANTREL_TEST_DATA) + "/" + name;
  if (std::getenv("VANTREL_UPDATE_SNAPSHOTS") != nullptr) platform::raster::WritePng(image, path);
  ASSERT_TRUE(std::filesystem::exists(path)) << "missing snapshot " << path;
  if (image == platform::raster::ReadPng(path)) return;
  const std::string actual = (std::filesystem::temp_directory_path() / ("actual_" + name)).string();
  platform::raster::WritePng(image, actual);
  ADD_FAILURE() << "the picture differs from " << path << "; this run's picture is " << actual;
}

struct Entry {
  int day;  // day of the week shown, 0 = Monday; for rooms the room's position
  int hour;
  int minute;
  int length;
  const char* text;
  const char* category;
  const char* site;
  const char* status;
};

// A week with overlapping items, items cut by the view, every category and
// both groups of other categories.
constexpr Entry kWeek[] = {
    {0, 8, 0, 30, "Stand-up", "Team", "North", "Fixed"},
    {0, 9, 30, 90, "Design review", "Review", "South", "Fixed"},
    {0, 10, 0, 60, "Vendor call", "Client", "", "Open"},
    {1, 7, 0, 120, "Early train", "Travel", "North", ""},
    {1, 11, 15, 45, "Budget check with finance", "Review", "South", "Open"},
    {2, 12, 0, 60, "Lunch", "", "", ""},
    {2, 13, 0, 240, "Workshop", "Team", "North", "Fixed"},
    {3, 15, 30, 180, "Late shift", "Client", "South", "Open"},
    {4, 8, 0, 30, "Stand-up", "Team", "North", "Fixed"},
    {4, 8, 10, 20, "Coffee", "Unknown", "", ""},
};

void AddCategories(clsCategoryCol& categories, clsScheduleCol& items) {
  categories.Add("Team", Rgb(91, 155, 213));
  categories.Add("Client", Rgb(237, 125, 49));
  categories.Add("Review", Rgb(112, 173, 71));
  categories.Add("Travel", Rgb(165, 105, 189));
  auto site = items.Categories()->Add("Site");
  site->Add("North", Rgb(220, 50, 50));
  site->Add("South", Rgb(70, 130, 180));
  auto status = items.Categories()->Add("Status");
  status->Add("Open", Rgb(250, 200, 90));
  status->Add("Fixed", Rgb(60, 170, 90));
}

void AddEntries(clsScheduleCol& items, Date firstDay, const char* const* rooms) {
  for (const Entry& e : kWeek) {
    const Date date = rooms ? 29221 : firstDay + e.day;
    auto item = items.Add("", date, TimeSerial(e.hour, e.minute, 0), e.length, e.text,
                          *e.category ? Variant(e.category) : Variant(), rooms ? rooms[e.day] : "");
    item->Categories()->Item(Variant(1))->SetName(e.site);
    item->Categories()->Item(Variant(2))->SetName(e.status);
  }
}

class GridSnapshotTest : public GridFixture {};

TEST_F(GridSnapshotTest, DayGrid) {
  auto schedule = Make<Schedule>(0);
  schedule->SetAutoRedraw(false);
  AddCategories(*schedule->Categories(), *schedule->ScheduleItems());
  AddEntries(*schedule->ScheduleItems(), DateSerial(2024, 6, 3), nullptr);
  schedule->SetMinMaxDate(DateSerial(2024, 6, 3), DateSerial(2024, 6, 9));
  schedule->SetStartTime(TimeSerial(7, 0, 0));
  schedule->SetDayLength(12);
  schedule->SetAutoRedraw(true);
  schedule->Resize(760, 420);
  EngineOf(*schedule).VScroll().SetValue(1);  // 07:30 at the top: the early train is cut at the header
  EXPECT_TRUE(Boxes().empty());
  ExpectMatchesSnapshot(Screen(EngineOf(*schedule)).Raster().StoredImage(), "grid_day_view.png");
}

TEST_F(GridSnapshotTest, RoomGrid) {
  auto rooms = Make<RoomSchedule>(0);
  rooms->SetAutoRedraw(false);
  const char* const names[] = {"Boardroom", "Aurora", "Harbour", "Studio", "Lab"};
  for (const char* name : names) rooms->Rooms()->Add(name);
  AddCategories(*rooms->Categories(), *rooms->ScheduleItems());
  AddEntries(*rooms->ScheduleItems(), 0, names);
  rooms->SetStartTime(TimeSerial(7, 0, 0));
  rooms->SetDayLength(12);
  rooms->SetScheduleIncrement(15);
  rooms->SetAutoRedraw(true);
  rooms->Resize(640, 420);
  EXPECT_TRUE(Boxes().empty());
  ExpectMatchesSnapshot(Screen(EngineOf(*rooms)).Raster().StoredImage(), "grid_room_view.png");
}

}  // namespace
}  // namespace vantrel::grid::testing
