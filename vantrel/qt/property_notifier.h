#pragma once
// Emits the NOTIFY signals of a widget's Qt properties. The control changes
// its properties along many roads (a Qt write, a property page, a dialog, an
// opened file, the control's own correction of a value), so the notifier does
// not follow the roads: it keeps the last value of every notifying property
// and, when asked, emits the signal of each one that differs now. A handler
// may destroy the widget; the notifier then stops.

#include <QObject>
#include <QVariant>
#include <vector>

namespace vantrel::qt {

class PropertyNotifier {
 public:
  // Takes the present values; no signal for them.
  explicit PropertyNotifier(QObject& owner);

  // Emits the signals of the properties that changed since the last call.
  void NotifyChanged();

 private:
  struct Watched {
    int propertyIndex;
    QVariant value;
  };

  QObject& owner_;
  std::vector<Watched> watched_;
  // A signal's handler may change properties again: the outer call looks once more.
  bool notifying_ = false;
  bool again_ = false;
  bool reading_ = false;
};

}  // namespace vantrel::qt
