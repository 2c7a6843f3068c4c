#include "vantrel/qt/schedule_widgets.h"

namespace vantrel::qt {

ScheduleWidget::ScheduleWidget(QWidget* parent)
    : GridControlWidget(parent), schedule_(std::make_unique<Schedule>(MakeSite("Schedule"))) {
  schedule_->InitProperties();
  Attach(schedule_->Internal());
}

// The host's end of the instance: terminated while its windows still exist.
ScheduleWidget::~ScheduleWidget() {
  Detach();
  schedule_->Terminate();
  schedule_.reset();
}

RoomScheduleWidget::RoomScheduleWidget(QWidget* parent)
    : GridControlWidget(parent), schedule_(std::make_unique<RoomSchedule>(MakeSite("RoomSchedule"))) {
  schedule_->InitProperties();
  Attach(schedule_->Internal());
}

RoomScheduleWidget::~RoomScheduleWidget() {
  Detach();
  schedule_->Terminate();
  schedule_.reset();
}

}  // namespace vantrel::qt
