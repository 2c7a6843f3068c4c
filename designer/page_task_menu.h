#pragma once
// The task menu of a grid control on a Designer form: its property pages,
// each opened as a dialog. What a page applies goes through the control's
// properties, as on any host; the menu then tells the form which Qt
// properties changed, so that Designer keeps them in the form's .ui file.

#include <QDesignerTaskMenuExtension>
#include <QExtensionFactory>
#include <QList>
#include <QMetaType>
#include <QVariant>

#include "vantrel/pages/page_dialog.h"

class QAction;

namespace vantrel::qt {
class GridPropertyWidget;
}

namespace vantrel::designer {

class PageTaskMenu : public QObject, public QDesignerTaskMenuExtension {
  Q_OBJECT
  Q_INTERFACES(QDesignerTaskMenuExtension)

 public:
  PageTaskMenu(qt::GridPropertyWidget* widget, QObject* parent);

  QAction* preferredEditAction() const override;
  QList<QAction*> taskActions() const override { return actions_; }

 private:
  void OpenPage(pages::PageKind kind);

  qt::GridPropertyWidget* widget_;
  QList<QAction*> actions_;
};

class PageTaskMenuFactory : public QExtensionFactory {
  Q_OBJECT

 public:
  explicit PageTaskMenuFactory(QExtensionManager* parent) : QExtensionFactory(parent) {}

 protected:
  QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;
};

// The caption of a page's entry in the task menu.
QString PageMenuText(pages::PageKind kind);

}  // namespace vantrel::designer
