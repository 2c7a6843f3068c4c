// The demo window used as a user would, with the file dialogs and the
// unsaved-changes question answered by the test: a failed open leaves an
// untitled schedule that saving cannot write over the old file, Open, Close
// and closing the window ask before changes are lost, the Schedule menu opens
// the dialogs of the schedule in front, a double click edits an item in the
// item dialog, and the planner follows the selection.

#include "demo/demo_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialog_user.h"
#include "grid/recording_dialogs.h"
#include "support/temp_folder.h"
#include "message_box_answerer.h"
#include "menu_command.h"
#include "qt_test_application.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/grid_geometry.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/planner/detail/planner_access.h"
#include "vantrel/platform/locale.h"
#include "vantrel/qt/picture_box_widget.h"
#include "vantrel/qt/qt_text_box.h"
#include "vantrel/qt/week_planner_widget.h"
#include "vantrel/qt/qt_about_box.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/qt_widget.h"
#include "vantrel/qt/schedule_widgets.h"

namespace vantrel::demo {
namespace {

using vantrel::testing::ReadBytes;
using vantrel::testing::TempFolder;
using vantrel::testing::WriteBytes;

// How far into an item's box the pointer goes.
constexpr int kIntoItem = 4;

// A band for a new item: from a few pixels into the 2 PM row of Saturday,
// three rows down and a little right (a band that is a line adds nothing).
constexpr int kSaturdayColumn = 5;
// A row index counted from the first row below the header, each row g.rowHeight tall.
constexpr int kTwoPmRow = 14;
constexpr int kBandRows = 3;
constexpr int kBandWidth = 30;

// A pointer event as the window system delivers it to the grid's window;
// `held` tells whether the left button is down once the event has happened.
void SendPointer(QWidget* window, QEvent::Type type, const QPoint& at, bool held = false,
                 Qt::KeyboardModifiers keys = Qt::NoModifier) {
  // A move carries no changing button, while presses, double clicks and releases carry the left
  // button. The held-buttons state is down for a press or double click, or when `held` is set. A
  // release with `held` false therefore reports no button held, as after a real release.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const bool down = held || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  QMouseEvent event(type, QPointF(at), QPointF(window->mapToGlobal(at)), button,
                    down ? Qt::LeftButton : Qt::NoButton, keys);
  // sendEvent delivers at once, so the grid has handled the event when SendPointer returns.
  QApplication::sendEvent(window, &event);
}

// Answers in the order the test scripted them; an unscripted question is a test failure.
class ScriptedPrompts : public DemoPrompts {
 public:
  QString AskOpenPath(QWidget*, const QString&) override { return Next(openPaths, "open"); }
  QString AskSavePath(QWidget*, const QString&) override { return Next(savePaths, "save as"); }
  // The question is recorded even when no answer was scripted. An unscripted one fails the test
  // and answers Cancel, so no schedule is discarded by accident.
  UnsavedChoice AskUnsavedChanges(QWidget*, const QString& document) override {
    asked.push_back("unsaved " + document.toStdString());
    if (unsaved.empty()) {
      ADD_FAILURE() << "unexpected question about unsaved changes";
      return UnsavedChoice::Cancel;
    }
    const UnsavedChoice choice = unsaved.front();
    unsaved.pop_front();
    return choice;
  }

  std::deque<QString> openPaths;
  std::deque<QString> savePaths;
  std::deque<UnsavedChoice> unsaved;
  std::vector<std::string> asked;

 private:
  // Records the question's name before answering. With nothing scripted it fails the test and
  // returns an empty path, which the window takes as a cancelled file dialog.
  QString Next(std::deque<QString>& answers, const std::string& question) {
    asked.push_back(question);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << question;
      return {};
    }
    const QString answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

class DemoWindowTest : public ::testing::Test {
 protected:
  // Every test starts with a shown demo window whose prompts are scripted. prompts_ keeps a raw
  // pointer to them after the window takes ownership.
  DemoWindowTest() : previous_(platform::Current()) {
    qt::InstallQtServices();
    auto prompts = std::make_unique<ScriptedPrompts>();
    prompts_ = prompts.get();
    window_ = std::make_unique<DemoWindow>(std::move(prompts));
    shown_ = testing::ShowAndWait(*window_);
  }
  ~DemoWindowTest() override {
    window_.reset();
    platform::Install(previous_);
  }

