// The grid controls in real Qt windows: the window shows the very pixels the
// headless platform draws for the same schedule and size, a click on a scroll
// bar scrolls the grid, and the user's input on the grid reaches the control.

#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <string>
#include <vector>

#include "qt_test_application.h"
#include "support/headless_fixture.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/platform/raster/raster_surface.h"
#include "vantrel/qt/picture_box_widget.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/schedule_widgets.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::qt {
namespace {

const auto* const kQtApplication = ::testing::AddGlobalTestEnvironment(new testing::QtApplicationEnvironment);

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 360;
constexpr int kScrollBarThickness = 17;

// A week with categories, an other-category group and overlapping items.
void FillSchedule(Schedule& schedule) {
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

// The headless picture of the same schedule in a control of the same size,
// scrolled down by some rows.
platform::raster::PixelImage HeadlessPicture(int scrolledRows) {
  testing::ScopedHeadlessPlatform headless;
  Schedule schedule;
  schedule.InitProperties();
  FillSchedule(schedule);
  schedule.Resize(kWindowWidth, kWindowHeight);
  if (scrolledRows > 0) EngineOf(schedule).VScroll().SetValue(scrolledRows);
  return dynamic_cast<const platform::raster::RasterSurface&>(EngineOf(schedule).picScreen()).StoredImage();
}

// Pixels that differ between the window and the headless picture (at most a few reported).
std::vector<std::string> Differences(const QImage& shown, const platform::raster::PixelImage& expected) {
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

class RealWindow : public ::testing::Test {
 protected:
  RealWindow() : previous_(platform::Current()) {
    InstallQtServices();
    widget_ = std::make_unique<ScheduleWidget>();
    FillSchedule(widget_->Control());
    widget_->resize(kWindowWidth, kWindowHeight);
    shown_ = testing::ShowAndWait(*widget_);
  }
  ~RealWindow() override {
    widget_.reset();
    platform::Install(previous_);
  }

  // What the grid's window shows, as the window system would paint it.
  QImage GridPixels() const {
    testing::ProcessEvents();
    return widget_->SurfaceWindow()->grab().toImage();
  }

  platform::Services previous_;
  std::unique_ptr<ScheduleWidget> widget_;
  bool shown_ = false;
};

TEST_F(RealWindow, ShowsTheHeadlessBitmapPixelForPixel) {
  ASSERT_TRUE(shown_);
  const QImage shown = GridPixels();
  EXPECT_EQ(shown.width(), kWindowWidth - kScrollBarThickness);
  EXPECT_EQ(shown.height(), kWindowHeight - kScrollBarThickness);
  EXPECT_EQ(Differences(shown, HeadlessPicture(0)), std::vector<std::string>{});
}

TEST_F(RealWindow, AClickOnTheScrollBarArrowScrollsTheGrid) {
  ASSERT_TRUE(shown_);
  QScrollBar* bar = widget_->VerticalBar();
  ASSERT_TRUE(bar->isEnabled()) << "the day must not fit, so that the bar scrolls";
  const QImage before = GridPixels();

  // The arrow at the bottom end of the bar.
  const QPointF arrow(bar->width() / 2.0, bar->height() - 4.0);
  QMouseEvent press(QEvent::MouseButtonPress, arrow, bar->mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, arrow, bar->mapToGlobal(arrow), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(bar, &press);
  QApplication::sendEvent(bar, &release);

  EXPECT_EQ(widget_->Engine().VScroll().Value(), 1);
  const QImage after = GridPixels();
  EXPECT_NE(after, before);
  EXPECT_EQ(Differences(after, HeadlessPicture(1)), std::vector<std::string>{});
  // The bar passes the keyboard focus straight on to the grid.
  EXPECT_TRUE(widget_->Engine().picScreenWindow().HasFocus());
}

TEST_F(RealWindow, PointerAndKeysOnTheGridReachTheControlFirst) {
  ASSERT_TRUE(shown_);
  PictureBoxWidget* grid = widget_->SurfaceWindow();
  std::vector<std::string> heard;
  auto down = widget_->PointerDown.Connect([&](int16_t button, int16_t shift, float x, float y) {
    heard.push_back("down " + std::to_string(button) + " " + std::to_string(shift) + " " +
                    std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
  });
  auto controlKey = widget_->KeyDown.Connect([&](int16_t& code, int16_t shift) {
    heard.push_back("control key " + std::to_string(code) + " " + std::to_string(shift));
    if (code == 'X') code = 0;
  });
  auto gridKey = widget_->Engine().picScreenWindow().KeyDown.Connect(
      [&](int16_t& code, int16_t) { heard.push_back("grid key " + std::to_string(code)); });

  const QPointF point(120, 80);
  QMouseEvent press(QEvent::MouseButtonPress, point, grid->mapToGlobal(point), Qt::RightButton, Qt::RightButton,
                    Qt::ControlModifier);
  QApplication::sendEvent(grid, &press);
  ASSERT_EQ(QApplication::focusWidget(), grid);
  QKeyEvent arrowDown(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
  QApplication::sendEvent(grid, &arrowDown);
  QKeyEvent swallowed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QApplication::sendEvent(grid, &swallowed);

  EXPECT_EQ(heard, (std::vector<std::string>{"down 2 2 120,80", "control key 40 1", "grid key 40",
                                             "control key 88 0"}));
}

}  // namespace
}  // namespace vantrel::qt
