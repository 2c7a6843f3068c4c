/*
 * Builds the three widget box entries that Qt Designer receives from this collection. It first
 * installs the Qt platform services and about box, so they are in place before any control is
 * created. Each entry pairs a class name with one of the factory functions below. The entries are
 * children of the collection, so they are deleted along with it.
 */
#include "vantrel_designer_plugin.h"

#include "control_plugins.h"
#include "vantrel/qt/qt_about_box.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/schedule_widgets.h"
#include "vantrel/qt/week_planner_widget.h"

namespace vantrel::designer {
namespace {

QWidget* CreateSchedule(QWidget* parent) { return new qt::ScheduleWidget(parent); }
QWidget* CreateRoomSchedule(QWidget* parent) { return new qt::RoomScheduleWidget(parent); }
QWidget* CreateWeekPlanner(QWidget* parent) { return new qt::WeekPlannerWidget(parent); }

}  // namespace

VantrelDesignerPlugin::VantrelDesignerPlugin(QObject* parent) : QObject(parent) {
  // The controls on Designer's forms are Qt widgets: they take the Qt services.
  qt::InstallQtServices();
  qt::InstallQtAboutBox();
  // Only this entry passes true. The factory it registers answers for any GridPropertyWidget,
  // including the room schedule.
  plugins_.append(new ControlPlugin(QStringLiteral("vantrel::qt::ScheduleWidget"), QStringLiteral("schedule"),
                                    QStringLiteral("Day schedule: one column per day"), CreateSchedule, true, this));
  plugins_.append(new ControlPlugin(QStringLiteral("vantrel::qt::RoomScheduleWidget"),
                                    QStringLiteral("roomSchedule"),
                                    QStringLiteral("Room schedule: one column per room"), CreateRoomSchedule, false,
                                    this));
  plugins_.append(new ControlPlugin(QStringLiteral("vantrel::qt::WeekPlannerWidget"), QStringLiteral("weekPlanner"),
                                    QStringLiteral("Week planner: one week at a glance"), CreateWeekPlanner, false,
                                    this));
}

}  // namespace vantrel::designer
