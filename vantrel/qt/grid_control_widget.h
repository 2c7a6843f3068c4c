#pragma once
// The QWidget that hosts one grid control (Schedule or RoomSchedule): it is the
// control's site, so the control's children (the grid surface's window, the
// two scroll bars) are Qt widgets inside it. It lays the control out when Qt
// resizes it, tells it when it is shown, and turns the user's pointer, key and
// drag-and-drop input on the grid into the reports the control's handlers take
// (button 1 left + 2 right + 4 middle, shift 1 Shift + 2 Ctrl + 4 Alt, pixel
// positions on the grid surface, classic key codes).
//
// The reports go out as typed events; the control's pointer handling is
// connected to the pointer reports, its keyboard and drag handling connect to
// the others. Keys pressed while any child of the control has
// the focus reach the control's KeyDown and KeyPress first; a handler that sets
// the code to 0 swallows the key before the child sees it.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "vantrel/core/event.h"
#include "vantrel/qt/qt_control_site.h"

class QAction;
class QScrollBar;

namespace vantrel::grid {
class GridControl;
class GridEngine;
}  // namespace vantrel::grid

namespace vantrel::qt {

class PictureBoxWidget;

// The states of a drag over the grid, with the classic numbers.
enum class DragState : int16_t { Enter = 0, Leave = 1, Over = 2 };

// The data format of a drag from the grid surface onto itself.
inline constexpr const char* kGridDragFormat = "application/x-vantrel-grid-drag";

class GridControlWidget : public QWidget {
 public:
  ~GridControlWidget() override;

  // The control this widget shows: everything a host reads, writes and calls.
  grid::GridControl& Control() const { return *control_; }
  QtControlSite& Site() const { return *site_; }
  // The window of the grid surface (picScreen) and the two scroll bars.
  PictureBoxWidget* SurfaceWindow() const { return surfaceWindow_; }
  QScrollBar* VerticalBar() const;
  QScrollBar* HorizontalBar() const;

  // Pointer reports on the grid surface: button(s), shift, x, y.
  Event<int16_t, int16_t, float, float> PointerDown;
  // The buttons held during the move (0 when none).
  Event<int16_t, int16_t, float, float> PointerMove;
  Event<int16_t, int16_t, float, float> PointerUp;
  // A double click follows a press and release and takes the place of the second press.
  Event<> PointerDoubleClick;
  // Keys: key code and shift, the typed character, and the release.
  Event<int16_t&, int16_t> KeyDown;
  Event<int16_t&> KeyPress;
  Event<int16_t&, int16_t> KeyUp;
  // A drag from the grid surface over itself, and its drop.
  Event<float, float, DragState> DragOver;
  Event<float, float> DragDrop;
  // After a drop that moved the dragged item to another day, time or room: its index.
  Event<int32_t> ItemMoved;

  // Starts a drag from the grid surface (an item being moved) and returns when
  // it was dropped or cancelled. The drop is reported once the drag is over,
  // so that the questions it asks are not shown inside the drop event.
  void StartGridDrag();

  QSize sizeHint() const override;

  // Undo and redo as Qt actions for a host's Edit menu and tool bar (one line
  // each): triggering plays the control's history; the text follows the step's
  // label ("Undo Move “Dentist”") and the enabled state the history. Made on
  // first use, owned by this widget, with the platform's standard shortcuts.
  QAction* UndoAction();
  QAction* RedoAction();

 protected:
  explicit GridControlWidget(QWidget* parent);

  // The site the control is created in: this widget itself.
  std::unique_ptr<platform::HostContainer> MakeSite(const std::string& name);
  // Connects the created control to this widget: its surface is shown in the
  // grid surface's window and its input is reported from there.
  void Attach(grid::GridControl& control);
  // The engine behind the control, for this widget's own input and properties.
  grid::GridEngine& Engine() const { return *engine_; }
  // Stops showing and reporting; called before the control is destroyed.
  void Detach();

  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool ForwardPointer(QEvent* event);
  bool ForwardDrag(QEvent* event);
  bool ForwardKey(QObject* watched, QEvent* event);
  // Hands the drop to the control and reports the dragged item's move.
  void DropAndReportMove(float x, float y);
  // The dragged item's box as the grid shows it, and where the pointer holds it.
  QPixmap DragImage(QPoint& hotSpot) const;

  void UpdateUndoActions();

  QtControlSite* site_ = nullptr;
  grid::GridControl* control_ = nullptr;
  grid::GridEngine* engine_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  Connection undoChanged_;
  PictureBoxWidget* surfaceWindow_ = nullptr;
  std::vector<QPointer<QWidget>> watched_;
  QPointF lastDragPosition_;
  // Where the grid's own drag was dropped, until the drag has returned.
  std::optional<QPointF> pendingDrop_;
  // The pointer reports, handed to the control's pointer handling.
  Connection pointerDown_;
  Connection pointerMove_;
  Connection pointerUp_;
  Connection pointerDoubleClick_;
  // The key reports, handed to the control's key handling.
  Connection keyDown_;
  Connection keyPress_;
  Connection keyUp_;
  // The drag of a held item and its reports, handed to the control's drag handling.
  Connection dragRequested_;
  Connection dragOver_;
  Connection dragDrop_;
};

}  // namespace vantrel::qt
