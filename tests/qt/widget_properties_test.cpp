// The Qt properties of the widgets match the controls' property table: every
// property the control has is there under its own name in Qt's type for it,
// with a NOTIFY signal; a write through Qt is the control's own write, and
// every change, whoever made it, is signalled once.

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <memory>
#include <string>

#include "qt_test_application.h"
#include "vantrel/grid/property_table.h"
#include "vantrel/platform/headless/headless_message_box.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/schedule_widgets.h"
#include "vantrel/qt/week_planner_widget.h"

namespace vantrel::qt {
namespace {

using platform::ControlKind;
using platform::PropertyType;

// The control's date-time properties are either days or times of day.
QMetaType::Type QtTypeOf(PropertyType type, const std::string& name) {
  // StartTime is the one date-time property that is a time of day; every other date-time property
  // maps to QDate.
  switch (type) {
    case PropertyType::Boolean:
      return QMetaType::Bool;
    case PropertyType::Long:
      return QMetaType::Int;
    case PropertyType::DateTime:
      return name == "StartTime" ? QMetaType::QTime : QMetaType::QDate;
    case PropertyType::Text:
      return QMetaType::QString;
    case PropertyType::Colour:
      return QMetaType::QColor;
    case PropertyType::Font:
      return QMetaType::QFont;
  }
  // Reached only for a value outside the listed cases; UnknownType matches no real property's
  // type, so such a property fails the check.
  return QMetaType::UnknownType;
}

class WidgetProperties : public ::testing::Test {
 protected:
  WidgetProperties() : previous_(platform::Current()) { InstallQtServices(); }
  ~WidgetProperties() override { platform::Install(previous_); }

  // Walks the whole property table: a property this kind lacks must be absent, and each present
  // one must have the mapped type, be readable and writable, and have a NOTIFY signal.
  // SCOPED_TRACE puts the property's name on any failure.
  static void ExpectTheTable(const QObject& widget, ControlKind kind) {
    const QMetaObject& meta = *widget.metaObject();
    for (const grid::GridProperty& property : grid::GridProperties()) {
      const std::string name(property.descriptor.name);
      SCOPED_TRACE(name);
      const int index = meta.indexOfProperty(name.c_str());
      if (!property.descriptor.Has(kind)) {
        EXPECT_LT(index, 0);
        continue;
      }
      // ASSERT returns from this helper only, so meta.property is never called with -1; properties
      // after a missing one go unchecked.
      ASSERT_GE(index, 0);
      const QMetaProperty qtProperty = meta.property(index);
      EXPECT_EQ(qtProperty.typeId(), QtTypeOf(property.descriptor.type, name));
      EXPECT_TRUE(qtProperty.isReadable() && qtProperty.isWritable());
      EXPECT_TRUE(qtProperty.hasNotifySignal());
    }
  }

