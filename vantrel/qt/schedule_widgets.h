#pragma once
// The two grid controls as QWidgets. Each creates its control in itself as a
// new instance with default properties (InitProperties) and exposes the
// control object for the host to fill, configure and call. The Qt services
// must be installed before one is created.

#include <memory>

#include "vantrel/grid/room_schedule.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/qt/grid_property_widget.h"

namespace vantrel::qt {

class ScheduleWidget : public GridPropertyWidget {
  Q_OBJECT
  Q_PROPERTY(double MinDate READ MinDate WRITE SetMinDate)
  Q_PROPERTY(double MaxDate READ MaxDate WRITE SetMaxDate)
  Q_PROPERTY(QString HeaderDateFormat READ HeaderDateFormat WRITE SetHeaderDateFormat)

 public:
  explicit ScheduleWidget(QWidget* parent = nullptr);
  ~ScheduleWidget() override;

  Schedule& Control() const { return *schedule_; }

  double MinDate() const { return Get<Date>(grid::PropertyId::MinDate); }
  void SetMinDate(double v) { Set<Date>(grid::PropertyId::MinDate, v); }
  double MaxDate() const { return Get<Date>(grid::PropertyId::MaxDate); }
  void SetMaxDate(double v) { Set<Date>(grid::PropertyId::MaxDate, v); }
  QString HeaderDateFormat() const {
    return QString::fromStdString(Get<std::string>(grid::PropertyId::HeaderDateFormat));
  }
  void SetHeaderDateFormat(const QString& v) { Set<std::string>(grid::PropertyId::HeaderDateFormat, v.toStdString()); }

 private:
  std::unique_ptr<Schedule> schedule_;
};

class RoomScheduleWidget : public GridPropertyWidget {
  Q_OBJECT

 public:
  explicit RoomScheduleWidget(QWidget* parent = nullptr);
  ~RoomScheduleWidget() override;

  RoomSchedule& Control() const { return *schedule_; }

 private:
  std::unique_ptr<RoomSchedule> schedule_;
};

}  // namespace vantrel::qt
