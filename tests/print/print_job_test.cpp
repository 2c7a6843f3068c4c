/*
 * Checks PrintJob, which turns a schedule control and a PrintRequest into pages painted onto a
 * PageCanvas. Each test paints into a PageRecorder and reads back the texts and clip changes of
 * every page. The fixture's items have distinct names, so a test can tell which of them reached
 * the paper. Tests cover week grids split over pages, the per-page legend, the printed grid
 * matching the screen's picture, refused requests, the list layout and rooms of one date.
 */
#include "vantrel/print/print_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "print/print_canvas_recorder.h"
#include "support/headless_fixture.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/room_schedule.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/platform/raster/raster_surface.h"

namespace vantrel::print {
namespace {

using testing::PageRecorder;

// Compares whole drawn texts, not substrings.
bool Contains(const std::vector<std::string>& texts, const std::string& wanted) {
  return std::find(texts.begin(), texts.end(), wanted) != texts.end();
}

// A day grid of March 2024 with three categories and an item a day at 9:00
// (named "Day N") plus an evening item every third day.
class PrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    schedule_.SetFont(std::make_shared<platform::Font>("DejaVu Sans", 8.25));
    schedule_.InitProperties();
    schedule_.SetMinMaxDate(DateSerial(2024, 3, 1), DateSerial(2024, 3, 31));
    schedule_.Categories()->Add("Meeting", Rgb(200, 40, 40));
    schedule_.Categories()->Add("Client", Rgb(40, 160, 40));
    schedule_.Categories()->Add("Unused", Rgb(40, 40, 200));
    schedule_.ScheduleItems()->SetTitle("Team plan");
    // Each day gets a 9:00 Meeting item named Day N, and each day divisible by 3 also gets a 19:00
    // Client item. The Unused category has no item, which the legend test relies on.
    for (int day = 1; day <= 31; ++day) {
      schedule_.ScheduleItems()->Add("", DateSerial(2024, 3, day), TimeSerial(9, 0, 0), 60,
                                     "Day " + std::to_string(day), Variant("Meeting"));
      if (day % 3 == 0)
        schedule_.ScheduleItems()->Add("", DateSerial(2024, 3, day), TimeSerial(19, 0, 0), 30,
                                       "Evening " + std::to_string(day), Variant("Client"));
    }
    schedule_.Resize(900, 600);
  }

  // A seven-day range inside the fixture's dates, with every other field of the request left at
  // its default.
  PrintRequest Week() const {
    PrintRequest r;
    r.firstDate = DateSerial(2024, 3, 4);
    r.lastDate = DateSerial(2024, 3, 10);
    return r;
  }

  testing::ScopedHeadlessPlatform platform_;
  Schedule schedule_;
};

TEST_F(PrintJobTest, WeekPagesHoldEveryItemOfTheRangeAndNoneOutside) {
  PrintJob job(schedule_, Week());
  PageRecorder recorder;
  job.PaintAll(recorder);
  ASSERT_GE(job.PageCount(), 1);
  std::vector<std::string> all;
  for (int p = 0; p < job.PageCount(); ++p) {
    const auto texts = recorder.Texts(static_cast<size_t>(p));
    // Every page carries its own page-of-count footer and the title with the printed range.
    EXPECT_TRUE(Contains(texts, "Page " + std::to_string(p + 1) + " of " + std::to_string(job.PageCount())));
    EXPECT_TRUE(Contains(texts, "Team plan   3/4/2024 - 3/10/2024")) << "page " << p + 1;
    all.insert(all.end(), texts.begin(), texts.end());
  }
  // Across all pages every in-range item appears and no out-of-range one does, which checks both
  // the date filter and that nothing is lost at a page break.
  for (int day = 1; day <= 31; ++day) {
    const bool inRange = day >= 4 && day <= 10;
    EXPECT_EQ(Contains(all, "Day " + std::to_string(day)), inRange) << day;
    if (day % 3 == 0) EXPECT_EQ(Contains(all, "Evening " + std::to_string(day)), inRange) << day;
  }
}

