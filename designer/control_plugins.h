#pragma once
// One entry of Designer's widget box: a control's class, how Designer shows
// it and how it creates one on a form.

#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <QObject>

namespace vantrel::designer {

class ControlPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  using Create = QWidget* (*)(QWidget* parent);

  // One entry of the collection registers the task menu with Designer, for all of them.
  ControlPlugin(QString className, QString objectName, QString toolTip, Create create, bool registersTaskMenu,
                QObject* parent);

  QString name() const override { return className_; }
  QString group() const override { return QStringLiteral("Vantrel"); }
  QString toolTip() const override { return toolTip_; }
  QString whatsThis() const override { return toolTip_; }
  QString includeFile() const override;
  QIcon icon() const override { return {}; }
  bool isContainer() const override { return false; }
  QWidget* createWidget(QWidget* parent) override { return create_(parent); }
  bool isInitialized() const override { return initialized_; }
  void initialize(QDesignerFormEditorInterface* core) override;
  QString domXml() const override;

 private:
  QString className_;
  QString objectName_;
  QString toolTip_;
  Create create_;
  bool registersTaskMenu_;
  bool initialized_ = false;
};

}  // namespace vantrel::designer
