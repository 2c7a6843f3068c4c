#include "vantrel/qt/schedule_widgets.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::qt {

ScheduleWidget::ScheduleWidget(QWidget* parent)
    : GridPropertyWidget(parent), schedule_(std::make_unique<Schedule>(MakeSite("Schedule"))) {
  schedule_->InitProperties();
  Attach(grid::EngineOf(*schedule_));
}

// The host's end of the instance: terminated while its windows still exist.
ScheduleWidget::~ScheduleWidget() {
  Detach();
  schedule_->Terminate();
  schedule_.reset();
}

RoomScheduleWidget::RoomScheduleWidget(QWidget* parent)
    : GridPropertyWidget(parent), schedule_(std::make_unique<RoomSchedule>(MakeSite("RoomSchedule"))) {
  schedule_->InitProperties();
  Attach(grid::EngineOf(*schedule_));
}

RoomScheduleWidget::~RoomScheduleWidget() {
  Detach();
  schedule_->Terminate();
  schedule_.reset();
}

}  // namespace vantrel::qt
