#include "vantrel/qt/qt_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>

#include "vantrel/qt/input_codes.h"

namespace vantrel::qt {

namespace {
// The dynamic property that ties a QWidget to the platform widget it stands for.
constexpr const char* kPlatformWidgetProperty = "vantrelPlatformWidget";
}  // namespace

QWidget* ClientAreaOf(platform::Container* parent) {
  if (!parent) return nullptr;
  auto* backed = dynamic_cast<QtBacked*>(parent);
  return backed ? backed->ClientArea() : nullptr;
}

QWidget* HandleOf(const platform::Widget& widget) {
  const auto* backed = dynamic_cast<const QtBacked*>(&widget);
  return backed ? backed->Handle() : nullptr;
}

platform::Widget* PlatformWidgetOf(const QObject* object) {
  if (!object) return nullptr;
  const QVariant value = object->property(kPlatformWidgetProperty);
  return value.isValid() ? reinterpret_cast<platform::Widget*>(value.value<quintptr>()) : nullptr;
}

void SetPlatformWidgetOf(QWidget* handle, platform::Widget* widget) {
  handle->setProperty(kPlatformWidgetProperty,
                      widget ? QVariant::fromValue(reinterpret_cast<quintptr>(widget)) : QVariant());
}

WidgetEventRelay::WidgetEventRelay(platform::Widget& widget, QWidget* handle) : widget_(widget), handle_(handle) {
  handle->installEventFilter(this);
}

void WidgetEventRelay::WatchInnerPart(QWidget* part) { part->installEventFilter(this); }

bool WidgetEventRelay::eventFilter(QObject* watched, QEvent* event) {
  if (!handle_) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
      widget_.GotFocus.Raise();
      return false;
    case QEvent::FocusOut:
      widget_.LostFocus.Raise();
      return false;
    case QEvent::KeyPress: {
      // Once per key, when it reaches the focused widget (this one or its
      // inner part), before that widget acts on it; not again on its way up.
      if (watched != QApplication::focusWidget()) return false;
      const auto* key = static_cast<QKeyEvent*>(event);
      int16_t code = KeyCodeOf(key->key(), key->modifiers());
      if (code == 0) return false;
      widget_.KeyDown.Raise(code, ShiftStateOf(key->modifiers()));
      return code == 0;
    }
    default:
      return false;
  }
}

}  // namespace vantrel::qt