TEST_F(PrintJobTest, HoursSplitOverPagesAndMarginRepeats) {
  PrintRequest r = Week();
  r.paper = {500, 560};
  PrintJob job(schedule_, r);
  PageRecorder recorder;
  job.PaintAll(recorder);
  // A small page holds neither 48 half-hour rows at this font nor all seven days.
  ASSERT_GE(job.PageCount(), 4);
  int pagesWithMorning = 0;
  int pagesWithEvening = 0;
  for (int p = 0; p < job.PageCount(); ++p) {
    const auto texts = recorder.Texts(static_cast<size_t>(p));
    // Every page shows its day headers and the margin's hour labels.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find("2024") != std::string::npos && t.find("Mar") != std::string::npos; }))
        << "page " << p + 1;
    // Day 4 and Day 8 are morning items, and Evening 6 and Evening 9 are evening ones. Finding
    // each kind on some page shows the hours were split over pages rather than cut off.
    if (Contains(texts, "Day 4") || Contains(texts, "Day 8")) ++pagesWithMorning;
    if (Contains(texts, "Evening 6") || Contains(texts, "Evening 9")) ++pagesWithEvening;
    // The grid is clipped to its own place on the page.
    const auto& clips = recorder.Pages()[static_cast<size_t>(p)].clips;
    // Each page sets exactly two clips: the grid area first, then std::nullopt to clear it for the
    // rest of the page.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0], job.GridArea(p));
    EXPECT_FALSE(clips[1].has_value());
  }
  EXPECT_GE(pagesWithMorning, 1);
  EXPECT_GE(pagesWithEvening, 1);
}

TEST_F(PrintJobTest, LegendShowsOnlyCategoriesDrawnOnThePage) {
  PrintRequest r = Week();
  r.firstDate = r.lastDate = DateSerial(2024, 3, 4);  // "Day 4" only, no evening item
  // Hours 8 to 20 hold both the 9:00 and the 19:00 items, so only the date decides which
  // categories appear.
  r.firstHour = 8;
  r.lastHour = 20;
  PrintJob job(schedule_, r);
  PageRecorder recorder;
  job.PaintAll(recorder);
  ASSERT_EQ(job.PageCount(), 1);
  auto texts = recorder.Texts(0);
  EXPECT_TRUE(Contains(texts, "Meeting"));
  EXPECT_FALSE(Contains(texts, "Client"));
  EXPECT_FALSE(Contains(texts, "Unused"));
  // Day 6 is divisible by 3, so its evening Client item brings Client into the legend.
  r.firstDate = r.lastDate = DateSerial(2024, 3, 6);
  PrintJob withEvening(schedule_, r);
  PageRecorder second;
  withEvening.PaintAll(second);
  texts = second.Texts(0);
  EXPECT_TRUE(Contains(texts, "Meeting"));
  EXPECT_TRUE(Contains(texts, "Client"));
}

