/*
 * Tests the about box that InstallAboutBox provides to the grid controls and the planner, on a
 * headless platform. Each test first queues a handler that plays the user: it runs while the next
 * dialog is open, inspects the shared frmAbout and clicks OK. The test then calls AboutBox or
 * Show, which returns once the window has closed. The headless clock only moves when a test
 * advances it, so the splash timings can be counted exactly. The launcher and message boxes record
 * their requests for checking afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/headless_fixture.h"
#include "vantrel/dialogs/about_box.h"
#include "vantrel/grid/room_schedule.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/planner/week_planner.h"
#include "vantrel/platform/headless/headless_dialog_window.h"
#include "vantrel/platform/headless/headless_simple_widgets.h"

namespace vantrel::dialogs {
namespace {

namespace headless = platform::headless;
using headless::LaunchRequest;

// The user's waiting step, and the longest wait, so that a window that never closes still ends the
// loop.
constexpr int64_t kStepMilliseconds = 100;
constexpr int64_t kPatienceMilliseconds = 5000;

// The bottom edge in twips: top plus height.
int32_t Bottom(const platform::Widget& widget) { return widget.Geometry().top + widget.Geometry().height; }

class AboutBoxTest : public ::testing::Test {
 protected:
  // platform_ is declared before opener, so the headless platform exists when InstallAboutBox
  // runs. The destructor uninstalls the about window, so no later test finds it installed.
  AboutBoxTest() : opener(InstallAboutBox({})) {}
  ~AboutBoxTest() override { grid::InstallAboutWindow(nullptr); }

  // Plays the user of the next window shown: looks at it, then acts.
  void WhenShown(std::function<void(frmAbout&, headless::HeadlessDialogWindow&)> play) {
    // The handler runs later, while the window is shown, so it captures play by value. The shared
    // instance must exist while the window is open.
    platform_.Dialogs().QueueHandler([this, play](headless::HeadlessDialogWindow& window) {
      ASSERT_TRUE(opener->Instance());
      play(*opener->Instance(), window);
    });
  }
  // Fails the test when UserClick reports that the OK button could not be clicked.
  static void ClickOK(headless::HeadlessDialogWindow& window) {
    ASSERT_TRUE(window.Find<headless::HeadlessButton>("cmdOK").UserClick());
  }

  vantrel::testing::ScopedHeadlessPlatform platform_;
  std::shared_ptr<AboutBoxOpener> opener;
};

TEST_F(AboutBoxTest, ShowsTheLibrarysIdentity) {
  Schedule schedule;
  WhenShown([](frmAbout& about, headless::HeadlessDialogWindow& window) {
    EXPECT_EQ(window.Caption(), "About Vantrel Schedule Controls");
    EXPECT_EQ(about.lblTitle().Caption(), "Vantrel Schedule Controls");
    EXPECT_EQ(about.lblVersion().Caption(), "Version 3.1.0");
    EXPECT_EQ(about.lblComments().Caption(),
              "Please send questions, comments, and suggestions to:\nsupport@vantrel.example");
    EXPECT_EQ(about.lblWebAddress().Caption(), "https://www.vantrel.example/");
    EXPECT_EQ(about.lblDisclaimer().Caption(), LibraryIdentity().legalNotice);
    EXPECT_EQ(about.cmdOK().Caption(), "OK");
    EXPECT_TRUE(about.cmdOK().IsDefault());
    EXPECT_TRUE(about.cmdOK().IsCancel());
    EXPECT_EQ(about.cmdSysInfo().Caption(), "&System Info...");
    EXPECT_EQ(about.lblWebAddress().ForeColor(), 0xFF0000u);
    EXPECT_EQ(about.lblWebAddress().Pointer(), platform::MousePointer::Hand);
    EXPECT_EQ(about.picIcon().BackColor(), grid::IconOf(grid::ControlIconKind::Schedule).color);
    ClickOK(window);
  });
  schedule.AboutBox();
  // Exactly one dialog was shown, and its caption matches.
  EXPECT_EQ(platform_.Dialogs().Shown(), std::vector<std::string>{"About Vantrel Schedule Controls"});
  EXPECT_FALSE(opener->Instance());  // unloading released the shared window
}

TEST_F(AboutBoxTest, LaysTheTextBlocksOutBelowEachOther) {
  RoomSchedule rooms;
  WhenShown([](frmAbout& about, headless::HeadlessDialogWindow& window) {
    const platform::TwipsRect comments = about.lblComments().Geometry();
    // The gaps in twips: 60 below the version label, 120 above the web address, and 120 above the
    // lines. The disclaimer starts 360 below the web address, and the window ends 120 below the
    // disclaimer. Bottom then stacks as Sys Info bottom = client height - 120, and OK bottom = Sys
    // Info top - 120.
    EXPECT_EQ(comments.top, Bottom(about.lblVersion()) + 60);
    // Two lines of the window's font, at least.
    EXPECT_GE(comments.height, 2 * 150);
    const platform::TwipsRect web = about.lblWebAddress().Geometry();
    EXPECT_EQ(web.top, Bottom(about.lblComments()) + 120);
    EXPECT_EQ(web.left, comments.left);
    EXPECT_EQ(web.width, comments.width);
    // The two lines are 10 twips apart, with Line1(0) below Line1(1).
    EXPECT_EQ(about.Line1(1).Endpoints().y1, Bottom(about.lblWebAddress()) + 120);
    EXPECT_EQ(about.Line1(0).Endpoints().y1, about.Line1(1).Endpoints().y1 + 10);
    EXPECT_EQ(about.lblDisclaimer().Geometry().top, web.top + web.height + 360);
    const int32_t clientHeight = window.Geometry().height;
    EXPECT_EQ(clientHeight, Bottom(about.lblDisclaimer()) + 120);
    EXPECT_EQ(Bottom(about.cmdSysInfo()), clientHeight - 120);
    EXPECT_EQ(Bottom(about.cmdOK()), about.cmdSysInfo().Geometry().top - 120);
    EXPECT_EQ(about.picIcon().BackColor(), grid::IconOf(grid::ControlIconKind::RoomSchedule).color);
    ClickOK(window);
  });
  rooms.AboutBox();
  // The queued handler was used up, so the about box really was shown.
  EXPECT_EQ(platform_.Dialogs().PendingHandlers(), 0u);
}

TEST_F(AboutBoxTest, ShowingAGridControlShowsASplashForAboutASecond) {
  // The user waits, in steps of a tenth of a second, until the window closes by itself.
  int64_t openFor = -1;
  // Steps the clock 100 ms at a time until the window closes or 5000 ms pass, and records in
  // openFor how long it stayed open.
  auto wait = [&](headless::HeadlessDialogWindow& window) {
    ASSERT_TRUE(opener->Instance());
    EXPECT_TRUE(opener->Instance()->QuickUnload());
    const int64_t start = platform_.Clock().ElapsedMilliseconds();
    while (window.IsOpen() && platform_.Clock().ElapsedMilliseconds() - start < kPatienceMilliseconds) {
      platform_.Clock().AdvanceMilliseconds(kStepMilliseconds);
    }
    openFor = platform_.Clock().ElapsedMilliseconds() - start;
  };
  Schedule schedule;
  // InitProperties comes before Show, as a newly placed control does; Show then brings up the
  // splash.
  schedule.InitProperties();
  platform_.Dialogs().QueueHandler(wait);
  schedule.Show();
  EXPECT_EQ(platform_.Dialogs().Shown().size(), 1u);
  // The clock starts on a whole second: the window closes when the next one begins.
  EXPECT_EQ(openFor, 1000);
  EXPECT_FALSE(opener->Instance());

  // Counted in whole seconds of the clock: shown half-way through a second,
  // it closes when the next second begins.
  platform_.Clock().SetNow(platform_.Clock().Now() + 0.5 / kSecondsPerDay);
  RoomSchedule rooms;
  rooms.InitProperties();
  platform_.Dialogs().QueueHandler(wait);
  rooms.Show();
  EXPECT_EQ(platform_.Dialogs().Shown().size(), 2u);
  EXPECT_EQ(openFor, 500);
}

TEST_F(AboutBoxTest, ThePlannerHasNoSplashAndItsAboutBoxWaitsForOK) {
  WeekPlanner planner;
  planner.InitProperties();
  // Showing the planner opens no dialog at all.
  planner.Show();
  EXPECT_TRUE(platform_.Dialogs().Shown().empty());

  WhenShown([this](frmAbout& about, headless::HeadlessDialogWindow& window) {
    EXPECT_EQ(about.picIcon().BackColor(), grid::IconOf(grid::ControlIconKind::WeekPlanner).color);
    EXPECT_FALSE(about.QuickUnload());
    // Waiting the full 5000 ms leaves this window open; only OK closes it.
    platform_.Clock().AdvanceMilliseconds(kPatienceMilliseconds);
    EXPECT_TRUE(window.IsOpen());
    ClickOK(window);
    EXPECT_FALSE(window.IsOpen());
  });
  planner.AboutBox();
  EXPECT_EQ(platform_.Dialogs().Shown().size(), 1u);
}

TEST_F(AboutBoxTest, SystemInformationStartsTheConfiguredToolWithItsArguments) {
  WeekPlanner planner;
  // The second argument contains a space and a semicolon. The expected request holds it unchanged
  // as one argument.
  opener->SetSystemInfo({"hardinfo", {"--report", "a b; rm -rf /"}});
  WhenShown([](frmAbout&, headless::HeadlessDialogWindow& window) {
    ASSERT_TRUE(window.Find<headless::HeadlessButton>("cmdSysInfo").UserClick());
    ClickOK(window);
  });
  planner.AboutBox();
  const std::vector<LaunchRequest> expected{
      {LaunchRequest::Kind::Program, "hardinfo", {"--report", "a b; rm -rf /"}}};
  EXPECT_EQ(platform_.Launcher().Requests(), expected);
  EXPECT_TRUE(platform_.MessageBoxes().Shown().empty());
}

TEST_F(AboutBoxTest, SystemInformationIsUnavailableWithoutAToolThatStarts) {
  struct Case {
    SystemInfoCommand command;
    bool launcherSucceeds;
    size_t launches;
  };
  // Nothing configured and a path to a missing file launch nothing. A failing launcher is tried
  // once. All three cases show the same message box.
  const Case cases[] = {
      {{}, true, 0},                                   // none configured or installed
      {{"/nonexistent/folder/sysinfo", {}}, true, 0},  // a path to a missing file
      {{"hardinfo", {}}, false, 1},                    // starting it failed
  };
  WeekPlanner planner;
  for (const Case& c : cases) {
    // Both logs are cleared for each case, so the counts refer to that case only.
    platform_.Launcher().ClearLog();
    platform_.MessageBoxes().ClearLog();
    platform_.Launcher().SetSucceeds(c.launcherSucceeds);
    opener->SetSystemInfo(c.command);
    WhenShown([](frmAbout&, headless::HeadlessDialogWindow& window) {
      ASSERT_TRUE(window.Find<headless::HeadlessButton>("cmdSysInfo").UserClick());
      ClickOK(window);
    });
    planner.AboutBox();
    EXPECT_EQ(platform_.Launcher().Requests().size(), c.launches) << c.command.program;
    ASSERT_EQ(platform_.MessageBoxes().Shown().size(), 1u) << c.command.program;
    const MessageBoxRequest& box = platform_.MessageBoxes().Shown()[0];
    EXPECT_EQ(box.text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(box.buttons, MsgButtons::OK);
  }
}

TEST_F(AboutBoxTest, TheWebAddressOpensInTheBrowser) {
  Schedule schedule;
  // The launch is logged whether or not it succeeds. The message boxes are not cleared between
  // rounds, so the single box after the loop comes from the failing round.
  for (bool succeeds : {true, false}) {
    platform_.Launcher().ClearLog();
    platform_.Launcher().SetSucceeds(succeeds);
    WhenShown([](frmAbout&, headless::HeadlessDialogWindow& window) {
      ASSERT_TRUE(window.Find<headless::HeadlessLabel>("lblWebAddress").UserClick());
      ClickOK(window);
    });
    schedule.AboutBox();
    const std::vector<LaunchRequest> expected{
        {LaunchRequest::Kind::WebAddress, "https://www.vantrel.example/", {}}};
    EXPECT_EQ(platform_.Launcher().Requests(), expected);
  }
  ASSERT_EQ(platform_.MessageBoxes().Shown().size(), 1u);
  EXPECT_EQ(platform_.MessageBoxes().Shown()[0].text, "There was an error when trying to start your browswer.");
  EXPECT_EQ(platform_.MessageBoxes().Shown()[0].icon, MsgIcon::Information);
}

// Without the fixture, InstallAboutBox is never called, so neither the splash nor AboutBox shows a
// dialog.
TEST(AboutBoxNotInstalled, ControlsShowWithoutIt) {
  vantrel::testing::ScopedHeadlessPlatform platform;
  Schedule schedule;
  schedule.InitProperties();
  schedule.Show();
  schedule.AboutBox();
  EXPECT_TRUE(platform.Dialogs().Shown().empty());
}

}  // namespace
}  // namespace vantrel::dialogs