  // The File menu's command, as the user picks it.
  void Pick(const char* command) { testing::PickMenuCommand(*window_, command); }

  Schedule& Day() const { return window_->DaySchedule().Control(); }
  std::string Title() const { return window_->windowTitle().toStdString(); }
  QString File(const std::string& name) const { return QString::fromStdString(folder_.File(name)); }

  platform::Services previous_;
  TempFolder folder_;
  testing::MessageBoxAnswerer boxes_;
  ScriptedPrompts* prompts_ = nullptr;
  std::unique_ptr<DemoWindow> window_;
  bool shown_ = false;
};

TEST_F(DemoWindowTest, AFailedOpenLeavesAnUntitledScheduleThatSaveCannotWriteOverTheGoodFile) {
  ASSERT_TRUE(shown_);
  const QString good = File("good.sch");
  prompts_->savePaths.push_back(good);
  Pick(kSaveAsCommand);
  ASSERT_EQ(Title(), "Vantrel demo - good.sch");
  const std::string saved = ReadBytes(good.toStdString());
  ASSERT_FALSE(saved.empty());
  const QString truncated = File("truncated.sch");
  // Keeps the first half of the saved bytes; a 1000-byte file becomes 500 bytes, which the reader
  // rejects.
  WriteBytes(truncated.toStdString(), saved.substr(0, saved.size() / 2));

  prompts_->openPaths.push_back(truncated);
  Pick(kOpenCommand);
  ASSERT_EQ(boxes_.Boxes().size(), 1u) << "the reader reports the bad file";
  EXPECT_EQ(boxes_.Boxes()[0].caption, "Error!");
  EXPECT_EQ(Title(), "Vantrel demo - untitled");
  EXPECT_TRUE(window_->CurrentPath().isEmpty());

  // Saving the emptied schedule asks where to; the user cancels.
  prompts_->savePaths.push_back(QString());
  Pick(kSaveCommand);
  // A failed open clears CurrentPath, so Save turns into Save As. Answering it with an empty path
  // leaves the good file untouched.
  EXPECT_EQ(prompts_->asked, (std::vector<std::string>{"save as", "open", "save as"}));
  EXPECT_TRUE(ReadBytes(good.toStdString()) == saved) << "the good file was overwritten";
}

TEST_F(DemoWindowTest, OnlyChangesSinceTheLastSaveOrOpenAreAskedAbout) {
  ASSERT_TRUE(shown_);
  const QString path = File("week.sch");
  prompts_->savePaths.push_back(path);
  Pick(kSaveAsCommand);
  // Right after Save As there is nothing unsaved, so Close empties the schedule without asking.
  Pick(kCloseCommand);
  EXPECT_EQ(Day().ScheduleItems()->Count(), 0);
  EXPECT_EQ(Title(), "Vantrel demo - untitled");

  prompts_->openPaths.push_back(path);
  Pick(kOpenCommand);
  EXPECT_GT(Day().ScheduleItems()->Count(), 0);
  EXPECT_EQ(Title(), "Vantrel demo - week.sch");

  // An edit after that is a change to ask about.
  Day().ScheduleItems()->Item(Variant(1))->SetNotes("moved to Thursday");
  prompts_->unsaved = {UnsavedChoice::Discard};
  Pick(kCloseCommand);
  EXPECT_EQ(Day().ScheduleItems()->Count(), 0);
  // Only the edit after the open is asked about, and the question names the opened file.
  EXPECT_EQ(prompts_->asked, (std::vector<std::string>{"save as", "open", "unsaved week.sch"}));
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(DemoWindowTest, CloseAsksAboutUnsavedChangesAndDoesWhatTheUserChose) {
  ASSERT_TRUE(shown_);
  struct Case {
    const char* name;
    std::vector<UnsavedChoice> answers;
    std::vector<QString> savePaths;
    bool closed;
    bool written;
  };
  // `closed` says whether Close emptied the schedule; `written` says whether kept.sch was saved.
  const std::vector<Case> cases = {
      {"cancel", {UnsavedChoice::Cancel}, {}, false, false},
      {"discard", {UnsavedChoice::Discard}, {}, true, false},
      {"save", {UnsavedChoice::Save}, {"kept.sch"}, true, true},
      {"save, then cancel the file dialog", {UnsavedChoice::Save}, {""}, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    auto prompts = std::make_unique<ScriptedPrompts>();
    prompts_ = prompts.get();
    // Each case gets a new, unsaved sample window, and the assignment destroys the previous one.
    // prompts_ is repointed at the new prompts first.
    window_ = std::make_unique<DemoWindow>(std::move(prompts));
    const int count = Day().ScheduleItems()->Count();
    ASSERT_GT(count, 0);
    prompts_->unsaved.assign(test.answers.begin(), test.answers.end());
    for (const QString& name : test.savePaths) {
      // An empty name stays empty to script a cancelled dialog; any other name becomes a file in
      // the temporary folder.
      prompts_->savePaths.push_back(name.isEmpty() ? name : File(name.toStdString()));
    }

    Pick(kCloseCommand);

    EXPECT_EQ(prompts_->asked.front(), "unsaved sample schedule");
    EXPECT_EQ(Day().ScheduleItems()->Count(), test.closed ? 0 : count);
    EXPECT_EQ(std::filesystem::exists(folder_.File("kept.sch")), test.written);
    // Removed so the next case starts without the file.
    std::filesystem::remove(folder_.File("kept.sch"));
  }
}

TEST_F(DemoWindowTest, ClosingTheWindowAsksForEachChangedScheduleAndCancelKeepsItOpen) {
  ASSERT_TRUE(shown_);
  // Both samples are unsaved.
  prompts_->unsaved = {UnsavedChoice::Discard, UnsavedChoice::Cancel};
  // Closing asks once for each changed schedule. Cancel on the second makes close() return false
  // and keeps the window visible.
  EXPECT_FALSE(window_->close());
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(prompts_->asked, (std::vector<std::string>{"unsaved sample schedule", "unsaved sample schedule"}));

  prompts_->unsaved = {UnsavedChoice::Discard, UnsavedChoice::Discard};
  EXPECT_TRUE(window_->close());
}

TEST_F(DemoWindowTest, OpenAsksFirstAndCancelKeepsTheScheduleWithoutAskingForAFile) {
  ASSERT_TRUE(shown_);
  const int count = Day().ScheduleItems()->Count();
  prompts_->unsaved = {UnsavedChoice::Cancel};

  Pick(kOpenCommand);

  EXPECT_EQ(prompts_->asked, std::vector<std::string>{"unsaved sample schedule"});
  EXPECT_EQ(Day().ScheduleItems()->Count(), count);
}

// The first window writes one properties file per tab when it closes, and the second window reads
// them back.
TEST_F(DemoWindowTest, EachTabsControlSettingsAreKeptInTheSettingsFolderBetweenRuns) {
  const std::filesystem::path settings = folder_.File("settings");
  {
    DemoWindow first(std::make_unique<ScriptedPrompts>(), settings);
    first.DaySchedule().Control().SetBackColor(0x00123456);
    first.RoomSchedule().Control().SetAllowMove(false);
    // Nothing to ask about: only the settings changed, and they are kept anyway.
    first.DaySchedule().Control().SetDirty(false);
    first.RoomSchedule().Control().SetDirty(false);
    EXPECT_TRUE(first.close());
  }
  EXPECT_TRUE(std::filesystem::exists(settings / "day_schedule.properties"));
  EXPECT_TRUE(std::filesystem::exists(settings / "room_schedule.properties"));
  DemoWindow second(std::make_unique<ScriptedPrompts>(), settings);
  EXPECT_EQ(second.DaySchedule().Control().BackColor(), 0x00123456u);
  EXPECT_FALSE(second.RoomSchedule().Control().AllowMove());
  // A setting the first window never changed keeps its default in the second.
  EXPECT_TRUE(second.RoomSchedule().Control().AllowEdit());
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(DemoWindowTest, TheScheduleMenuOpensTheDialogsOfTheScheduleInFront) {
  ASSERT_TRUE(shown_);
  // Records dialog requests instead of showing them, until the end of the scope.
  const grid::testing::ScopedRecordingDialogs dialogs;
  window_->ShowTab(1);
  Pick(kPropertiesCommand);
  window_->ShowTab(0);
  Pick(kCategoriesCommand);

  // Properties was picked on the room tab and Categories on the day tab. Each request carries the
  // data of the schedule in front at the time.
  ASSERT_EQ(dialogs->schedules.size(), 1u);
  EXPECT_EQ(dialogs->schedules[0].scheduleType, grid::kRoomScheduleType);
  EXPECT_EQ(dialogs->schedules[0].rooms, window_->RoomSchedule().Control().Rooms());
  ASSERT_EQ(dialogs->legends.size(), 1u);
  EXPECT_EQ(dialogs->legends[0].categories, Day().Categories());
}

TEST_F(DemoWindowTest, DoubleClickingAnItemEditsItInTheItemDialogAndTheGridShowsTheNewText) {
  ASSERT_TRUE(shown_);
  window_->ShowTab(0);
  testing::ProcessEvents();
  std::shared_ptr<clsScheduleEl> item;
  // Finds the first item the grid has drawn; an item outside the view keeps kNotDrawn.
  for (int32_t i = 1; i <= Day().ScheduleItems()->Count() && !item; ++i) {
    if (Day().ScheduleItems()->At(i)->DrawLeft() != clsScheduleEl::kNotDrawn) item = Day().ScheduleItems()->At(i);
  }
  ASSERT_NE(item, nullptr) << "no item in view";
  QWidget* surface = window_->DaySchedule().SurfaceWindow();
  const QRect box(item->DrawLeft(), item->DrawTop(), item->DrawWidth(), item->DrawHeight());
  const QImage before = surface->grab().toImage().copy(box);
  const QPoint on = box.topLeft() + QPoint(kIntoItem, kIntoItem);

  std::string caption;
  // A double click arrives as move, press and release, then a double-click event and a second
  // release, as the window system sends them.
  SendPointer(surface, QEvent::MouseMove, on);
  SendPointer(surface, QEvent::MouseButtonPress, on);
  SendPointer(surface, QEvent::MouseButtonRelease, on);
  // Set up before the double click, which opens the item dialog modally; the callback edits the
  // text and presses OK so the double click can return.
  testing::WhenOpen([&](QWidget* dialog) {
    caption = dialog->windowTitle().toStdString();
    testing::SelectAllAndType(testing::Child(dialog, "txtDisplayText"), "Renamed by the user");
    testing::Press(dialog, "cmdOK");
  });
  SendPointer(surface, QEvent::MouseButtonDblClick, on);
  SendPointer(surface, QEvent::MouseButtonRelease, on);
  testing::ProcessEvents();

  EXPECT_EQ(caption, "Properties");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(item->DisplayText(), "Renamed by the user");
  EXPECT_TRUE(Day().Dirty());
  // Comparing the pixels of the item's box shows that the grid repainted with the new text.
  EXPECT_NE(surface->grab().toImage().copy(box), before) << "the grid still shows the old text";
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(DemoWindowTest, CtrlDragAddsAnItemAndOpensTheItemDialogForIt) {
  ASSERT_TRUE(shown_);
  window_->ShowTab(0);
  testing::ProcessEvents();
  // With the add dialog allowed, releasing the band opens the item dialog before the item is
  // counted.
  ASSERT_TRUE(Day().AllowAddDialog());
  grid::GridEngine& engine = grid::EngineOf(Day());
  const grid::GridState g = engine.State();
  // For example, with ColumnsLeft 50 and columnWidth 80, x = 50 + 5 * 80 + 4 = 454; y likewise
  // lands 4 pixels into row 14 below the header.
  const QPoint start(grid::ColumnsLeft(g) + kSaturdayColumn * g.columnWidth + kIntoItem,
                     engine.GetHeaderHeight() + kTwoPmRow * g.rowHeight + kIntoItem);
  // Three rows down gives a length of three schedule increments; with an increment of 30 that is
  // 90 minutes.
  const QPoint end = start + QPoint(kBandWidth, kBandRows * g.rowHeight);
  const int count = Day().ScheduleItems()->Count();
  QWidget* surface = window_->DaySchedule().SurfaceWindow();

  std::string dialogDate;
  // Ctrl is held on every event of the drag, and that is what makes it a band for a new item
  // rather than a plain selection.
  SendPointer(surface, QEvent::MouseMove, start, false, Qt::ControlModifier);
  SendPointer(surface, QEvent::MouseButtonPress, start, true, Qt::ControlModifier);
  SendPointer(surface, QEvent::MouseMove, end, true, Qt::ControlModifier);
  testing::WhenOpen([&](QWidget* dialog) {
    // The Qt text box behind the dialog's date field, whose text is what the user sees.
    const auto* date = dynamic_cast<qt::QtTextBox*>(qt::PlatformWidgetOf(testing::Child(dialog, "txtDate")));
    ASSERT_NE(date, nullptr);
    dialogDate = date->Text();
    testing::SelectAllAndType(testing::Child(dialog, "txtDisplayText"), "Planning");
    testing::Press(dialog, "cmdOK");
  });
  // The release ends the band and opens the dialog; the WhenOpen callback answers it before this
  // call returns.
  SendPointer(surface, QEvent::MouseButtonRelease, end, false, Qt::ControlModifier);
  testing::ProcessEvents();

  ASSERT_EQ(Day().ScheduleItems()->Count(), count + 1) << "no item was added";
  const auto added = Day().ScheduleItems()->At(count + 1);
  EXPECT_EQ(added->DisplayText(), "Planning");
  EXPECT_EQ(added->ItemDate(), AddDays(Day().MinDate(), kSaturdayColumn));
  EXPECT_EQ(dialogDate, platform::Current().locale->ShortDate(added->ItemDate()));
  // The start time is the time the grid gives for the band's first y, so a press 4 pixels into a
  // row still starts at that row.
  EXPECT_EQ(MinutesBetween(added->StartTime(), engine.GetTimeFromY(start.y())), 0);
  EXPECT_EQ(added->Length(), kBandRows * g.scheduleIncrement);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(DemoWindowTest, TheScheduleMenuOpensTheLibrarysOwnDialogs) {
  ASSERT_TRUE(shown_);
  window_->ShowTab(0);
  std::vector<std::string> captions;
  // Both dialogs are answered by the callback set just before each pick: the first sets the title,
  // the second simply closes.
  testing::WhenOpen([&](QWidget* dialog) {
    captions.push_back(dialog->windowTitle().toStdString());
    testing::SelectAllAndType(testing::Child(dialog, "txtTitle"), "Clinic week");
    testing::Press(dialog, "cmdOK");
  });
  Pick(kPropertiesCommand);
  EXPECT_EQ(Day().ScheduleItems()->Title(), "Clinic week");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  testing::WhenOpen([&](QWidget* dialog) {
    captions.push_back(dialog->windowTitle().toStdString());
    testing::Press(dialog, "cmdClose");
  });
  Pick(kCategoriesCommand);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(captions, (std::vector<std::string>{"Properties", "Categories"}));
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(DemoWindowTest, ThePlannerShowsTheWeekOfTheItemSelectedInTheDaySchedule) {
  ASSERT_TRUE(shown_);
  WeekPlanner& planner = window_->Planner().Control();
  const auto last = Day().ScheduleItems()->Item(Variant(Day().ScheduleItems()->Count()));
  // The item must lie beyond the first week; otherwise the planner would show its week without
  // scrolling at all.
  ASSERT_GT(DaysBetween(Day().MinDate(), last->ItemDate()), 7) << "the sample's last item is in its first week";
  Day().SetSelectedItem(last);

  window_->ShowTab(2);
  testing::ProcessEvents();
  // Switching to the planner tab scrolls it to the selected item's week. ShowDay on that date then
  // leaves the scroll value unchanged, which shows the planner was already there.
  const int shown = EngineOf(planner).HScroll().Value();
  ASSERT_TRUE(planner.ShowDay(last->ItemDate()));
  EXPECT_GT(shown, 0);
  EXPECT_EQ(shown, EngineOf(planner).HScroll().Value());
}

TEST_F(DemoWindowTest, HelpAboutOpensTheAboutBoxAndOkClosesIt) {
  ASSERT_TRUE(shown_);
  const std::shared_ptr<grid::AboutWindowOpener> previous = grid::InstalledAboutWindow();
  const std::shared_ptr<dialogs::AboutBoxOpener> about = qt::InstallQtAboutBox();
  // Tabs 0 and 2 are checked, so both the day tab and the planner tab open the same about box.
  for (const int tab : {0, 2}) {
    std::string title;
    // Queued before the pick, so it runs inside the about box's modal loop, reads its title and
    // clicks OK.
    QTimer::singleShot(0, [&] {
      testing::ProcessEvents();
      const std::shared_ptr<dialogs::frmAbout> box = about->Instance();
      ASSERT_TRUE(box);
      QWidget* dialog = qt::HandleOf(box->Window());
      title = dialog->windowTitle().toStdString();
      auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("cmdOK"));
      ASSERT_NE(ok, nullptr);
      ok->click();
    });
    window_->ShowTab(tab);
    Pick(kAboutCommand);
    EXPECT_EQ(title, "About Vantrel Schedule Controls") << "tab " << tab;
    // Once OK is clicked the opener holds no instance, so the box is gone.
    EXPECT_FALSE(about->Instance()) << "tab " << tab;
  }
  // Restores the about-window opener that was installed before this test.
  grid::InstallAboutWindow(previous);
}

TEST_F(DemoWindowTest, ThePlannerFillsItsTab) {
  ASSERT_TRUE(shown_);
  window_->ShowTab(2);
  testing::ProcessEvents();
  const qt::WeekPlannerWidget& planner = window_->Planner();
  ASSERT_NE(planner.parentWidget(), nullptr);
  // The planner is laid out to its parent's full width, and it still is after the window grows by
  // 200 pixels.
  EXPECT_EQ(planner.width(), planner.parentWidget()->width());
  window_->resize(window_->width() + 200, window_->height());
  testing::ProcessEvents();
  EXPECT_EQ(planner.width(), planner.parentWidget()->width());
}

TEST_F(DemoWindowTest, AFileGivenAtStartOpensInTheTabOfItsKind) {
  ASSERT_TRUE(shown_);
  const QString rooms = File("rooms.sch");
  ASSERT_TRUE(window_->RoomSchedule().Control().Save(rooms.toStdString()));
  window_->ShowTab(0);

  // A room file opened while the day tab is in front loads into the room tab. No question is
  // asked, because opening a path skips the file dialog.
  EXPECT_TRUE(window_->OpenPath(rooms));

  EXPECT_EQ(window_->CurrentPath(), rooms);
  EXPECT_EQ(Title(), "Vantrel demo - rooms.sch");
  EXPECT_TRUE(prompts_->asked.empty());
  // A missing file returns false and is reported in exactly one message box.
  EXPECT_FALSE(window_->OpenPath(File("missing.sch")));
  EXPECT_EQ(boxes_.Boxes().size(), 1u);
}

}  // namespace
}  // namespace vantrel::demo