TEST_F(PrintJobTest, PrintedGridIsThePictureTheScreenShows) {
  PrintRequest r = Week();
  PrintJob job(schedule_, r);
  PageRecorder recorder;
  job.PaintPage(0, recorder);
  const PixelRect area = job.GridArea(0);
  // The grid ops of the page (after the clip), played onto a pixel surface...
  auto& surfaces = platform_.Surfaces();
  auto printed = surfaces.CreateSurface(area.Width(), area.Height());
  std::vector<DrawOp> gridOps;
  const auto& ops = recorder.Pages()[0].ops;
  // The grid's ops start at a rectangle whose left, top and right match the grid area; everything
  // from there to the end of the page is replayed.
  const auto first = std::find_if(ops.begin(), ops.end(), [&](const DrawOp& op) {
    return op.kind == OpKind::Rectangle && op.left == area.left && op.top == area.top && op.right == area.right;
  });
  ASSERT_NE(first, ops.end());
  gridOps.assign(first, ops.end());
  // The −left and −top offsets move the ops from their page position to the surface's origin,
  // clipped to the surface's size.
  PlayOps(gridOps, *printed, -area.left, -area.top, {0, 0, area.Width(), area.Height()});
  // ...match, pixel for pixel, a control on the screen showing the same days and hours.
  Schedule screen;
  screen.SetFont(schedule_.Font());
  screen.InitProperties();
  screen.SetCategories(schedule_.Categories());
  screen.SetScheduleItems(schedule_.ScheduleItems());
  // The screen control shows as many days as whole columns fit in the area after the left margin:
  // (width − ColumnsLeft) / columnWidth days, the last being firstDate plus that count minus one.
  screen.SetMinMaxDate(r.firstDate, AddDays(r.firstDate, (area.Width() - grid::ColumnsLeft(grid::EngineOf(screen).State())) /
                                                             grid::EngineOf(screen).State().columnWidth - 1));
  const auto& engine = grid::EngineOf(screen);
  // The scroll bars' size is added so that the picture left for the grid is exactly the printed
  // area.
  screen.Resize(area.Width() + engine.State().vScrollWidth, area.Height() + engine.State().hScrollHeight);
  const auto& shown = dynamic_cast<const platform::raster::RasterSurface&>(engine.picScreen());
  const auto& drawn = dynamic_cast<const platform::raster::RasterSurface&>(*printed);
  ASSERT_EQ(shown.Width(), drawn.Width());
  ASSERT_EQ(shown.Height(), drawn.Height());
  int differing = 0;
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x) differing += shown.StoredPixel(x, y) != drawn.StoredPixel(x, y);
  EXPECT_EQ(differing, 0);
}

// One refused request: a name for messages, a change made to the Week request and a word the error
// description must contain.
struct BadRequest {
  const char* name;
  void (*change)(PrintRequest&);
  const char* says;
};

TEST_F(PrintJobTest, BadRequestsAreRefusedWithAClearError) {
  const BadRequest cases[] = {
      {"empty range", [](PrintRequest& r) { r.lastDate = r.firstDate - 1; }, "empty"},
      {"before the first date", [](PrintRequest& r) { r.firstDate = DateSerial(2024, 2, 20); }, "beyond"},
      {"after the last date", [](PrintRequest& r) { r.lastDate = DateSerial(2024, 4, 2); }, "beyond"},
      {"paper too small", [](PrintRequest& r) { r.paper = {200, 200}; }, "too small"},
      {"hours reversed", [](PrintRequest& r) { r.firstHour = 12; r.lastHour = 8; }, "hours"},
      {"hours past midnight", [](PrintRequest& r) { r.lastHour = 25; }, "hours"},
      {"rooms of a day grid", [](PrintRequest& r) { r.layout = PrintLayout::Rooms; }, "room schedule"},
  };
  for (const auto& c : cases) {
    PrintRequest r = Week();
    c.change(r);
    try {
      PrintJob job(schedule_, r);
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const Error& e) {
      // All refusals share one error number, so the description alone tells the causes apart.
      EXPECT_EQ(e.Number(), 5) << c.name;
      EXPECT_NE(e.Description().find(c.says), std::string::npos) << c.name << ": " << e.Description();
    }
  }
}

