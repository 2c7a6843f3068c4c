#pragma once
// The plugin Qt Designer loads: the collection of the three controls.

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QObject>

namespace vantrel::designer {

class VantrelDesignerPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
  Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

 public:
  explicit VantrelDesignerPlugin(QObject* parent = nullptr);
  QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return plugins_; }

 private:
  QList<QDesignerCustomWidgetInterface*> plugins_;
};

}  // namespace vantrel::designer
