#pragma once
// The demo's calendar commands: File > Import and File > Export of iCalendar
// files (.ics) for the schedule in front, and the View menu's switch between
// stacked and side-by-side items for both grids. The window lends them the
// schedule in front and its own question about unsaved changes; the file
// choices and the reports go through CalendarPrompts, so a test can play the user.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace vantrel::qt {
class GridControlWidget;
}

namespace vantrel::demo {

// The object names of the commands.
inline constexpr const char* kImportCommand = "importCalendar";
inline constexpr const char* kExportCommand = "exportCalendar";
inline constexpr const char* kSideBySideCommand = "sideBySide";

class CalendarPrompts {
 public:
  virtual ~CalendarPrompts() = default;
  // The chosen file, or an empty text when the user cancelled.
  virtual QString AskImportPath(QWidget* parent) = 0;
  virtual QString AskExportPath(QWidget* parent) = 0;
  // An import or export failed; nothing was changed or written.
  virtual void ShowFailure(QWidget* parent, const QString& message) = 0;
  // An import left out parts of the calendar: one line per part.
  virtual void ShowSkipped(QWidget* parent, const std::vector<QString>& lines) = 0;
};

// Qt's file dialogs and message boxes.
class QtCalendarPrompts : public CalendarPrompts {
 public:
  QString AskImportPath(QWidget* parent) override;
  QString AskExportPath(QWidget* parent) override;
  void ShowFailure(QWidget* parent, const QString& message) override;
  void ShowSkipped(QWidget* parent, const std::vector<QString>& lines) override;
};

// What the window lends the commands.
struct CalendarHost {
  QWidget* window = nullptr;
  // The schedule in front (the day schedule when the planner is).
  std::function<qt::GridControlWidget&()> current;
  // True when the schedule in front may be replaced: no unsaved changes, or
  // the user saved them or let them go.
  std::function<bool()> mayReplace;
  // The schedule in front was replaced by an import: it no longer belongs to its file.
  std::function<void()> replaced;
  // Every grid the layout switch applies to.
  std::vector<qt::GridControlWidget*> grids;
};

class CalendarCommands : public QObject {
 public:
  CalendarCommands(CalendarHost host, std::unique_ptr<CalendarPrompts> prompts);
  ~CalendarCommands() override;

  // Import and Export, for the File menu.
  void AddFileCommands(QMenu& file);
  // The side-by-side switch, checked when the first grid lays items out side by side.
  void AddViewCommands(QMenu& view);

  void SetPrompts(std::unique_ptr<CalendarPrompts> prompts) { prompts_ = std::move(prompts); }

  void Import();
  void Export();
  void SetSideBySide(bool on);

 private:
  CalendarHost host_;
  std::unique_ptr<CalendarPrompts> prompts_;
};

}  // namespace vantrel::demo
