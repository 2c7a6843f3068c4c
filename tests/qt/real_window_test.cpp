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
#include "sample_week.h"
#include "support/headless_fixture.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/platform/raster/raster_surface.h"
#include "vantrel/qt/picture_box_widget.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/schedule_widgets.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::qt {
namespace {

// Held in a namespace-scope constant so gtest registers the Qt application environment during
// static initialisation, before any test runs.
const auto* const kQtApplication = ::testing::AddGlobalTestEnvironment(new testing::QtApplicationEnvironment);

using sample_week::Differences;
using sample_week::FillSchedule;
using sample_week::kScrollBarThickness;
using sample_week::kWindowHeight;
using sample_week::kWindowWidth;

// The headless picture scrolled down by some rows.
platform::raster::PixelImage HeadlessPicture(int scrolledRows) {
  // scrolledRows of 0 leaves the scroll as built; 1 is the state one click on the bar's bottom
  // arrow should reach.
  return sample_week::HeadlessPicture([&](Schedule& schedule) {
    if (scrolledRows > 0) EngineOf(schedule).VScroll().SetValue(scrolledRows);
  });
}

// Each test gets a fresh widget holding the sample week at 640 by 360, shown for real, with Qt
// services installed over whatever platform was current.
class RealWindow : public ::testing::Test {
 protected:
  // The current platform is taken before InstallQtServices replaces it, so the destructor can put
  // it back.
  RealWindow() : previous_(platform::Current()) {
    InstallQtServices();
    widget_ = std::make_unique<ScheduleWidget>();
    FillSchedule(widget_->Control());
    widget_->resize(kWindowWidth, kWindowHeight);
    // The result is kept rather than asserted here; each test asserts it first.
    shown_ = testing::ShowAndWait(*widget_);
  }
  ~RealWindow() override {
    // The widget goes before the platform is restored, so it is torn down under the Qt services it
    // was built with.
    widget_.reset();
    platform::Install(previous_);
  }

  // What the grid's window shows, as the window system would paint it.
  QImage GridPixels() const {
    // Pending paint events run first, so the grab shows the latest state.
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
  // The grid surface is the window less the bar on each axis: 640 - 17 = 623 wide, 343 high.
  EXPECT_EQ(shown.width(), kWindowWidth - kScrollBarThickness);
  EXPECT_EQ(shown.height(), kWindowHeight - kScrollBarThickness);
  // An empty list means every pixel's RGB matches the headless picture.
  EXPECT_EQ(Differences(shown, HeadlessPicture(0)), std::vector<std::string>{});
}

TEST_F(RealWindow, AClickOnTheScrollBarArrowScrollsTheGrid) {
  ASSERT_TRUE(shown_);
  QScrollBar* bar = widget_->VerticalBar();
  ASSERT_TRUE(bar->isEnabled()) << "the day must not fit, so that the bar scrolls";
  const QImage before = GridPixels();

  // The arrow at the bottom end of the bar.
  const QPointF arrow(bar->width() / 2.0, bar->height() - 4.0);
  // The release reports NoButton as the held buttons, since none is down after it.
  QMouseEvent press(QEvent::MouseButtonPress, arrow, bar->mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, arrow, bar->mapToGlobal(arrow), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  // sendEvent delivers synchronously, so the scroll has happened before the checks below.
  QApplication::sendEvent(bar, &press);
  QApplication::sendEvent(bar, &release);

  // One arrow click moves the vertical scroll by exactly one row.
  EXPECT_EQ(grid::EngineOf(widget_->Control()).VScroll().Value(), 1);
  const QImage after = GridPixels();
  EXPECT_NE(after, before);
  EXPECT_EQ(Differences(after, HeadlessPicture(1)), std::vector<std::string>{});
  // The bar passes the keyboard focus straight on to the grid.
  EXPECT_TRUE(grid::EngineOf(widget_->Control()).picScreenWindow().HasFocus());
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
    // Zeroing the code swallows X in the control's handler, so the grid's own handler never hears
    // it.
    if (code == 'X') code = 0;
  });
  auto gridKey = grid::EngineOf(widget_->Control()).picScreenWindow().KeyDown.Connect(
      [&](int16_t& code, int16_t) { heard.push_back("grid key " + std::to_string(code)); });

  const QPointF point(120, 80);
  // A right press with Control; the expected trace below records it as button 2, shift 2.
  QMouseEvent press(QEvent::MouseButtonPress, point, grid->mapToGlobal(point), Qt::RightButton, Qt::RightButton,
                    Qt::ControlModifier);
  QApplication::sendEvent(grid, &press);
  // The press must hand keyboard focus to the grid, or the key events below would not count.
  ASSERT_EQ(QApplication::focusWidget(), grid);
  QKeyEvent arrowDown(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
  QApplication::sendEvent(grid, &arrowDown);
  QKeyEvent swallowed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QApplication::sendEvent(grid, &swallowed);

  // Down arrow with Shift arrives as code 40 and shift 1, and X as 88; the control hears each key
  // before the grid does.
  EXPECT_EQ(heard, (std::vector<std::string>{"down 2 2 120,80", "control key 40 1", "grid key 40",
                                             "control key 88 0"}));
}

}  // namespace
}  // namespace vantrel::qt
