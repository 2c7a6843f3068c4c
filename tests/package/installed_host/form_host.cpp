// A form made in Designer, built through uic, and the same form loaded at run
// time through QUiLoader (which finds the controls in the installed Designer
// plugin). Each check that fails is printed; the exit code is the count of
// failures, so the package test names what went wrong.
#include <QApplication>
#include <QFile>
#include <QUiLoader>
#include <iostream>
#include <memory>

#include "ui_form.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/schedule_widgets.h"
#include "vantrel/qt/week_planner_widget.h"
#include "vantrel/vantrel.h"

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
  if (ok) return;
  std::cerr << "failed: " << what << "\n";
  ++failures;
}

// The form's properties as the controls hold them.
void CheckCompiledForm(const Ui::PlannerForm& ui) {
  const vantrel::Schedule& days = ui.schedule->Control();
  Check(days.DayLength() == 10, "Schedule DayLength 10");
  Check(days.StartTime() == vantrel::TimeSerial(8, 0, 0), "Schedule StartTime 08:00");
  Check(days.BackColor() == vantrel::Rgb(224, 240, 255), "Schedule BackColor");
  Check(days.MinDate() == vantrel::DateSerial(2026, 3, 2), "Schedule MinDate");
  Check(days.MaxDate() == vantrel::DateSerial(2026, 3, 8), "Schedule MaxDate");
  Check(days.HeaderDateFormat() == "dd/mm", "Schedule HeaderDateFormat");
  Check(!days.AllowAdd(), "Schedule AllowAdd off");
  Check(days.Font()->Size() == 11, "Schedule Font 11 points");

  const vantrel::RoomSchedule& rooms = ui.rooms->Control();
  Check(rooms.RowHeight() == 24, "RoomSchedule RowHeight 24");
  Check(rooms.ScheduleIncrement() == vantrel::sch15Minute, "RoomSchedule ScheduleIncrement 15");
  Check(rooms.ApptBackColor() == vantrel::Rgb(255, 224, 192), "RoomSchedule ApptBackColor");
  Check(rooms.OverlapLayout() == vantrel::olSideBySide, "RoomSchedule OverlapLayout side by side");

  const vantrel::WeekPlanner& planner = ui.planner->Control();
  Check(planner.DayLength() == 12, "WeekPlanner DayLength 12");
  Check(planner.AutoWidth(), "WeekPlanner AutoWidth");
  Check(planner.StartTime() == vantrel::TimeSerial(7, 0, 0), "WeekPlanner StartTime 07:00");
  Check(planner.ApptColor() == vantrel::Rgb(16, 32, 48), "WeekPlanner ApptColor");
}

// The loaded widgets come from the plugin's copy of the library: they are
// reached by name and through their Qt properties.
void CheckLoadedForm(const QWidget& form) {
  const auto* days = form.findChild<QWidget*>(QStringLiteral("schedule"));
  const auto* rooms = form.findChild<QWidget*>(QStringLiteral("rooms"));
  const auto* planner = form.findChild<QWidget*>(QStringLiteral("planner"));
  Check(days && QByteArray(days->metaObject()->className()) == "vantrel::qt::ScheduleWidget",
        "QUiLoader made a ScheduleWidget");
  Check(rooms && QByteArray(rooms->metaObject()->className()) == "vantrel::qt::RoomScheduleWidget",
        "QUiLoader made a RoomScheduleWidget");
  Check(planner && QByteArray(planner->metaObject()->className()) == "vantrel::qt::WeekPlannerWidget",
        "QUiLoader made a WeekPlannerWidget");
  if (!days || !rooms || !planner) return;
  Check(days->property("DayLength").toInt() == 10, "loaded Schedule DayLength 10");
  Check(days->property("StartTime").toTime() == QTime(8, 0), "loaded Schedule StartTime 08:00");
  Check(days->property("MinDate").toDate() == QDate(2026, 3, 2), "loaded Schedule MinDate");
  Check(days->property("BackColor").value<QColor>() == QColor(224, 240, 255), "loaded Schedule BackColor");
  Check(rooms->property("RowHeight").toInt() == 24, "loaded RoomSchedule RowHeight 24");
  Check(planner->property("DayLength").toInt() == 12, "loaded WeekPlanner DayLength 12");
  Check(planner->property("StartTime").toTime() == QTime(7, 0), "loaded WeekPlanner StartTime 07:00");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  vantrel::qt::InstallQtServices();  // before the first control is created

  QWidget compiled;
  Ui::PlannerForm ui;
  ui.setupUi(&compiled);
  CheckCompiledForm(ui);

  QUiLoader loader;
  QFile file(QStringLiteral(VANTREL_FORM_FILE));
  if (!file.open(QIODevice::ReadOnly)) {
    std::cerr << "failed: cannot read " << VANTREL_FORM_FILE << "\n";
    return 1;
  }
  const std::unique_ptr<QWidget> loaded(loader.load(&file));
  if (!loaded) {
    std::cerr << "failed: QUiLoader: " << loader.errorString().toStdString() << "\n";
    return 1;
  }
  CheckLoadedForm(*loaded);
  return failures;
}
