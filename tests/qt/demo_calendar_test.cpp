// The demo's calendar commands used as a user would: File > Export writes the
// schedule in front as a calendar and File > Import reads one back in its
// place (asking first about unsaved changes, leaving the schedule untouched
// when the file is bad), and View > Side by side switches both grids.

#include <gtest/gtest.h>

#include <QAction>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "demo/demo_window.h"
#include "message_box_answerer.h"
#include "menu_command.h"
#include "qt_test_application.h"
#include "support/temp_folder.h"
#include "vantrel/grid/room_schedule.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/schedule_widgets.h"

namespace vantrel::demo {
namespace {

using vantrel::testing::ReadBytes;
using vantrel::testing::TempFolder;
using vantrel::testing::WriteBytes;

// Answers the demo window's general prompts without opening any dialog. Both path questions return
// an empty path. Each unsaved-changes question adds one to `asked` and returns `answer`, which a
// test may change between commands.
class UnsavedAnswers : public DemoPrompts {
 public:
  QString AskOpenPath(QWidget*, const QString&) override { return {}; }
  QString AskSavePath(QWidget*, const QString&) override { return {}; }
  UnsavedChoice AskUnsavedChanges(QWidget*, const QString&) override {
    ++asked;
    return answer;
  }
  UnsavedChoice answer = UnsavedChoice::Discard;
  int asked = 0;
};

// Calendar prompts that never open a window. Import and export both return the `path` the test
// set. Failures and skipped lines are collected rather than shown, so a test can check what the
// user would have been told.
class ScriptedCalendarPrompts : public CalendarPrompts {
 public:
  QString AskImportPath(QWidget*) override { return path; }
  QString AskExportPath(QWidget*) override { return path; }
  void ShowFailure(QWidget*, const QString& message) override { failures.push_back(message.toStdString()); }
  // Each report of skipped lines replaces the previous one instead of adding to it.
  void ShowSkipped(QWidget*, const std::vector<QString>& lines) override { skipped = lines; }

  QString path;
  std::vector<std::string> failures;
  std::vector<QString> skipped;
};

class DemoCalendarTest : public ::testing::Test {
 protected:
  DemoCalendarTest() : previous_(platform::Current()) {
    qt::InstallQtServices();
    // The raw pointer is taken before ownership moves into the window. It stays usable for as long
    // as window_ lives, so tests can script answers later.
    auto unsaved = std::make_unique<UnsavedAnswers>();
    unsaved_ = unsaved.get();
    window_ = std::make_unique<DemoWindow>(std::move(unsaved));
    auto prompts = std::make_unique<ScriptedCalendarPrompts>();
    prompts_ = prompts.get();
    window_->Calendar().SetPrompts(std::move(prompts));
    shown_ = testing::ShowAndWait(*window_);
  }
  // The window goes first, so its teardown still runs with the Qt services installed. Only then
  // are the services from before the test put back.
  ~DemoCalendarTest() override {
    window_.reset();
    platform::Install(previous_);
  }

  void Pick(const char* command) { testing::PickMenuCommand(*window_, command); }
  Schedule& Day() const { return window_->DaySchedule().Control(); }
  RoomSchedule& Rooms() const { return window_->RoomSchedule().Control(); }

  platform::Services previous_;
  TempFolder folder_;
  // Records any library message box, so tests can check that none appeared.
  testing::MessageBoxAnswerer boxes_;
  UnsavedAnswers* unsaved_ = nullptr;
  ScriptedCalendarPrompts* prompts_ = nullptr;
  std::unique_ptr<DemoWindow> window_;
  bool shown_ = false;
};

TEST_F(DemoCalendarTest, AnExportedScheduleImportsBackInPlaceOfTheOneInFront) {
  ASSERT_TRUE(shown_);
  const int32_t count = Day().ScheduleItems()->Count();
  const std::string firstText = Day().ScheduleItems()->Item(Variant(1))->DisplayText();
  prompts_->path = QString::fromStdString(folder_.File("week.ics"));
  Pick(kExportCommand);
  // rfind with position 0 matches only at the very start, so this checks that the file begins with
  // the calendar header.
  EXPECT_EQ(ReadBytes(folder_.File("week.ics")).rfind("BEGIN:VCALENDAR", 0), 0u);

  // The user keeps the sample: nothing is imported.
  unsaved_->answer = UnsavedChoice::Cancel;
  // Import asks about unsaved changes before it reads the file. With Cancel the cleared schedule
  // stays, and a count of 0 shows that nothing was read.
  Day().ScheduleItems()->Clear();
  Pick(kImportCommand);
  EXPECT_EQ(unsaved_->asked, 1);
  EXPECT_EQ(Day().ScheduleItems()->Count(), 0);

  unsaved_->answer = UnsavedChoice::Discard;
  Pick(kImportCommand);
  // After Discard the exported file replaces the cleared schedule, and the item count and first
  // item's text come back as exported.
  ASSERT_EQ(Day().ScheduleItems()->Count(), count);
  EXPECT_EQ(Day().ScheduleItems()->Item(Variant(1))->DisplayText(), firstText);
  // An imported calendar has no schedule file behind it, so the window is untitled afterwards.
  EXPECT_EQ(window_->windowTitle().toStdString(), "Vantrel demo - untitled");
  EXPECT_TRUE(prompts_->failures.empty());
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(DemoCalendarTest, ABadCalendarIsReportedAndLeavesTheScheduleAsItWas) {
  ASSERT_TRUE(shown_);
  const int32_t count = Day().ScheduleItems()->Count();
  // The event is cut off after its summary and has no closing lines.
  WriteBytes(folder_.File("bad.ics"), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:cut off");
  prompts_->path = QString::fromStdString(folder_.File("bad.ics"));
  Pick(kImportCommand);
  ASSERT_EQ(prompts_->failures.size(), 1u);
  EXPECT_NE(prompts_->failures[0].find("could not be imported"), std::string::npos);
  // A failed import leaves the sample schedule and its title exactly as they were.
  EXPECT_EQ(Day().ScheduleItems()->Count(), count);
  EXPECT_EQ(window_->windowTitle().toStdString(), "Vantrel demo - sample schedule");
}

// A single checkable action switches the OverlapLayout of both grids between olStacked and
// olSideBySide, and a second pick switches them back.
TEST_F(DemoCalendarTest, TheViewSwitchLaysOutBothGridsSideBySideAndBack) {
  ASSERT_TRUE(shown_);
  QAction* toggle = window_->findChild<QAction*>(kSideBySideCommand);
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_EQ(Day().OverlapLayout(), olStacked);
  Pick(kSideBySideCommand);
  EXPECT_TRUE(toggle->isChecked());
  EXPECT_EQ(Day().OverlapLayout(), olSideBySide);
  EXPECT_EQ(Rooms().OverlapLayout(), olSideBySide);
  Pick(kSideBySideCommand);
  EXPECT_EQ(Day().OverlapLayout(), olStacked);
  EXPECT_EQ(Rooms().OverlapLayout(), olStacked);
}

}  // namespace
}  // namespace vantrel::demo
