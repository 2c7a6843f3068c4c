#include <string>

#include "vantrel/model/globals.h"
#include "vantrel/platform/services.h"
#include "vantrel/qt/week_planner_widget.h"

namespace vantrel::qt {

template <class Write>
void WeekPlannerWidget::WriteProperty(const char* name, Write&& write) {
  try {
    write(*planner_);
  } catch (...) {
    ReportCaught(*Engine().Services().messageBoxes, std::string("WeekPlanner.") + name);
  }
}

void WeekPlannerWidget::SetBackColor(uint v) { WriteProperty("BackColor", [v](WeekPlanner& p) { p.SetBackColor(v); }); }
void WeekPlannerWidget::SetForeColor(uint v) { WriteProperty("ForeColor", [v](WeekPlanner& p) { p.SetForeColor(v); }); }
void WeekPlannerWidget::SetApptColor(uint v) { WriteProperty("ApptColor", [v](WeekPlanner& p) { p.SetApptColor(v); }); }
void WeekPlannerWidget::SetRowHeight(int v) { WriteProperty("RowHeight", [v](WeekPlanner& p) { p.SetRowHeight(v); }); }
void WeekPlannerWidget::SetMinDate(double v) { WriteProperty("MinDate", [v](WeekPlanner& p) { p.SetMinDate(v); }); }
void WeekPlannerWidget::SetMaxDate(double v) { WriteProperty("MaxDate", [v](WeekPlanner& p) { p.SetMaxDate(v); }); }
void WeekPlannerWidget::SetStartTime(double v) {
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

}  // namespace vantrel::qt
