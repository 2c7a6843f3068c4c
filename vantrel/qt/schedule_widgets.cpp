#include "vantrel/qt/schedule_widgets.h"

#include "vantrel/qt/qt_values.h"

namespace vantrel::qt {

ScheduleWidget::ScheduleWidget(QWidget* parent)
    : GridSignalWidget(parent), schedule_(std::make_unique<Schedule>(MakeSite("Schedule"))) {
  schedule_->InitProperties();
  Attach(*schedule_);
  AttachProperties();
  AttachSignals();
  Keep(schedule_->DayHeaderClick.Connect([this](Date day, int16_t& button, int16_t& shift, float& x, float& y) {
    emit dayHeaderClicked(ToQDate(day), button, shift, x, y);
  }));
}

// The host's end of the instance: terminated while its windows still exist.
ScheduleWidget::~ScheduleWidget() {
  DetachSignals();
  DetachProperties();
  Detach();
  schedule_->Terminate();
  schedule_.reset();
}

Date ScheduleWidget::MinDate() const { return schedule_->MinDate(); }
void ScheduleWidget::SetMinDate(Date v) {
  WriteProperty("MinDate", [&] { schedule_->SetMinDate(v); });
}
Date ScheduleWidget::MaxDate() const { return schedule_->MaxDate(); }
void ScheduleWidget::SetMaxDate(Date v) {
  WriteProperty("MaxDate", [&] { schedule_->SetMaxDate(v); });
}
QString ScheduleWidget::HeaderDateFormat() const { return QString::fromStdString(schedule_->HeaderDateFormat()); }
void ScheduleWidget::SetHeaderDateFormat(const QString& v) {
  WriteProperty("HeaderDateFormat", [&] { schedule_->SetHeaderDateFormat(v.toStdString()); });
}

QDate ScheduleWidget::minDate() const { return ToQDate(MinDate()); }
// As Qt's own date editors do, a minimum past the maximum takes the maximum
// along (and the other way round): uic writes a form's properties one at a
// time in declaration order, so any range a form holds can be set.
void ScheduleWidget::setMinDate(const QDate& v) {
  const Date day = FromQDate(v);
  if (day > MaxDate()) {
    WriteProperty("MinDate", [&] { schedule_->SetMinMaxDate(day, day); });
  } else {
    SetMinDate(day);
  }
}
QDate ScheduleWidget::maxDate() const { return ToQDate(MaxDate()); }
void ScheduleWidget::setMaxDate(const QDate& v) {
  const Date day = FromQDate(v);
  if (day < MinDate()) {
    WriteProperty("MaxDate", [&] { schedule_->SetMinMaxDate(day, day); });
  } else {
    SetMaxDate(day);
  }
}
bool ScheduleWidget::showDay(const QDate& day) { return schedule_->ShowDay(FromQDate(day)); }

RoomScheduleWidget::RoomScheduleWidget(QWidget* parent)
    : GridSignalWidget(parent), schedule_(std::make_unique<RoomSchedule>(MakeSite("RoomSchedule"))) {
  schedule_->InitProperties();
  Attach(*schedule_);
  AttachProperties();
  AttachSignals();
  Keep(schedule_->RoomHeaderClick.Connect(
      [this](int32_t index, std::string& room, int16_t& button, int16_t& shift, float& x, float& y) {
        emit roomHeaderClicked(index, QString::fromStdString(room), button, shift, x, y);
      }));
}

RoomScheduleWidget::~RoomScheduleWidget() {
  DetachSignals();
  DetachProperties();
  Detach();
  schedule_->Terminate();
  schedule_.reset();
}

}  // namespace vantrel::qt
