#include "vantrel/qt/grid_control_widget.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPointer>
#include <stdexcept>
#include <utility>

#include "vantrel/core/error.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/drop_target.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/raster/raster_surface.h"
#include "vantrel/qt/input_codes.h"
#include "vantrel/qt/no_modal_loop_scope.h"
#include "vantrel/qt/picture_box_widget.h"
#include "vantrel/qt/qt_colors.h"

namespace vantrel::qt {

namespace {
constexpr QSize kPreferredSize(640, 480);

float X(const QPointF& point) { return static_cast<float>(point.x()); }
float Y(const QPointF& point) { return static_cast<float>(point.y()); }

// The control's input handlers pass the errors of what they set off (a
// collection's, a dialog's) to their caller; Qt's event dispatch must not see
// an exception, so they are reported in the error box here.
template <class Handler>
void Reporting(grid::GridEngine& engine, const char* handlerName, Handler handler) {
  const std::shared_ptr<MessageBoxService> boxes = engine.Services().messageBoxes;
  const std::string procedure = std::string(engine.OwnerName()) + "." + handlerName;
  try {
    handler();
  } catch (...) {
    ReportCaught(*boxes, procedure);
  }
}
}  // namespace

GridControlWidget::GridControlWidget(QWidget* parent) : QWidget(parent) {
  // The corner below the vertical bar belongs to no child and shows the
  // control's own background.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(syscolor::kButtonFace));
  setPalette(palette);
  setAutoFillBackground(true);
}

GridControlWidget::~GridControlWidget() = default;

std::unique_ptr<platform::HostContainer> GridControlWidget::MakeSite(const std::string& name) {
  auto site = QtControlSite::ForHostWidget(this, name);
  site_ = site.get();
  return site;
}

void GridControlWidget::Attach(grid::GridControl& control) {
  grid::GridEngine& engine = grid::EngineOf(control);
  surfaceWindow_ = dynamic_cast<PictureBoxWidget*>(HandleOf(engine.picScreenWindow()));
  auto* surface = dynamic_cast<platform::raster::RasterSurface*>(&engine.picScreen());
  if (!surfaceWindow_ || !surface || !HandleOf(engine.VScroll()) || !HandleOf(engine.HScroll())) {
    throw std::logic_error("the grid widgets need the Qt services: call vantrel::qt::InstallQtServices first");
  }
  control_ = &control;
  engine_ = &engine;
  undoChanged_ = engine.UndoChanged.Connect([this] { UpdateUndoActions(); });
  UpdateUndoActions();
  pointerDown_ = PointerDown.Connect([this](int16_t button, int16_t shift, float x, float y) {
    Reporting(*engine_, "picScreen_MouseDown", [&] { engine_->PointerDown(button, shift, x, y); });
  });
  pointerMove_ = PointerMove.Connect([this](int16_t button, int16_t shift, float x, float y) {
    Reporting(*engine_, "picScreen_MouseMove", [&] { engine_->PointerMove(button, shift, x, y); });
  });
  pointerUp_ = PointerUp.Connect([this](int16_t button, int16_t shift, float x, float y) {
    Reporting(*engine_, "picScreen_MouseUp", [&] { engine_->PointerUp(button, shift, x, y); });
  });
  pointerDoubleClick_ = PointerDoubleClick.Connect(
      [this] { Reporting(*engine_, "picScreen_DblClick", [&] { engine_->PointerDoubleClick(); }); });
  // The control handles the key and then tells the host; a host handler that
  // zeroes the code there does not swallow the key, as the control's own
  // reports are copies.
  keyDown_ = KeyDown.Connect([this](int16_t& code, int16_t shift) {
    Reporting(*engine_, "UserControl_KeyDown", [&] { engine_->HandleKeyDown(code, shift); });
  });
  keyPress_ = KeyPress.Connect([this](int16_t& ascii) {
    Reporting(*engine_, "UserControl_KeyPress", [&] { engine_->HandleKeyPress(ascii); });
  });
  keyUp_ = KeyUp.Connect([this](int16_t& code, int16_t shift) {
    Reporting(*engine_, "UserControl_KeyUp", [&] { engine_->HandleKeyUp(code, shift); });
  });
  // Only drags whose source is this grid's surface reach these (ForwardDrag).
  dragRequested_ = engine.GridDragRequested.Connect([this] { StartGridDrag(); });
  dragOver_ = DragOver.Connect([this](float x, float y, DragState state) {
    engine_->DragOver(&engine_->picScreenWindow(), x, y, static_cast<int16_t>(state));
  });
  dragDrop_ = DragDrop.Connect([this](float x, float y) { DropAndReportMove(x, y); });
  surfaceWindow_->ShowSurface(surface);
  surfaceWindow_->setMouseTracking(true);
  surfaceWindow_->setFocusPolicy(Qt::StrongFocus);
  surfaceWindow_->setAcceptDrops(true);
  setFocusProxy(surfaceWindow_);
  // Installed after the widgets' own relays, so the control sees keys first.
  for (QWidget* child : findChildren<QWidget*>()) {
    child->installEventFilter(this);
    watched_.emplace_back(child);
  }
}

void GridControlWidget::Detach() {
  for (const QPointer<QWidget>& child : watched_) {
    if (child) child->removeEventFilter(this);
  }
  watched_.clear();
  pointerDown_.Disconnect();
  pointerMove_.Disconnect();
  pointerUp_.Disconnect();
  pointerDoubleClick_.Disconnect();
  keyDown_.Disconnect();
  keyPress_.Disconnect();
  keyUp_.Disconnect();
  dragRequested_.Disconnect();
  dragOver_.Disconnect();
  dragDrop_.Disconnect();
  undoChanged_.Disconnect();
  if (surfaceWindow_) surfaceWindow_->ShowSurface(nullptr);
  surfaceWindow_ = nullptr;
  engine_ = nullptr;
  control_ = nullptr;
  UpdateUndoActions();
}

QScrollBar* GridControlWidget::VerticalBar() const {
  return engine_ ? static_cast<QScrollBar*>(HandleOf(engine_->VScroll())) : nullptr;
}

QScrollBar* GridControlWidget::HorizontalBar() const {
  return engine_ ? static_cast<QScrollBar*>(HandleOf(engine_->HScroll())) : nullptr;
}

QSize GridControlWidget::sizeHint() const { return kPreferredSize; }

void GridControlWidget::resizeEvent(QResizeEvent* event) {
  const NoModalLoopScope resizing;
  QWidget::resizeEvent(event);
  if (engine_) engine_->Resize(width(), height());
}

void GridControlWidget::showEvent(QShowEvent* event) {
  const NoModalLoopScope showing;
  QWidget::showEvent(event);
  // Shown in its container by the application, not a window coming back from being minimised.
  if (engine_ && !event->spontaneous()) engine_->Show();
}

bool GridControlWidget::eventFilter(QObject* watched, QEvent* event) {
  if (!engine_) return false;
  if (watched == surfaceWindow_) {
    // The drag events are handled here in full; the pointer events also go on
    // to the window (which takes the focus on a press).
    if (ForwardDrag(event)) return true;
    if (ForwardPointer(event)) return false;
  }
  return ForwardKey(watched, event);
}

bool GridControlWidget::ForwardPointer(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      PointerDown.Raise(ButtonOf(mouse->button()), ShiftStateOf(mouse->modifiers()), X(mouse->position()),
                        Y(mouse->position()));
      return true;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      PointerMove.Raise(ButtonsOf(mouse->buttons()), ShiftStateOf(mouse->modifiers()), X(mouse->position()),
                        Y(mouse->position()));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      PointerUp.Raise(ButtonOf(mouse->button()), ShiftStateOf(mouse->modifiers()), X(mouse->position()),
                      Y(mouse->position()));
      return true;
    }
    case QEvent::MouseButtonDblClick:
      PointerDoubleClick.Raise();
      return true;
    default:
      return false;
  }
}