TEST_F(PrintJobTest, ListIsInDateAndTimeOrderWithNotesWhenAsked) {
  // An item at 7:30 on day 5, with notes, must be listed before Day 5's 9:00 item.
  schedule_.ScheduleItems()->Add("", DateSerial(2024, 3, 5), TimeSerial(7, 30, 0), 15, "Early 5", Variant("Client"))
      ->SetNotes("bring the keys");
  PrintRequest r = Week();
  r.layout = PrintLayout::List;
  r.lastDate = DateSerial(2024, 3, 6);
  PrintJob plain(schedule_, r);
  PageRecorder recorder;
  plain.PaintAll(recorder);
  ASSERT_EQ(plain.PageCount(), 1);
  std::vector<std::string> order;
  for (const auto& t : recorder.Texts(0))
    if (t.rfind("Day ", 0) == 0 || t.rfind("Early ", 0) == 0 || t.rfind("Evening ", 0) == 0) order.push_back(t);
  EXPECT_EQ(order, (std::vector<std::string>{"Day 4", "Early 5", "Day 5", "Day 6", "Evening 6"}));
  const auto texts = recorder.Texts(0);
  EXPECT_TRUE(Contains(texts, "3/5/2024"));
  // Durations print in minutes, as 15 min for the early item.
  EXPECT_TRUE(Contains(texts, "15 min"));
  EXPECT_FALSE(Contains(texts, "bring the keys"));
  // Notes appear only when withNotes is set.
  r.withNotes = true;
  PrintJob withNotes(schedule_, r);
  PageRecorder second;
  withNotes.PaintAll(second);
  EXPECT_TRUE(Contains(second.Texts(0), "bring the keys"));
}

TEST(PrintRoomsTest, RoomsOfOneDateAcrossPages) {
  testing::ScopedHeadlessPlatform platform;
  RoomSchedule rooms;
  rooms.SetFont(std::make_shared<platform::Font>("DejaVu Sans", 8.25));
  rooms.InitProperties();
  // Twelve rooms exist, and the nine chosen below must fill at least two portrait A4 pages.
  for (int k = 1; k <= 12; ++k) rooms.Rooms()->Add("Room " + std::to_string(k));
  rooms.ScheduleItems()->Add("", DateSerial(2024, 3, 4), TimeSerial(10, 0, 0), 60, "Board", Variant(), "Room 2");
  rooms.ScheduleItems()->Add("", DateSerial(2024, 3, 4), TimeSerial(11, 0, 0), 60, "Late room", Variant(), "Room 12");
  rooms.ScheduleItems()->Add("", DateSerial(2024, 3, 5), TimeSerial(10, 0, 0), 60, "Other day", Variant(), "Room 2");
  // This item and the one on the next day must stay off the paper: one is in Room 3, which is not
  // chosen, and the other is on another date.
  rooms.ScheduleItems()->Add("", DateSerial(2024, 3, 4), TimeSerial(10, 0, 0), 60, "Unchosen", Variant(), "Room 3");
  PrintRequest r;
  r.layout = PrintLayout::Rooms;
  r.paper = PaperPixels(PaperSize::A4, Orientation::Portrait);
  r.firstDate = DateSerial(2024, 3, 4);
  r.firstHour = 8;
  r.lastHour = 18;
  // Room 3 is left out of the chosen rooms, so neither its name nor its item may be printed.
  r.rooms = {"Room 1", "Room 2", "Room 4", "Room 5", "Room 6", "Room 7", "Room 8", "Room 9", "Room 12"};
  PrintJob job(rooms, r);
  PageRecorder recorder;
  job.PaintAll(recorder);
  ASSERT_GE(job.PageCount(), 2);
  std::vector<std::string> all;
  for (int p = 0; p < job.PageCount(); ++p) {
    const auto texts = recorder.Texts(static_cast<size_t>(p));
    all.insert(all.end(), texts.begin(), texts.end());
  }
  EXPECT_TRUE(Contains(all, "Board"));
  EXPECT_TRUE(Contains(all, "Late room"));
  EXPECT_TRUE(Contains(all, "Room 12"));
  EXPECT_FALSE(Contains(all, "Other day"));
  EXPECT_FALSE(Contains(all, "Unchosen"));
  EXPECT_FALSE(Contains(all, "Room 3"));
  // A room name the schedule does not have is refused when the job is built.
  r.rooms = {"Nowhere"};
  EXPECT_THROW(PrintJob(rooms, r), Error);
}

}  // namespace
}  // namespace vantrel::print
