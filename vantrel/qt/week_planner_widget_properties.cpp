/*
 * Carries the widget's property writes to the planner. Each classic setter hands a lambda to
 * WriteProperty, which runs it on the planner, turns a thrown error into a message box, and then
 * notifies the property notifier. The Qt-style accessors convert between Qt's types and the
 * planner's (colours, dates, times) and go through the classic setters, so every write takes the
 * same path. Setting a minimum date past the maximum, or a maximum before the minimum, sets both
 * bounds in a single write.
 */
#include <QPointer>
#include <string>

#include "vantrel/model/globals.h"
#include "vantrel/planner/detail/planner_access.h"
#include "vantrel/platform/services.h"
#include "vantrel/qt/property_notifier.h"
#include "vantrel/qt/qt_colors.h"
#include "vantrel/qt/qt_values.h"
#include "vantrel/qt/week_planner_widget.h"

namespace vantrel::qt {

void WeekPlannerWidget::WriteProperty(const char* name, const std::function<void(WeekPlanner&)>& write) {
  // A write may show a box, and the host may destroy this widget meanwhile.
  const std::shared_ptr<MessageBoxService> boxes = Engine().Services().messageBoxes;
  // The QPointer goes null if the widget is destroyed while the write runs, for example while a
  // box is open, so the check after the catch can tell whether the widget still exists.
  const QPointer<WeekPlannerWidget> self(this);
  try {
    write(*planner_);
  } catch (...) {
    // The report is labelled with the property's name after "WeekPlanner.", for example
    // "WeekPlanner.RowHeight".
    ReportCaught(*boxes, std::string("WeekPlanner.") + name);
  }
  // This runs after a refused write as well as after a successful one, but only while the widget
  // and its notifier still exist.
  if (self && notifier_) notifier_->NotifyChanged();
}

void WeekPlannerWidget::SetBackColor(Color v) { WriteProperty("BackColor", [v](WeekPlanner& p) { p.SetBackColor(v); }); }
void WeekPlannerWidget::SetForeColor(Color v) { WriteProperty("ForeColor", [v](WeekPlanner& p) { p.SetForeColor(v); }); }
void WeekPlannerWidget::SetApptColor(Color v) { WriteProperty("ApptColor", [v](WeekPlanner& p) { p.SetApptColor(v); }); }
void WeekPlannerWidget::SetRowHeight(int v) { WriteProperty("RowHeight", [v](WeekPlanner& p) { p.SetRowHeight(v); }); }
void WeekPlannerWidget::SetMinDate(Date v) { WriteProperty("MinDate", [v](WeekPlanner& p) { p.SetMinDate(v); }); }
void WeekPlannerWidget::SetMaxDate(Date v) { WriteProperty("MaxDate", [v](WeekPlanner& p) { p.SetMaxDate(v); }); }
void WeekPlannerWidget::SetStartTime(Date v) {
  WriteProperty("StartTime", [v](WeekPlanner& p) { p.SetStartTime(v); });
}
void WeekPlannerWidget::SetDayLength(int v) { WriteProperty("DayLength", [v](WeekPlanner& p) { p.SetDayLength(v); }); }
void WeekPlannerWidget::SetScheduleIncrement(int v) {
  WriteProperty("ScheduleIncrement", [v](WeekPlanner& p) { p.SetScheduleIncrement(v); });
}
void WeekPlannerWidget::SetCategoryBar(bool v) {
  WriteProperty("CategoryBar", [v](WeekPlanner& p) { p.SetCategoryBar(v); });
}
void WeekPlannerWidget::SetUseOtherCategories(bool v) {
  WriteProperty("UseOtherCategories", [v](WeekPlanner& p) { p.SetUseOtherCategories(v); });
}
void WeekPlannerWidget::SetAutoWidth(bool v) { WriteProperty("AutoWidth", [v](WeekPlanner& p) { p.SetAutoWidth(v); }); }

QColor WeekPlannerWidget::backColor() const { return ToQColor(BackColor()); }
void WeekPlannerWidget::setBackColor(const QColor& v) { SetBackColor(FromQColor(v)); }
QColor WeekPlannerWidget::foreColor() const { return ToQColor(ForeColor()); }
void WeekPlannerWidget::setForeColor(const QColor& v) { SetForeColor(FromQColor(v)); }
QColor WeekPlannerWidget::apptColor() const { return ToQColor(ApptColor()); }
void WeekPlannerWidget::setApptColor(const QColor& v) { SetApptColor(FromQColor(v)); }
QDate WeekPlannerWidget::minDate() const { return ToQDate(MinDate()); }
// A minimum past the maximum takes the maximum along, and the other way round,
// as in the grid widgets: a form's writes come one at a time.
void WeekPlannerWidget::setMinDate(const QDate& v) {
  const Date day = FromQDate(v);
  if (day > MaxDate()) {
    // With the maximum at 10 March, writing 15 March as the minimum sets both bounds to 15 March
    // in one call, so the planner never holds a minimum past its maximum. Any error is reported
    // under "MinDate".
    WriteProperty("MinDate", [day](WeekPlanner& p) { p.SetMinMaxDate(day, day); });
  } else {
    SetMinDate(day);
  }
}
QDate WeekPlannerWidget::maxDate() const { return ToQDate(MaxDate()); }
void WeekPlannerWidget::setMaxDate(const QDate& v) {
  const Date day = FromQDate(v);
  if (day < MinDate()) {
    // This mirrors setMinDate: a maximum before the current minimum moves both bounds to that day.
    // Any error is reported under "MaxDate".
    WriteProperty("MaxDate", [day](WeekPlanner& p) { p.SetMinMaxDate(day, day); });
  } else {
    SetMaxDate(day);
  }
}
QTime WeekPlannerWidget::startTime() const { return ToQTime(StartTime()); }
void WeekPlannerWidget::setStartTime(const QTime& v) { SetStartTime(FromQTime(v)); }

}  // namespace vantrel::qt
