#pragma once
// The grid control's events as Qt signals and its commands as Qt slots, so
// that a host writes connect(schedule, &ScheduleWidget::itemDoubleClicked, ...)
// and wires menus and buttons to showItem, refresh and the rest. Each signal
// is emitted from the control's own event, in the same order and with the
// same arguments; the control's events stay there for hosts that use them.
// A "Before" event's veto is a bool pointer: a slot that sets *cancel to true
// vetoes the command. Scroll changes are signalled once the control has
// finished laying itself out, from the event loop.

#include <QString>
#include <QTime>
#include <vector>

#include "vantrel/core/event.h"
#include "vantrel/qt/grid_property_widget.h"

namespace vantrel::qt {

class GridSignalWidget : public GridPropertyWidget {
  Q_OBJECT

 public:
  ~GridSignalWidget() override;

 public slots:
  // Repaints the whole grid (nothing while AutoRedraw is off).
  void refresh();
  // Bringing into view: true when the item or the time is there to be shown.
  bool showItem(int index);
  bool showTime(const QTime& time);
  // The item commands, as the control's DeleteItem, EditItem and ShowApptProperties.
  bool deleteItem(int index);
  void editItem(int index);
  void showItemProperties(int index);
  // The category legend at the screen's top-left corner, and the schedule properties dialog.
  void showCategories();
  void showPropertyWindow();
  void aboutBox();
  // The schedule as a whole.
  void closeSchedule();
  bool openFile(const QString& fileName);
  bool save(const QString& fileName = QString());

 signals:
  // Pointer reports on the grid: button (1 left, 2 right, 4 middle), shift
  // (1 Shift, 2 Ctrl, 4 Alt), position in pixels.
  void mouseDown(int button, int shift, float x, float y);
  void mouseMove(int button, int shift, float x, float y);
  void mouseUp(int button, int shift, float x, float y);
  // Clicks, classified from a press and its release.
  void itemClicked(int index);
  void itemDoubleClicked(int index);
  void timeMarginClicked(int button, int shift, float x, float y);
  void categoryClicked();
  void categoryHeaderClicked();
  void backgroundClicked(int button, int shift, float x, float y);
  // Keys, after the control handled them: classic key code and shift, the
  // typed character, the release.
  void keyDown(int code, int shift);
  void keyPress(int ascii);
  void keyUp(int code, int shift);
  // Item commands: set *cancel to true to veto.
  void aboutToAddItem(bool* cancel);
  void itemAdded(int index);
  void aboutToDeleteItem(int index, bool* cancel);
  void itemDeleted(int index);
  void aboutToEditItem(int index, bool* cancel);
  void itemEdited(int index);
  void aboutToShowItemProperties(int index, bool* cancel);
  void itemPropertiesShown(int index);
  // An item the user dragged to another place (its day, time or room changed).
  void itemMoved(int index);
  // The first row and the first column shown.
  void scrolled(int firstRow, int firstColumn);

 protected:
  explicit GridSignalWidget(QWidget* parent);

  // Called by the derived widget once its control exists.
  void AttachSignals();
  // Stops the signals; called before the control is destroyed.
  void DetachSignals();
  // Keeps a connection to one of the control's events for the widget's life.
  void Keep(Connection connection) { connections_.push_back(std::move(connection)); }

 private:
  std::vector<Connection> connections_;
};

}  // namespace vantrel::qt
