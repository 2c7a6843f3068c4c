// The smallest host: a window holding a day schedule with one appointment.
#include <QApplication>
#include <QMainWindow>

#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/schedule_widgets.h"
#include "vantrel/vantrel.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  vantrel::qt::InstallQtServices();  // before the first control is created

  QMainWindow window;
  auto* day = new vantrel::qt::ScheduleWidget(&window);
  window.setCentralWidget(day);

  vantrel::Schedule& schedule = day->Control();
  schedule.SetMinMaxDate(vantrel::DateSerial(2026, 3, 2), vantrel::DateSerial(2026, 3, 8));
  schedule.Categories()->Add("Meetings", vantrel::Rgb(0x4F, 0x81, 0xBD));
  schedule.ScheduleItems()->Add("", vantrel::DateSerial(2026, 3, 2), vantrel::TimeSerial(9, 30, 0), 45,
                                "Design review", vantrel::Variant("Meetings"));

  window.resize(900, 600);
  window.show();
  return application.exec();
}
