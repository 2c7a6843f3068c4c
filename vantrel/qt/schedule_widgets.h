#pragma once
// The two grid controls as QWidgets. Each creates its control in itself as a
// new instance with default properties (InitProperties) and exposes the
// control object for the host to fill, configure and call. The Qt services
// must be installed before one is created.

#include <memory>

#include "vantrel/grid/room_schedule.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/qt/grid_control_widget.h"

namespace vantrel::qt {

class ScheduleWidget : public GridControlWidget {
 public:
  explicit ScheduleWidget(QWidget* parent = nullptr);
  ~ScheduleWidget() override;

  Schedule& Control() const { return *schedule_; }

 private:
  std::unique_ptr<Schedule> schedule_;
};

class RoomScheduleWidget : public GridControlWidget {
 public:
  explicit RoomScheduleWidget(QWidget* parent = nullptr);
  ~RoomScheduleWidget() override;

  RoomSchedule& Control() const { return *schedule_; }

 private:
  std::unique_ptr<RoomSchedule> schedule_;
};

}  // namespace vantrel::qt
