/*
 * Builds the Designer task menu for a grid property widget and carries what its property pages
 * change back into the form. The factory makes a menu only for task menu requests on a
 * GridPropertyWidget. The menu holds one action per page that PagesOf lists, in that order,
 * followed by an About action. Opening a page snapshots the widget's own Qt properties, shows the
 * dialog on the control, and then reports each changed value through the form's cursor.
 */
#include "page_task_menu.h"

#include <QAction>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QMetaProperty>
#include <utility>
#include <vector>

#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/platform/services.h"
#include "vantrel/qt/schedule_widgets.h"

namespace vantrel::designer {
namespace {

// Only the two schedule widget types yield a control here. Any other GridPropertyWidget gives
// null, and its menu then has no actions at all.
grid::GridControl* ControlOf(qt::GridPropertyWidget* widget) {
  if (auto* days = qobject_cast<qt::ScheduleWidget*>(widget)) return &days->Control();
  if (auto* rooms = qobject_cast<qt::RoomScheduleWidget*>(widget)) return &rooms->Control();
  return nullptr;
}

// The widget's own Qt properties (those of its Vantrel classes) and their values.
std::vector<std::pair<QByteArray, QVariant>> ControlProperties(const QObject& widget) {
  std::vector<std::pair<QByteArray, QVariant>> values;
  const QMetaObject* meta = widget.metaObject();
  // Starting at QWidget's property count skips every inherited QWidget and QObject property, so
  // only properties declared by the subclasses are read and compared.
  for (int index = QWidget::staticMetaObject.propertyCount(); index < meta->propertyCount(); ++index) {
    const QMetaProperty property = meta->property(index);
    values.emplace_back(property.name(), property.read(&widget));
  }
  return values;
}

}  // namespace

QString PageMenuText(pages::PageKind kind) {
  switch (kind) {
    case pages::PageKind::Rooms:
      return QStringLiteral("Rooms...");
    case pages::PageKind::Categories:
      return QStringLiteral("Categories...");
    case pages::PageKind::OtherCategories:
      return QStringLiteral("Other Categories...");
    case pages::PageKind::General:
      break;
  }
  // General and any value the switch does not list both end here, so every kind gets a caption.
  return QStringLiteral("General...");
}

PageTaskMenu::PageTaskMenu(qt::GridPropertyWidget* widget, QObject* parent) : QObject(parent), widget_(widget) {
  grid::GridControl* control = ControlOf(widget);
  if (!control) return;
  for (pages::PageKind kind : pages::PagesOf(*control)) {
    auto* action = new QAction(PageMenuText(kind), this);
    connect(action, &QAction::triggered, this, [this, kind] { OpenPage(kind); });
    actions_.append(action);
  }
  auto* about = new QAction(QStringLiteral("About..."), this);
  connect(about, &QAction::triggered, this, [this] {
    if (grid::GridControl* shown = ControlOf(widget_)) shown->AboutBox();
  });
  actions_.append(about);
}

// With no control the list is empty and Designer gets no preferred action; otherwise the first
// page listed is the preferred one.
QAction* PageTaskMenu::preferredEditAction() const { return actions_.isEmpty() ? nullptr : actions_.front(); }

void PageTaskMenu::OpenPage(pages::PageKind kind) {
  grid::GridControl* control = ControlOf(widget_);
  if (!control) return;
  // The snapshot is taken before the dialog runs, so comparing afterwards finds exactly the
  // properties the page changed.
  const auto before = ControlProperties(*widget_);
  pages::PropertyPageDialog sheet(grid::EngineOf(*control).Services(), kind);
  sheet.Show(*control);

  // The page wrote into the control; the form learns of each property that
  // now differs, which marks it changed and saves it with the form.
  QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(widget_);
  // A widget outside any form window keeps the page's edits on the control, but no property change
  // is reported.
  if (!form) return;
  for (const auto& [name, value] : before) {
    const QVariant now = widget_->property(name.constData());
    if (now != value) form->cursor()->setWidgetProperty(widget_, QString::fromLatin1(name), now);
  }
}

QObject* PageTaskMenuFactory::createExtension(QObject* object, const QString& iid, QObject* parent) const {
  if (iid != Q_TYPEID(QDesignerTaskMenuExtension)) return nullptr;
  if (auto* widget = qobject_cast<qt::GridPropertyWidget*>(object)) return new PageTaskMenu(widget, parent);
  return nullptr;
}

}  // namespace vantrel::designer
