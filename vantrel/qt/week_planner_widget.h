#pragma once
// The week planner as a QWidget: it is the planner's site, so the planner's
// children (the surface's window, the week bar and the time bar) are Qt
// widgets inside it. It lays the planner out when Qt resizes it and turns the
// pointer and keys on the surface into the planner's reports. Key presses
// reach the planner through its surface window's KeyDown; the typed
// character and the release are forwarded from here. The Qt services must be
// installed before one is created.

#include <QWidget>
#include <memory>

#include "vantrel/planner/detail/planner_access.h"
#include "vantrel/qt/qt_control_site.h"

namespace vantrel::qt {

class PictureBoxWidget;

class WeekPlannerWidget : public QWidget {
  Q_OBJECT
  // The planner's properties, so that Qt code and Qt Designer reach them by name.
  Q_PROPERTY(uint BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(uint ForeColor READ ForeColor WRITE SetForeColor)
  Q_PROPERTY(uint ApptColor READ ApptColor WRITE SetApptColor)
  Q_PROPERTY(int RowHeight READ RowHeight WRITE SetRowHeight)
  Q_PROPERTY(double MinDate READ MinDate WRITE SetMinDate)
  Q_PROPERTY(double MaxDate READ MaxDate WRITE SetMaxDate)
  Q_PROPERTY(double StartTime READ StartTime WRITE SetStartTime)
  Q_PROPERTY(int DayLength READ DayLength WRITE SetDayLength)
  Q_PROPERTY(int ScheduleIncrement READ ScheduleIncrement WRITE SetScheduleIncrement)
  Q_PROPERTY(bool CategoryBar READ CategoryBar WRITE SetCategoryBar)
  Q_PROPERTY(bool UseOtherCategories READ UseOtherCategories WRITE SetUseOtherCategories)
  Q_PROPERTY(bool AutoWidth READ AutoWidth WRITE SetAutoWidth)

 public:
  explicit WeekPlannerWidget(QWidget* parent = nullptr);
  ~WeekPlannerWidget() override;

  WeekPlanner& Control() const { return *planner_; }
  planner::PlannerEngine& Engine() const { return EngineOf(*planner_); }
  PictureBoxWidget* SurfaceWindow() const { return surfaceWindow_; }

  QSize sizeHint() const override;

  uint BackColor() const { return planner_->BackColor(); }
  void SetBackColor(uint v);
  uint ForeColor() const { return planner_->ForeColor(); }
  void SetForeColor(uint v);
  uint ApptColor() const { return planner_->ApptColor(); }
  void SetApptColor(uint v);
  int RowHeight() const { return planner_->RowHeight(); }
  void SetRowHeight(int v);
  double MinDate() const { return planner_->MinDate(); }
  void SetMinDate(double v);
  double MaxDate() const { return planner_->MaxDate(); }
  void SetMaxDate(double v);
  double StartTime() const { return planner_->StartTime(); }
  void SetStartTime(double v);
  int DayLength() const { return planner_->DayLength(); }
  void SetDayLength(int v);
  int ScheduleIncrement() const { return planner_->ScheduleIncrement(); }
  void SetScheduleIncrement(int v);
  bool CategoryBar() const { return planner_->CategoryBar(); }
  void SetCategoryBar(bool v);
  bool UseOtherCategories() const { return planner_->UseOtherCategories(); }
  void SetUseOtherCategories(bool v);
  bool AutoWidth() const { return planner_->AutoWidth(); }
  void SetAutoWidth(bool v);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A Qt property write cannot carry the planner's error to its caller: a
  // refused value is reported in the error box.
  template <class Write>
  void WriteProperty(const char* name, Write&& write);

  QtControlSite* site_ = nullptr;
  std::unique_ptr<WeekPlanner> planner_;
  PictureBoxWidget* surfaceWindow_ = nullptr;
};

}  // namespace vantrel::qt