bool GridControlWidget::ForwardDrag(QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      // Only the grid's own drags land here: not other programs', not another grid's.
      if (!drag->mimeData()->hasFormat(kGridDragFormat) || drag->source() != surfaceWindow_) {
        drag->ignore();
        return true;
      }
      drag->acceptProposedAction();
      lastDragPosition_ = drag->position();
      DragOver.Raise(X(lastDragPosition_), Y(lastDragPosition_),
                     event->type() == QEvent::DragEnter ? DragState::Enter : DragState::Over);
      return true;
    }
    case QEvent::DragLeave:
      DragOver.Raise(X(lastDragPosition_), Y(lastDragPosition_), DragState::Leave);
      return true;
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!drop->mimeData()->hasFormat(kGridDragFormat) || drop->source() != surfaceWindow_) return true;
      drop->acceptProposedAction();
      pendingDrop_ = drop->position();
      return true;
    }
    default:
      return false;
  }
}

bool GridControlWidget::ForwardKey(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  // Once per key, as it reaches the focused child, before the child acts on it.
  if (watched != QApplication::focusWidget()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const int16_t shift = ShiftStateOf(key->modifiers());
  int16_t code = KeyCodeOf(key->key(), key->modifiers());
  if (type == QEvent::KeyRelease) {
    // The key auto-repeats as presses; it is released once, at the end.
    if (key->isAutoRepeat() || code == 0) return false;
    KeyUp.Raise(code, shift);
    return code == 0;
  }
  if (code != 0) {
    KeyDown.Raise(code, shift);
    if (code == 0) return true;
  }
  // The character the key typed, control characters (Enter, Backspace, Ctrl+letter) included.
  const QString text = key->text();
  if (text.isEmpty()) return false;
  int16_t ascii = static_cast<int16_t>(text.at(0).unicode());
  KeyPress.Raise(ascii);
  return ascii == 0;
}

void GridControlWidget::StartGridDrag() {
  if (!surfaceWindow_) return;
  auto* drag = new QDrag(surfaceWindow_);
  auto* data = new QMimeData();
  data->setData(kGridDragFormat, QByteArray());
  drag->setMimeData(data);
  QPoint hotSpot;
  const QPixmap image = DragImage(hotSpot);
  if (!image.isNull()) {
    drag->setPixmap(image);
    drag->setHotSpot(hotSpot);
  }
  pendingDrop_.reset();
  const QPointer<GridControlWidget> self(this);
  drag->exec(Qt::MoveAction);
  if (!self || !pendingDrop_) return;
  const QPointF at = *std::exchange(pendingDrop_, std::nullopt);
  DragDrop.Raise(X(at), Y(at));
}

namespace {
// Where an item lies: its day, its start and its room.
struct ItemPlace {
  Date day;
  Date start;
  std::string room;
  bool operator==(const ItemPlace&) const = default;
};
ItemPlace PlaceOf(const clsScheduleEl& item) { return {item.ItemDate(), item.StartTime(), item.Room()}; }
}  // namespace

void GridControlWidget::DropAndReportMove(float x, float y) {
  // The dragged item is the selected one; it is held, as the drop's questions
  // may let the host replace or destroy anything.
  const std::shared_ptr<clsScheduleEl> item = engine_->SelectedItem();
  const std::optional<ItemPlace> before = item ? std::optional(PlaceOf(*item)) : std::nullopt;
  const QPointer<GridControlWidget> self(this);
  engine_->DragDrop(&engine_->picScreenWindow(), x, y);
  if (!self || !engine_ || !item || PlaceOf(*item) == *before) return;
  const std::shared_ptr<clsScheduleCol> items = engine_->ScheduleItems();
  int32_t index = 0;
  try {
    index = items ? items->GetIndex(item) : 0;
  } catch (const Error&) {
    return;  // a collection too large to count: its items have no index to report
  }
  if (index > 0) ItemMoved.Raise(index);
}

QPixmap GridControlWidget::DragImage(QPoint& hotSpot) const {
  const std::shared_ptr<clsScheduleEl>& item = engine_->SelectedItem();
  if (!item || item->DrawLeft() == clsScheduleEl::kNotDrawn || item->DrawWidth() <= 0 || item->DrawHeight() <= 0)
    return {};
  const QRect box(item->DrawLeft(), item->DrawTop(), item->DrawWidth(), item->DrawHeight());
  // Held where it was pressed across, and by its top edge at the drop point
  // above the pointer, so the image's top row is the row it lands in.
  hotSpot = QPoint(static_cast<int>(engine_->DownX()) - box.left(), static_cast<int>(grid::kDropPointAbove));
  return surfaceWindow_->grab(box);
}

namespace {
// The action texts: the verb alone when there is no step, else the verb and the step's label.
QString UndoRedoText(const char* verb, const std::string& label) {
  const QString text = QString::fromUtf8(verb);
  return label.empty() ? text : text + QLatin1Char(' ') + QString::fromStdString(label);
}
}  // namespace

QAction* GridControlWidget::UndoAction() {
  if (!undoAction_) {
    undoAction_ = new QAction(this);
    undoAction_->setShortcut(QKeySequence::Undo);
    // Each grid answers the keys while it has the focus: two grids in one window do not clash.
    undoAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(undoAction_);
    QObject::connect(undoAction_, &QAction::triggered, this, [this] {
      if (engine_) Reporting(*engine_, "Undo", [&] { engine_->Undo(); });
    });
    UpdateUndoActions();
  }
  return undoAction_;
}

QAction* GridControlWidget::RedoAction() {
  if (!redoAction_) {
    redoAction_ = new QAction(this);
    redoAction_->setShortcut(QKeySequence::Redo);
    redoAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(redoAction_);
    QObject::connect(redoAction_, &QAction::triggered, this, [this] {
      if (engine_) Reporting(*engine_, "Redo", [&] { engine_->Redo(); });
    });
    UpdateUndoActions();
  }
  return redoAction_;
}

void GridControlWidget::UpdateUndoActions() {
  if (undoAction_) {
    undoAction_->setText(UndoRedoText("&Undo", engine_ ? engine_->UndoText() : std::string()));
    undoAction_->setEnabled(engine_ && engine_->CanUndo());
  }
  if (redoAction_) {
    redoAction_->setText(UndoRedoText("&Redo", engine_ ? engine_->RedoText() : std::string()));
    redoAction_->setEnabled(engine_ && engine_->CanRedo());
  }
}

}  // namespace vantrel::qt
