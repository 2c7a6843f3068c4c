#pragma once
// The week planner as a QWidget: it is the planner's site, so the planner's
// children (the surface's window, the week bar and the time bar) are Qt
// widgets inside it. It lays the planner out when Qt resizes it and turns the
// pointer and keys on the surface into the planner's reports. Key presses
// reach the planner through its surface window's KeyDown; the typed
// character and the release are forwarded from here. The Qt services must be
// installed before one is created.
//
// The planner's properties are Qt properties in Qt's types, with the
// Qt-style accessors uic expects (dayLength(), setDayLength()) beside the
// classic ones, and a NOTIFY signal each.

#include <QColor>
#include <QDate>
#include <QTime>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "vantrel/core/color.h"
#include "vantrel/core/event.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/planner/week_planner.h"

namespace vantrel::planner {
class PlannerEngine;
}

namespace vantrel::qt {

class PictureBoxWidget;
class PropertyNotifier;
class QtControlSite;

class WeekPlannerWidget : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor NOTIFY backColorChanged)
  Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor NOTIFY foreColorChanged)
  Q_PROPERTY(QColor ApptColor READ apptColor WRITE setApptColor NOTIFY apptColorChanged)
  Q_PROPERTY(int RowHeight READ rowHeight WRITE setRowHeight NOTIFY rowHeightChanged)
  Q_PROPERTY(QDate MinDate READ minDate WRITE setMinDate NOTIFY minDateChanged)
  Q_PROPERTY(QDate MaxDate READ maxDate WRITE setMaxDate NOTIFY maxDateChanged)
  Q_PROPERTY(QTime StartTime READ startTime WRITE setStartTime NOTIFY startTimeChanged)
  Q_PROPERTY(int DayLength READ dayLength WRITE setDayLength NOTIFY dayLengthChanged)
  Q_PROPERTY(int ScheduleIncrement READ scheduleIncrement WRITE setScheduleIncrement NOTIFY scheduleIncrementChanged)
  Q_PROPERTY(bool CategoryBar READ categoryBar WRITE setCategoryBar NOTIFY categoryBarChanged)
  Q_PROPERTY(bool UseOtherCategories READ useOtherCategories WRITE setUseOtherCategories NOTIFY
                 useOtherCategoriesChanged)
  Q_PROPERTY(bool AutoWidth READ autoWidth WRITE setAutoWidth NOTIFY autoWidthChanged)

 public:
  explicit WeekPlannerWidget(QWidget* parent = nullptr);
  ~WeekPlannerWidget() override;

  // The planner this widget shows: everything a host reads, writes and calls.
  WeekPlanner& Control() const { return *planner_; }
  PictureBoxWidget* SurfaceWindow() const { return surfaceWindow_; }

  QSize sizeHint() const override;

  // The classic accessors, in the planner's own types.
  Color BackColor() const { return planner_->BackColor(); }
  void SetBackColor(Color v);
  Color ForeColor() const { return planner_->ForeColor(); }
  void SetForeColor(Color v);
  Color ApptColor() const { return planner_->ApptColor(); }
  void SetApptColor(Color v);
  int RowHeight() const { return planner_->RowHeight(); }
  void SetRowHeight(int v);
  Date MinDate() const { return planner_->MinDate(); }
  void SetMinDate(Date v);
  Date MaxDate() const { return planner_->MaxDate(); }
  void SetMaxDate(Date v);
  Date StartTime() const { return planner_->StartTime(); }
  void SetStartTime(Date v);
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

  // The Qt-style accessors of the Qt properties. A colour reads back resolved
  // (a system colour as the colour it shows); a QColor written is a literal colour.
  QColor backColor() const;
  void setBackColor(const QColor& v);
  QColor foreColor() const;
  void setForeColor(const QColor& v);
  QColor apptColor() const;
  void setApptColor(const QColor& v);
  int rowHeight() const { return RowHeight(); }
  void setRowHeight(int v) { SetRowHeight(v); }
  QDate minDate() const;
  void setMinDate(const QDate& v);
  QDate maxDate() const;
  void setMaxDate(const QDate& v);
  QTime startTime() const;
  void setStartTime(const QTime& v);
  int dayLength() const { return DayLength(); }
  void setDayLength(int v) { SetDayLength(v); }
  int scheduleIncrement() const { return ScheduleIncrement(); }
  void setScheduleIncrement(int v) { SetScheduleIncrement(v); }
  bool categoryBar() const { return CategoryBar(); }
  void setCategoryBar(bool v) { SetCategoryBar(v); }
  bool useOtherCategories() const { return UseOtherCategories(); }
  void setUseOtherCategories(bool v) { SetUseOtherCategories(v); }
  bool autoWidth() const { return AutoWidth(); }
  void setAutoWidth(bool v) { SetAutoWidth(v); }

 public slots:
  void refresh();
  // Bringing into view: true when the item, the day or the time is there to be shown.
  bool showItem(int index);
  bool showDay(const QDate& day);
  bool showTime(const QTime& time);

 signals:
  // The planner's events as Qt signals, with the arguments of the grids' signals.
  void mouseDown(int button, int shift, float x, float y);
  void mouseMove(int button, int shift, float x, float y);
  void mouseUp(int button, int shift, float x, float y);
  void itemClicked(int index);
  void dayHeaderClicked(const QDate& day, int button, int shift, float x, float y);
  void timeMarginClicked(int button, int shift, float x, float y);
  void categoryClicked();
  void categoryHeaderClicked();
  void backgroundClicked(int button, int shift, float x, float y);
  void keyDown(int code, int shift);
  void keyPress(int ascii);
  void keyUp(int code, int shift);

  void backColorChanged(const QColor& value);
  void foreColorChanged(const QColor& value);
  void apptColorChanged(const QColor& value);
  void rowHeightChanged(int value);
  void minDateChanged(const QDate& value);
  void maxDateChanged(const QDate& value);
  void startTimeChanged(const QTime& value);
  void dayLengthChanged(int value);
  void scheduleIncrementChanged(int value);
  void categoryBarChanged(bool value);
  void useOtherCategoriesChanged(bool value);
  void autoWidthChanged(bool value);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  planner::PlannerEngine& Engine() const;
  // A Qt property write cannot carry the planner's error to its caller: a
  // refused value is reported in the error box. The NOTIFY signals follow.
  void WriteProperty(const char* name, const std::function<void(WeekPlanner&)>& write);

  QtControlSite* site_ = nullptr;
  std::unique_ptr<WeekPlanner> planner_;
  PictureBoxWidget* surfaceWindow_ = nullptr;
  void AttachSignals();

  std::unique_ptr<PropertyNotifier> notifier_;
  Connection propertyReports_;
  std::vector<Connection> eventConnections_;
};

}  // namespace vantrel::qt
