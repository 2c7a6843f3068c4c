#pragma once
// The two grid controls as QWidgets. Each creates its control in itself as a
// new instance with default properties (InitProperties) and exposes the
// control object for the host to fill, configure and call. The Qt services
// must be installed before one is created.

#include <QDate>
#include <QString>
#include <memory>
#include <string>

#include "vantrel/grid/room_schedule.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/qt/grid_signal_widget.h"

namespace vantrel::qt {

class ScheduleWidget : public GridSignalWidget {
  Q_OBJECT
  Q_PROPERTY(QDate MinDate READ minDate WRITE setMinDate NOTIFY minDateChanged)
  Q_PROPERTY(QDate MaxDate READ maxDate WRITE setMaxDate NOTIFY maxDateChanged)
  Q_PROPERTY(QString HeaderDateFormat READ headerDateFormat WRITE setHeaderDateFormat NOTIFY headerDateFormatChanged)

 public:
  explicit ScheduleWidget(QWidget* parent = nullptr);
  ~ScheduleWidget() override;

  Schedule& Control() const { return *schedule_; }

  // The classic accessors, in the control's own types.
  Date MinDate() const;
  void SetMinDate(Date v);
  Date MaxDate() const;
  void SetMaxDate(Date v);
  QString HeaderDateFormat() const;
  void SetHeaderDateFormat(const QString& v);

  // The Qt-style accessors of the Qt properties.
  QDate minDate() const;
  void setMinDate(const QDate& v);
  QDate maxDate() const;
  void setMaxDate(const QDate& v);
  QString headerDateFormat() const { return HeaderDateFormat(); }
  void setHeaderDateFormat(const QString& v) { SetHeaderDateFormat(v); }

 public slots:
  // Brings the day into view; true when it lies in the day range.
  bool showDay(const QDate& day);

 signals:
  // A press and release on one day's header: the day, button, shift, x, y.
  void dayHeaderClicked(const QDate& day, int button, int shift, float x, float y);
  void minDateChanged(const QDate& value);
  void maxDateChanged(const QDate& value);
  void headerDateFormatChanged(const QString& value);

 private:
  std::unique_ptr<Schedule> schedule_;
};

class RoomScheduleWidget : public GridSignalWidget {
  Q_OBJECT

 public:
  explicit RoomScheduleWidget(QWidget* parent = nullptr);
  ~RoomScheduleWidget() override;

  RoomSchedule& Control() const { return *schedule_; }

 signals:
  // A press and release on one room's header: its position, name, button, shift, x, y.
  void roomHeaderClicked(int index, const QString& room, int button, int shift, float x, float y);

 private:
  std::unique_ptr<RoomSchedule> schedule_;
};

}  // namespace vantrel::qt
