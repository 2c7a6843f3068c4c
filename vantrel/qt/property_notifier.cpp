#include "vantrel/qt/property_notifier.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QWidget>

namespace vantrel::qt {

PropertyNotifier::PropertyNotifier(QObject& owner) : owner_(owner) {
  const QMetaObject& meta = *owner.metaObject();
  // The control's properties only: QWidget's own tell of their changes through Qt's events.
  for (int i = QWidget::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    if (property.hasNotifySignal()) watched_.push_back({i, property.read(&owner)});
  }
}

void PropertyNotifier::NotifyChanged() {
  // Reading a property may itself report a change (the control writes its
  // settings while it is read): that is not a change to look for again.
  if (reading_) return;
  if (notifying_) {
    again_ = true;
    return;
  }
  notifying_ = true;
  const QPointer<QObject> alive(&owner_);
  do {
    again_ = false;
    for (size_t i = 0; i < watched_.size(); ++i) {
      const QMetaProperty property = owner_.metaObject()->property(watched_[i].propertyIndex);
      reading_ = true;
      QVariant now = property.read(&owner_);
      reading_ = false;
      if (now == watched_[i].value) continue;
      watched_[i].value = now;
      property.notifySignal().invoke(&owner_, Qt::DirectConnection, QGenericArgument(now.typeName(), now.constData()));
      if (!alive) return;
    }
  } while (again_);
  notifying_ = false;
}

}  // namespace vantrel::qt
