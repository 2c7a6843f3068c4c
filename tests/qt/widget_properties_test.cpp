// The Qt properties of the two grid widgets match the control's property
// table: every property the control has is there under its own name with a
// fitting type, and a write through Qt is the control's own write.

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <memory>
#include <string>

#include "qt_test_application.h"
#include "vantrel/grid/property_table.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/schedule_widgets.h"

namespace vantrel::qt {
namespace {

using platform::ControlKind;
using platform::PropertyType;

QMetaType::Type QtTypeOf(PropertyType type) {
  switch (type) {
    case PropertyType::Boolean:
      return QMetaType::Bool;
    case PropertyType::Long:
      return QMetaType::Int;
    case PropertyType::DateTime:
      return QMetaType::Double;
    case PropertyType::Text:
      return QMetaType::QString;
    case PropertyType::Colour:
      return QMetaType::UInt;
    case PropertyType::Font:
      return QMetaType::QFont;
  }
  return QMetaType::UnknownType;
}

class WidgetProperties : public ::testing::Test {
 protected:
  WidgetProperties() : previous_(platform::Current()) { InstallQtServices(); }
  ~WidgetProperties() override { platform::Install(previous_); }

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
      ASSERT_GE(index, 0);
      const QMetaProperty qtProperty = meta.property(index);
      EXPECT_EQ(qtProperty.typeId(), QtTypeOf(property.descriptor.type));
      EXPECT_TRUE(qtProperty.isReadable() && qtProperty.isWritable());
    }
  }

  platform::Services previous_;
};

TEST_F(WidgetProperties, EveryPropertyOfTheTableIsAQtProperty) {
  ScheduleWidget schedule;
  ExpectTheTable(schedule, ControlKind::Schedule);
  RoomScheduleWidget rooms;
  ExpectTheTable(rooms, ControlKind::RoomSchedule);
}

TEST_F(WidgetProperties, QtWritesAreTheControlsWrites) {
  ScheduleWidget widget;
  Schedule& control = widget.Control();
  EXPECT_EQ(widget.property("BackColor").toUInt(), 0x0080FFFFu);
  EXPECT_TRUE(widget.setProperty("BackColor", 0x00123456u));
  EXPECT_EQ(control.BackColor(), 0x00123456u);
  EXPECT_TRUE(widget.setProperty("StartTime", TimeSerial(20, 0, 0)));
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
  EXPECT_EQ(control.ScheduleIncrement(), sch30Minute);
}

}  // namespace
}  // namespace vantrel::qt
