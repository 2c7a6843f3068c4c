#pragma once
// The demo's main window: a day schedule and a room schedule on two tabs, both
// filled with the sample schedule, and a File menu that opens, saves and
// closes the schedule of the tab in front.

#include <QMainWindow>
#include <QString>

class QTabWidget;

namespace vantrel::qt {
class GridControlWidget;
class ScheduleWidget;
class RoomScheduleWidget;
}  // namespace vantrel::qt

namespace vantrel::demo {

class DemoWindow : public QMainWindow {
 public:
  DemoWindow();

  qt::ScheduleWidget& DaySchedule() const { return *day_; }
  qt::RoomScheduleWidget& RoomSchedule() const { return *room_; }
  // 0: the day schedule, 1: the room schedule.
  void ShowTab(int index);

 private:
  void BuildMenu();
  qt::GridControlWidget& Current() const;
  QString& CurrentPath();
  void UpdateTitle();

  void Open();
  void Save();
  void SaveAs();
  void Close();

  QTabWidget* tabs_;
  qt::ScheduleWidget* day_;
  qt::RoomScheduleWidget* room_;
  // The file each tab's schedule came from or was saved to; empty for the sample.
  QString dayPath_;
  QString roomPath_;
};

}  // namespace vantrel::demo
