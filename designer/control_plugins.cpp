/*
 * Gives Qt Designer one widget box entry for a Vantrel control. The class name, object name and
 * tool tip passed in supply the entry's text and its default form XML, and the stored creation
 * function makes the widget. initialize does its work once, and only an entry built with
 * registersTaskMenu set adds the page task menu factory.
 */
#include "control_plugins.h"

#include <QDesignerFormEditorInterface>
#include <QExtensionManager>

#include "page_task_menu.h"

namespace vantrel::designer {

ControlPlugin::ControlPlugin(QString className, QString objectName, QString toolTip, Create create,
                             bool registersTaskMenu, QObject* parent)
    : QObject(parent),
      className_(std::move(className)),
      objectName_(std::move(objectName)),
      toolTip_(std::move(toolTip)),
      create_(create),
      registersTaskMenu_(registersTaskMenu) {}

QString ControlPlugin::includeFile() const {
  // Only class names ending in WeekPlannerWidget get the week planner header; every other class
  // gets the shared schedule header.
  return className_.endsWith(QStringLiteral("WeekPlannerWidget")) ? QStringLiteral("vantrel/qt/week_planner_widget.h")
                                                                  : QStringLiteral("vantrel/qt/schedule_widgets.h");
}

void ControlPlugin::initialize(QDesignerFormEditorInterface* core) {
  if (initialized_) return;
  // The flag is set before the null and flag checks, so a later call returns at once even when the
  // first call had no core to register with.
  initialized_ = true;
  if (!core || !registersTaskMenu_) return;
  QExtensionManager* manager = core->extensionManager();
  manager->registerExtensions(new PageTaskMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
}

QString ControlPlugin::domXml() const {
  return QStringLiteral(
             "<ui language=\"c++\">\n"
             " <widget class=\"%1\" name=\"%2\">\n"
             "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect>"
             "</property>\n"
             " </widget>\n"
             "</ui>\n")
      .arg(className_, objectName_);
}

}  // namespace vantrel::designer