  platform::Services previous_;
};

TEST_F(WidgetProperties, EveryPropertyOfTheTableIsAQtProperty) {
  ScheduleWidget schedule;
  // Both widget kinds are checked against the same table, each filtered by its own kind.
  ExpectTheTable(schedule, ControlKind::Schedule);
  RoomScheduleWidget rooms;
  ExpectTheTable(rooms, ControlKind::RoomSchedule);
}

TEST_F(WidgetProperties, QtWritesAreTheControlsWrites) {
  ScheduleWidget widget;
  Schedule& control = widget.Control();
  EXPECT_EQ(widget.property("BackColor").value<QColor>(), QColor(0xFF, 0xFF, 0x80));
  EXPECT_TRUE(widget.setProperty("BackColor", QColor(0x56, 0x34, 0x12)));
  // QColor(0x56, 0x34, 0x12) reads back as 0x00123456: the control keeps red in the low byte and
  // blue in bits 16 to 23.
  EXPECT_EQ(control.BackColor(), 0x00123456u);
  EXPECT_TRUE(widget.setProperty("StartTime", QTime(20, 0)));
  // A 20:00 start leaves 24 - 20 = 4 hours before midnight, so the control cuts the day length to
  // 4, and Qt reads the same value.
  EXPECT_EQ(control.DayLength(), 4);
  EXPECT_EQ(widget.property("DayLength").toInt(), 4);
  EXPECT_TRUE(widget.setProperty("HeaderDateFormat", QString("dd/mm")));
  EXPECT_EQ(control.HeaderDateFormat(), "dd/mm");
  QFont font("DejaVu Sans");
  font.setPointSizeF(12);
  EXPECT_TRUE(widget.setProperty("Font", font));
  EXPECT_EQ(control.Font()->Size(), 12);
  EXPECT_EQ(widget.property("Font").value<QFont>().pointSizeF(), 12);
  EXPECT_TRUE(widget.setProperty("ScheduleIncrement", 25));
  // 25 is stored as sch30Minute, showing that the write went through the control's own rule, while
  // setProperty still reports success.
  EXPECT_EQ(control.ScheduleIncrement(), sch30Minute);
}

TEST_F(WidgetProperties, QtStyleAccessorsUseQtTypes) {
  // A recording message-box service replaces the real one, so any error box is collected and
  // reported as a failure at the end.
  platform::Services services = platform::Current();
  auto boxes = std::make_shared<platform::headless::HeadlessMessageBoxes>();
  services.messageBoxes = boxes;
  platform::Install(services);
  ScheduleWidget widget;
  // The later end first: the range never runs backwards.
  widget.setMaxDate(QDate(2026, 3, 8));
  widget.setMinDate(QDate(2026, 3, 2));
  EXPECT_EQ(widget.Control().MinDate(), DateSerial(2026, 3, 2));
  EXPECT_EQ(widget.maxDate(), QDate(2026, 3, 8));
  widget.setStartTime(QTime(7, 0));
  EXPECT_EQ(widget.Control().StartTime(), TimeSerial(7, 0, 0));
  EXPECT_EQ(widget.startTime(), QTime(7, 0));
  widget.setDayLength(9);
  EXPECT_EQ(widget.dayLength(), 9);
  widget.setApptBackColor(QColor(0x10, 0x20, 0x30));
  // The same byte order as BackColor: 0x10, 0x20, 0x30 becomes 0x00302010.
  EXPECT_EQ(widget.Control().ApptBackColor(), 0x00302010u);

  WeekPlannerWidget planner;
  planner.setMaxDate(QDate(2026, 3, 8));
  planner.setMinDate(QDate(2026, 3, 2));
  planner.setStartTime(QTime(6, 0));
  planner.setApptColor(QColor(0x10, 0x20, 0x30));
  EXPECT_EQ(planner.Control().MinDate(), DateSerial(2026, 3, 2));
  EXPECT_EQ(planner.Control().StartTime(), TimeSerial(6, 0, 0));
  EXPECT_EQ(planner.Control().ApptColor(), 0x00302010u);
  // Each box shown during the test fails it, with the box's text.
  for (const auto& box : boxes->Shown()) ADD_FAILURE() << box.text;
}

// uic writes a form's properties in declaration order, minimum first: a range
// after the default one, or before it, is set without an error box.
TEST_F(WidgetProperties, AFormsDateRangeIsSetInEitherOrder) {
  platform::Services services = platform::Current();
  auto boxes = std::make_shared<platform::headless::HeadlessMessageBoxes>();
  services.messageBoxes = boxes;
  platform::Install(services);
  struct Case {
    QDate min, max;
  };
  // Each range is set minimum first in fresh widgets, so no earlier case's range carries over.
  for (const Case& range : {Case{QDate(2026, 3, 2), QDate(2026, 3, 8)}, Case{QDate(1990, 1, 1), QDate(1990, 2, 1)}}) {
    ScheduleWidget days;
    days.setMinDate(range.min);
    days.setMaxDate(range.max);
    EXPECT_EQ(days.minDate(), range.min);
    EXPECT_EQ(days.maxDate(), range.max);
    WeekPlannerWidget planner;
    planner.setMinDate(range.min);
    planner.setMaxDate(range.max);
    EXPECT_EQ(planner.minDate(), range.min);
    EXPECT_EQ(planner.maxDate(), range.max);
  }
  for (const auto& box : boxes->Shown()) ADD_FAILURE() << box.text;
}

TEST_F(WidgetProperties, EveryChangeIsSignalledOnceWhoeverMakesIt) {
  ScheduleWidget widget;
  // The spies are attached before any write, so every emission is counted.
  QSignalSpy dayLength(&widget, &GridPropertyWidget::dayLengthChanged);
  QSignalSpy startTime(&widget, &GridPropertyWidget::startTimeChanged);
  widget.setDayLength(10);
  ASSERT_EQ(dayLength.count(), 1);
  EXPECT_EQ(dayLength.at(0).at(0).toInt(), 10);
  // The same value again is no change.
  widget.setDayLength(10);
  EXPECT_EQ(dayLength.count(), 1);
  // A write on the control itself, not through Qt.
  widget.Control().SetDayLength(12);
  // A write made on the control, bypassing Qt, still emits the Qt signal with the new value.
  ASSERT_EQ(dayLength.count(), 2);
  EXPECT_EQ(dayLength.at(1).at(0).toInt(), 12);
  // A late start shortens the day: both are signalled.
  widget.setStartTime(QTime(20, 0));
  ASSERT_EQ(startTime.count(), 1);
  EXPECT_EQ(startTime.at(0).at(0).toTime(), QTime(20, 0));
  ASSERT_EQ(dayLength.count(), 3);
  // The third dayLength signal carries 4, from the 24 - 20 cut the later start forces.
  EXPECT_EQ(dayLength.at(2).at(0).toInt(), 4);

  WeekPlannerWidget planner;
  QSignalSpy autoWidth(&planner, &WeekPlannerWidget::autoWidthChanged);
  // Toggling the current value makes this a change, whatever the default is.
  planner.setAutoWidth(!planner.autoWidth());
  EXPECT_EQ(autoWidth.count(), 1);
}

TEST_F(WidgetProperties, QWidgetsOwnEnabledAndFontAreTheControls) {
  // uic and Designer write these two through QWidget's own setters.
  ScheduleWidget widget;
  widget.setEnabled(false);
  EXPECT_FALSE(widget.Control().Enabled());
  widget.setEnabled(true);
  EXPECT_TRUE(widget.Control().Enabled());
  QFont font("DejaVu Sans");
  font.setPointSizeF(14);
  widget.setFont(font);
  // A font set through QWidget's setter reaches the control's font size.
  EXPECT_EQ(widget.Control().Font()->Size(), 14);
}

TEST_F(WidgetProperties, AHandlerMayDestroyTheWidgetFromASignal) {
  auto* widget = new ScheduleWidget;
  // The handler deletes the widget while setBackColor is still running; the test expects the
  // setter to return without a crash.
  QObject::connect(widget, &GridPropertyWidget::backColorChanged, widget, [widget] { delete widget; });
  QPointer<ScheduleWidget> watch(widget);
  widget->setBackColor(QColor(0x12, 0x34, 0x56));
  // QPointer clears when its QObject is destroyed, so isNull shows the handler ran and deleted the
  // widget.
  EXPECT_TRUE(watch.isNull());
}

}  // namespace
}  // namespace vantrel::qt
