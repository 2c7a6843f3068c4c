/*
 * Runs the demo's calendar commands on the schedule in front: Import reads an iCalendar file into
 * that grid's items, categories and rooms, Export writes them out, and Side by side sets how
 * overlapping items are laid out on every grid. Import first checks the host's mayReplace, then
 * asks for a path, imports, and calls the host's replaced. It then fits a day grid's date range to
 * the imported items and lists the parts it left out. All questions and reports go through the
 * CalendarPrompts object held in prompts_, and QtCalendarPrompts answers them with Qt dialogs.
 */
#include "demo/calendar_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>

#include "sample/item_days.h"
#include "vantrel/core/error.h"
#include "vantrel/ical/calendar_file.h"
#include "vantrel/qt/qt_text.h"
#include "vantrel/qt/schedule_widgets.h"

namespace vantrel::demo {

namespace {
const char* const kFileFilter = "iCalendar files (*.ics);;All files (*)";
constexpr const char* kDefaultSuffix = "ics";
// Wide enough for a line number, an event's summary and a reason side by side.
constexpr int kSkippedListWidth = 640;
constexpr int kSkippedListHeight = 320;
constexpr int32_t kMinutesPerHour = 60;

// Uses the "CalendarCommands" context, so all of this file's texts are translated as one group.
QString Tr(const char* text) { return QCoreApplication::translate("CalendarCommands", text); }

QString MessageOf(const std::exception& error) {
  // The library's own Error gives its Description; any other exception gives what().
  if (const auto* own = dynamic_cast<const Error*>(&error)) return QString::fromStdString(own->Description());
  return QString::fromStdString(error.what());
}

// An all-day event covers the hours the grid shows.
ical::ImportOptions OptionsFor(const grid::GridControl& control) {
  ical::ImportOptions options;
  // The minutes from 0 to the grid's start time: a grid that starts at 8:00 gives 480.
  options.allDayStartMinute = static_cast<int32_t>(MinutesBetween(0, control.StartTime()));
  // DayLength counts hours, so a length of 10 becomes 600 minutes.
  options.allDayLengthMinutes = control.DayLength() * kMinutesPerHour;
  return options;
}

// The room list of a room grid; a day grid has none.
std::shared_ptr<clsRoomCol> RoomsOf(grid::GridControl& control) {
  // The cast is null for any grid that is not a RoomSchedule, so import and export then get no
  // room list.
  auto* rooms = dynamic_cast<RoomSchedule*>(&control);
  return rooms ? rooms->Rooms() : nullptr;
}
}  // namespace

QString QtCalendarPrompts::AskImportPath(QWidget* parent) {
  return QFileDialog::getOpenFileName(parent, Tr("Import calendar"), QString(), Tr(kFileFilter));
}

QString QtCalendarPrompts::AskExportPath(QWidget* parent) {
  QFileDialog dialog(parent, Tr("Export calendar"), QString(), Tr(kFileFilter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QLatin1String(kDefaultSuffix));
  // Both Cancel and an empty selection give an empty text, which callers read as "cancelled".
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void QtCalendarPrompts::ShowFailure(QWidget* parent, const QString& message) {
  QMessageBox::warning(parent, Tr("Vantrel demo"), message);
}

// Every skipped part on a row of its own, in a list the user can scroll and resize.
void QtCalendarPrompts::ShowSkipped(QWidget* parent, const std::vector<QString>& lines) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Tr("Vantrel demo"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(
      new QLabel(Tr("Parts of the calendar that a schedule cannot hold were left out (%1):").arg(lines.size()), &dialog));
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("skippedParts"));
  for (const QString& line : lines) list->addItem(line);
  list->setMinimumSize(kSkippedListWidth, kSkippedListHeight);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // The Close button emits rejected, and reject ends exec().
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.exec();
}

CalendarCommands::CalendarCommands(CalendarHost host, std::unique_ptr<CalendarPrompts> prompts)
    : QObject(host.window), host_(std::move(host)), prompts_(std::move(prompts)) {}

CalendarCommands::~CalendarCommands() = default;

void CalendarCommands::AddFileCommands(QMenu& file) {
  // The object names let a test find and trigger the actions.
  file.addAction(Tr("&Import..."), this, [this] { Import(); })->setObjectName(kImportCommand);
  file.addAction(Tr("&Export..."), this, [this] { Export(); })->setObjectName(kExportCommand);
}

void CalendarCommands::AddViewCommands(QMenu& view) {
  QAction* sideBySide = view.addAction(Tr("&Side by side"));
  sideBySide->setObjectName(kSideBySideCommand);
  sideBySide->setCheckable(true);
  // Only the first grid sets the initial check. With no grids, the box starts unchecked.
  sideBySide->setChecked(!host_.grids.empty() && host_.grids.front()->Control().OverlapLayout() == olSideBySide);
  connect(sideBySide, &QAction::toggled, this, [this](bool on) { SetSideBySide(on); });
}

void CalendarCommands::SetSideBySide(bool on) {
  for (qt::GridControlWidget* grid : host_.grids) grid->Control().SetOverlapLayout(on ? olSideBySide : olStacked);
}

void CalendarCommands::Import() {
  // The unsaved-changes question comes before the file dialog, so answering Cancel skips the
  // dialog.
  if (!host_.mayReplace()) return;
  const QString path = prompts_->AskImportPath(host_.window);
  if (path.isEmpty()) return;
  // The grid is taken only after a path is chosen, so the import goes to whichever schedule is in
  // front at that moment.
  grid::GridControl& control = host_.current().Control();
  ical::ImportReport report;
  try {
    report = ical::ImportCalendarFile(qt::ToStdString(path), control.ScheduleItems(), control.Categories(),
                                      RoomsOf(control), OptionsFor(control));
  } catch (const std::exception& error) {
    // An import is all or nothing: the schedule is what it was.
    prompts_->ShowFailure(host_.window, Tr("%1 could not be imported: %2\nThe schedule was left as it was.")
                                            .arg(path, MessageOf(error)));
    return;
  }
  // This is reached only after a successful import, so a failed one leaves the document's file and
  // title as they were.
  host_.replaced();
  // A calendar has no view settings: the day grid shows the days its items are on.
  if (auto* schedule = dynamic_cast<Schedule*>(&control)) {
    // Only a Schedule (the day grid) is fitted here. When there are no items, ItemDays yields
    // nothing and the range stays as it was.
    if (const auto days = sample::ItemDays(*schedule->ScheduleItems())) {
      try {
        schedule->SetMinMaxDate(days->first, days->second);
      } catch (const std::exception& error) {
        // The imported items stay even when this fails, and replaced has already been called.
        prompts_->ShowFailure(host_.window, Tr("The imported days cannot all be shown: %1").arg(MessageOf(error)));
      }
    }
  }
  if (report.skipped.empty()) return;
  std::vector<QString> lines;
  for (const ical::SkippedPart& part : report.skipped) {
    const QString where = part.line > 0 ? Tr("Line %1").arg(part.line) : Tr("Calendar");
    const QString what = part.what.empty() ? Tr("(untitled)") : QString::fromStdString(part.what);
    lines.push_back(where + QStringLiteral(" \u2013 ") + what + QLatin1String(": ") + QString::fromStdString(part.reason));
  }
  prompts_->ShowSkipped(host_.window, lines);
}

void CalendarCommands::Export() {
  const QString path = prompts_->AskExportPath(host_.window);
  if (path.isEmpty()) return;
  grid::GridControl& control = host_.current().Control();
  try {
    // Export asks nothing about unsaved changes. A failure is reported and nothing more is tried.
    ical::ExportCalendarFile(qt::ToStdString(path), control.ScheduleItems(), control.Categories(), RoomsOf(control));
  } catch (const std::exception& error) {
    prompts_->ShowFailure(host_.window, Tr("%1 could not be written: %2").arg(path, MessageOf(error)));
  }
}

}  // namespace vantrel::demo
