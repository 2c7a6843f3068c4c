/*
 * Relays the grid control's events as this widget's Qt signals and carries out its commands from
 * Qt slots. AttachSignals connects a forwarding lambda to each control event and keeps every
 * returned Connection in connections_. DetachSignals clears that vector and cuts the scroll bars'
 * links to this widget, so it has to run while the control and bars are still there. Most slots
 * call Control() directly; the three item commands go through WriteProperty, so a refused index
 * lands in the error box instead of throwing into Qt's signal delivery.
 */
#include "vantrel/qt/grid_signal_widget.h"

#include <QScrollBar>

#include "vantrel/grid/grid_control.h"
#include "vantrel/qt/qt_text.h"
#include "vantrel/qt/qt_values.h"

namespace vantrel::qt {

GridSignalWidget::GridSignalWidget(QWidget* parent) : GridPropertyWidget(parent) {}

GridSignalWidget::~GridSignalWidget() = default;

// Needs Control() to exist, so the derived widget calls it once the control is built. Each lambda
// takes the event's arguments by reference and emits them as values, widening the int16_t codes to
// int. A veto is passed on as the address of the control's own cancel flag, so a directly
// connected slot that sets *cancel writes into that flag while the event is still running.
void GridSignalWidget::AttachSignals() {
  grid::GridControl& control = Control();
  Keep(control.MouseDown.Connect(
      [this](int16_t& button, int16_t& shift, float& x, float& y) { emit mouseDown(button, shift, x, y); }));
  Keep(control.MouseMove.Connect(
      [this](int16_t& button, int16_t& shift, float& x, float& y) { emit mouseMove(button, shift, x, y); }));
  Keep(control.MouseUp.Connect(
      [this](int16_t& button, int16_t& shift, float& x, float& y) { emit mouseUp(button, shift, x, y); }));
  Keep(control.ScheduleItemClick.Connect([this](int32_t index) { emit itemClicked(index); }));
  Keep(control.DblClick.Connect([this](int32_t index) { emit itemDoubleClicked(index); }));
  Keep(control.TimeMarginClick.Connect(
      [this](int16_t& button, int16_t& shift, float& x, float& y) { emit timeMarginClicked(button, shift, x, y); }));
  Keep(control.CategoryClick.Connect([this] { emit categoryClicked(); }));
  Keep(control.CategoryHeaderClick.Connect([this] { emit categoryHeaderClicked(); }));
  Keep(control.BackGroundClick.Connect(
      [this](int16_t& button, int16_t& shift, float& x, float& y) { emit backgroundClicked(button, shift, x, y); }));
  Keep(control.KeyDown.Connect([this](int16_t& code, int16_t& shift) { emit keyDown(code, shift); }));
  Keep(control.KeyPress.Connect([this](int16_t& ascii) { emit keyPress(ascii); }));
  Keep(control.KeyUp.Connect([this](int16_t& code, int16_t& shift) { emit keyUp(code, shift); }));
  Keep(control.BeforeAdd.Connect([this](bool& cancel) { emit aboutToAddItem(&cancel); }));
  Keep(control.AfterAdd.Connect([this](int32_t index) { emit itemAdded(index); }));
  Keep(control.BeforeDelete.Connect([this](int32_t index, bool& cancel) { emit aboutToDeleteItem(index, &cancel); }));
  Keep(control.AfterDelete.Connect([this](int32_t index) { emit itemDeleted(index); }));
  Keep(control.BeforeEdit.Connect([this](int32_t index, bool& cancel) { emit aboutToEditItem(index, &cancel); }));
  Keep(control.AfterEdit.Connect([this](int32_t index) { emit itemEdited(index); }));
  Keep(control.BeforeProperties.Connect(
      [this](int32_t index, bool& cancel) { emit aboutToShowItemProperties(index, &cancel); }));
  Keep(control.AfterProperties.Connect([this](int32_t index) { emit itemPropertiesShown(index); }));
  // ItemMoved is reached on this widget itself, not through control like the events above.
  Keep(ItemMoved.Connect([this](int32_t index) { emit itemMoved(index); }));
  // The bars move inside the control's own refresh (and run a nested one):
  // the host hears of it once the control is done, from the event loop.
  auto report = [this] { emit scrolled(VerticalBar()->value(), HorizontalBar()->value()); };
  // report reads both bars when it is delivered, not when the value changed. If one refresh moves
  // both bars, two calls are queued and each reports the final pair of values.
  connect(VerticalBar(), &QScrollBar::valueChanged, this, report, Qt::QueuedConnection);
  connect(HorizontalBar(), &QScrollBar::valueChanged, this, report, Qt::QueuedConnection);
}

void GridSignalWidget::DetachSignals() {
  // Dropping the kept Connections ends the links to the control's events; the bar checks below let
  // this run when a bar is absent.
  connections_.clear();
  // disconnect(this) removes every link from the bar to this widget, including both queued report
  // lambdas.
  if (QScrollBar* bar = VerticalBar()) bar->disconnect(this);
  if (QScrollBar* bar = HorizontalBar()) bar->disconnect(this);
}

void GridSignalWidget::refresh() { Control().Refresh(); }
bool GridSignalWidget::showItem(int index) { return Control().ShowItem(index); }
bool GridSignalWidget::showTime(const QTime& time) { return Control().ShowTime(FromQTime(time)); }
// A slot must not throw into Qt's signal delivery: an index that names no
// item is reported in the error box.
bool GridSignalWidget::deleteItem(int index) {
  bool deleted = false;
  // deleted stays false unless DeleteItem returns, so a refused index makes the slot return false.
  WriteProperty("DeleteItem", [&] { deleted = Control().DeleteItem(index); });
  return deleted;
}
void GridSignalWidget::editItem(int index) {
  WriteProperty("EditItem", [&] { Control().EditItem(index); });
}
void GridSignalWidget::showItemProperties(int index) {
  // The index is wrapped in a Variant because ShowApptProperties takes one.
  WriteProperty("ShowApptProperties", [&] { Control().ShowApptProperties(Variant(index)); });
}
// These commands call the control directly, without WriteProperty's error capture.
void GridSignalWidget::showCategories() { Control().ShowCategories(); }
void GridSignalWidget::showPropertyWindow() { Control().ShowPropertyWindow(); }
void GridSignalWidget::aboutBox() { Control().AboutBox(); }
void GridSignalWidget::closeSchedule() { Control().CloseSchedule(); }
bool GridSignalWidget::openFile(const QString& fileName) { return Control().OpenFile(ToStdString(fileName)); }
bool GridSignalWidget::save(const QString& fileName) { return Control().Save(ToStdString(fileName)); }

}  // namespace vantrel::qt
