#pragma once
// The demo's main window: a day schedule and a room schedule on two tabs, both
// filled with the sample schedule and edited as a user would (double click,
// Delete, Ctrl+drag, drag), a week planner on a third that shows the day
// schedule at the week of its selected item, a File menu that opens, saves and
// closes the schedule of the tab in front, and a Schedule menu with its
// properties and its categories. Open, Close and Exit (and closing the window)
// ask before they let go of changes that were not saved; the sample counts as
// such until it is saved.

#include <QMainWindow>
#include <QString>
#include <array>
#include <filesystem>
#include <memory>

#include "demo/calendar_commands.h"
#include "demo/demo_prompts.h"
#include "demo/print_commands.h"

class QMenu;
class QTabWidget;

namespace vantrel::grid {
class GridControl;
}  // namespace vantrel::grid

namespace vantrel::qt {
class GridControlWidget;
class ScheduleWidget;
class RoomScheduleWidget;
class WeekPlannerWidget;
}  // namespace vantrel::qt

namespace vantrel::demo {

// The object names of the File menu's commands.
inline constexpr const char* kOpenCommand = "open";
inline constexpr const char* kSaveCommand = "save";
inline constexpr const char* kSaveAsCommand = "saveAs";
inline constexpr const char* kCloseCommand = "close";
inline constexpr const char* kExitCommand = "exit";
// The object names of the Schedule menu's commands.
inline constexpr const char* kPropertiesCommand = "properties";
inline constexpr const char* kCategoriesCommand = "categories";
inline constexpr const char* kEditMenu = "edit";
inline constexpr const char* kAboutCommand = "about";

class DemoWindow : public QMainWindow {
 public:
  // With a settings folder, each tab's control settings are read from it now
  // and written to it when the window closes; without one they are not kept.
  explicit DemoWindow(std::unique_ptr<DemoPrompts> prompts = std::make_unique<QtDemoPrompts>(),
                      std::filesystem::path settingsFolder = {});
  ~DemoWindow() override;

  qt::ScheduleWidget& DaySchedule() const { return *day_; }
  qt::RoomScheduleWidget& RoomSchedule() const { return *room_; }
  qt::WeekPlannerWidget& Planner() const { return *planner_; }
  // 0: the day schedule, 1: the room schedule, 2: the week planner (which shows the day schedule).
  void ShowTab(int index);
  // The file the schedule in front came from or was last saved to; empty when it has none.
  const QString& CurrentPath() const;
  // File > Import and Export (.ics), View > Side by side.
  CalendarCommands& Calendar() const { return *calendar_; }
  // File > Print Preview, Print, Export PDF and Export SVG.
  PrintCommands& Printing() const { return *print_; }
  // Opens a schedule file in the tab of its kind (a room schedule's file in the
  // room tab) without asking, as the command line does; false when it could not be read.
  bool OpenPath(const QString& path);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // One tab's schedule and the file it belongs to.
  struct Document {
    qt::GridControlWidget* widget = nullptr;
    grid::GridControl* control = nullptr;
    QString path;
    // Still the built-in sample: never saved, closed or replaced.
    bool sample = true;
  };

  void BuildMenu();
  void BuildEditMenu(QMenu& edit);
  void BuildCalendarCommands(QMenu& file);
  void BuildScheduleMenu();
  void BuildHelpMenu();
  Document& Current();
  const Document& Current() const;
  QString NameOf(const Document& document) const;
  void UpdateTitle();
  // The planner shows copies of the day schedule's items, taken each time its tab comes to the front.
  void FollowDaySchedule();

  void Open();
  bool Save(Document& document);
  bool SaveAs(Document& document);
  void Close();
  // True when the document has no unsaved changes, or the user saved them or let them go.
  bool MayDiscard(Document& document);

  void SaveControlSettings();

  std::unique_ptr<DemoPrompts> prompts_;
  std::filesystem::path settingsFolder_;
  QTabWidget* tabs_;
  qt::ScheduleWidget* day_;
  qt::RoomScheduleWidget* room_;
  qt::WeekPlannerWidget* planner_;
  std::array<Document, 2> documents_;
  CalendarCommands* calendar_ = nullptr;
  PrintCommands* print_ = nullptr;
};

}  // namespace vantrel::demo
