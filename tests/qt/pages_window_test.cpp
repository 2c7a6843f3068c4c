// The property pages and the about box as real Qt windows: each page opens
// in its sheet with the Qt widgets the page created, Cancel closes it without
// writing, and the about box opens from AboutBox and as a self-closing
// splash after a grid widget is shown. With VANTREL_SCREENSHOT_DIR set, each
// window is also written there as a PNG for review.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "qt_test_application.h"
#include "vantrel/dialogs/about_box.h"
#include "vantrel/pages/page_dialog.h"
#include "vantrel/qt/qt_about_box.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/qt_widget.h"
#include "vantrel/qt/schedule_widgets.h"

namespace vantrel::qt {
namespace {

constexpr int kSplashWaitMilliseconds = 5000;
constexpr int kWatchIntervalMilliseconds = 20;

void MaybeScreenshot(QWidget& window, const std::string& name) {
  const char* folder = std::getenv("VANTREL_SCREENSHOT_DIR");
  if (!folder) return;
  window.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

// Presses the button of that object name as the user does, with the pointer.
void PressButton(QWidget& window, const char* name) {
  auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

class PagesWindow : public ::testing::Test {
 protected:
  PagesWindow() : previous_(platform::Current()) { InstallQtServices(); }
  ~PagesWindow() override {
    grid::InstallAboutWindow(nullptr);
    platform::Install(previous_);
  }
  platform::Services previous_;
};

TEST_F(PagesWindow, EveryPageOpensInItsSheetAndCancelKeepsNothing) {
  RoomScheduleWidget widget;
  RoomSchedule& control = widget.Control();
  control.Rooms()->Add("Lobby");
  control.Categories()->Add("Urgent", 0x0000FF);
  control.ScheduleItems()->Categories()->Add("Size")->Add("Large", 0x00AA00);
  const char* files[] = {"page_general", "page_rooms", "page_categories", "page_other_categories"};
  int page = 0;
  for (pages::PageKind kind : pages::PagesOf(control)) {
    pages::PropertyPageDialog sheet(platform::Current(), kind);
    QWidget* window = HandleOf(sheet.Window());
    ASSERT_NE(window, nullptr);
    bool sawPage = false;
    QTimer::singleShot(0, window, [&] {
      testing::ProcessEvents();
      sawPage = window->isVisible() && HandleOf(sheet.Page().PageFrame())->isVisible();
      // Something the user changes, then cancels.
      if (kind == pages::PageKind::Rooms) PressButton(*window, "cmdButton(0)");
      MaybeScreenshot(*window, files[page]);
      PressButton(*window, "cmdCancel");
    });
    sheet.Show(control);
    EXPECT_TRUE(sawPage) << files[page];
    EXPECT_FALSE(sheet.Window().IsOpen());
    EXPECT_EQ(window->windowTitle().toStdString(), sheet.Page().Caption());
    ++page;
  }
  EXPECT_EQ(control.Rooms()->Count(), 1);
}

TEST_F(PagesWindow, AboutBoxOpensAndOKClosesIt) {
  auto window = InstallQtAboutBox();
  RoomScheduleWidget widget;
  bool shown = false;
  QTimer::singleShot(0, [&] {
    testing::ProcessEvents();
    std::shared_ptr<dialogs::frmAbout> about = window->Instance();
    ASSERT_TRUE(about);
    QWidget* dialog = HandleOf(about->Window());
    shown = dialog->isVisible();
    EXPECT_EQ(dialog->windowTitle().toStdString(), "About Vantrel Schedule Controls");
    MaybeScreenshot(*dialog, "about_box");
    PressButton(*dialog, "cmdOK");
  });
  widget.Control().AboutBox();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(window->Instance());
}

TEST_F(PagesWindow, ShowingAGridWidgetShowsTheSplashAfterTheShowEvent) {
  auto window = InstallQtAboutBox();
  ScheduleWidget widget;
  bool seen = false;
  // The splash runs its own event processing while it is up: a timer sees it there.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (window->Instance() && HandleOf(window->Instance()->Window())->isVisible()) seen = true;
  });
  watch.start(kWatchIntervalMilliseconds);
  QElapsedTimer clock;
  clock.start();
  widget.show();
  // Not inside the show event: the splash comes once the event has returned.
  EXPECT_FALSE(window->Instance());
  while (clock.elapsed() < kSplashWaitMilliseconds && !(seen && !window->Instance())) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, kWatchIntervalMilliseconds);
  }
  EXPECT_TRUE(seen);
  EXPECT_FALSE(window->Instance());  // it closed by itself
}

}  // namespace
}  // namespace vantrel::qt
