/*
 * Hosts a WeekPlanner control inside a QWidget. The widget acts as the control's site, finds the
 * planner engine's picture window and raster surface, and shows that surface in the window. An
 * event filter feeds mouse and key events on the surface window to the engine, and the planner's
 * own events come back out as Qt signals. Resize and show events reach the engine under a
 * NoModalLoopScope. Property changes that the site reports are forwarded to a PropertyNotifier,
 * and the destructor takes all of this down before it terminates the planner.
 */
#include "vantrel/qt/week_planner_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <stdexcept>

#include "vantrel/planner/detail/planner_access.h"
#include "vantrel/platform/raster/raster_surface.h"
#include "vantrel/platform/services.h"
#include "vantrel/qt/input_codes.h"
#include "vantrel/qt/no_modal_loop_scope.h"
#include "vantrel/qt/picture_box_widget.h"
#include "vantrel/qt/property_notifier.h"
#include "vantrel/qt/qt_colors.h"
#include "vantrel/qt/qt_control_site.h"
#include "vantrel/qt/qt_values.h"
#include "vantrel/qt/qt_widget.h"

namespace vantrel::qt {

namespace {
// Seven 27-pixel days, the margin and a bar at the classic font, a working day high.
constexpr QSize kPreferredSize(256, 420);

// Narrows Qt's double coordinates to the float the engine's pointer methods take.
float X(const QPointF& point) { return static_cast<float>(point.x()); }
float Y(const QPointF& point) { return static_cast<float>(point.y()); }
}  // namespace

WeekPlannerWidget::WeekPlannerWidget(QWidget* parent) : QWidget(parent) {
  // The background is filled with the button face system color.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(syscolor::kButtonFace));
  setPalette(palette);
  setAutoFillBackground(true);
  // site_ keeps a raw pointer before ownership of the site moves into the planner, so it stays
  // valid only while planner_ holds the site.
  auto site = QtControlSite::ForHostWidget(this, "WeekPlanner");
  site_ = site.get();
  planner_ = std::make_unique<WeekPlanner>(platform::Current(), std::move(site));
  planner_->InitProperties();
  planner::PlannerEngine& engine = Engine();
  // dynamic_cast gives nullptr when the window is not a PictureBoxWidget or the surface is not a
  // RasterSurface. The same happens when HandleOf finds no Qt handle, and each of these cases
  // makes the constructor throw.
  surfaceWindow_ = dynamic_cast<PictureBoxWidget*>(HandleOf(engine.picScreenWindow()));
  auto* surface = dynamic_cast<platform::raster::RasterSurface*>(&engine.picScreen());
  if (!surfaceWindow_ || !surface) {
    throw std::logic_error("the week planner widget needs the Qt services: call vantrel::qt::InstallQtServices first");
  }
  surfaceWindow_->ShowSurface(surface);
  // Mouse tracking makes MouseMove arrive with no button held. StrongFocus and the focus proxy
  // send focus given to this widget to the surface window, which is where the filter sees key
  // events.
  surfaceWindow_->setMouseTracking(true);
  surfaceWindow_->setFocusPolicy(Qt::StrongFocus);
  surfaceWindow_->installEventFilter(this);
  setFocusProxy(surfaceWindow_);
  notifier_ = std::make_unique<PropertyNotifier>(*this);
  // Opened files and the planner's own corrections change properties without a Qt write.
  propertyReports_ = site_->PropertyChangedReported.Connect([this](const std::string&) { notifier_->NotifyChanged(); });
  AttachSignals();
}

// Every connection is held in eventConnections_, which the destructor clears before anything else.
void WeekPlannerWidget::AttachSignals() {
  WeekPlanner& planner = *planner_;
  auto keep = [this](Connection connection) { eventConnections_.push_back(std::move(connection)); };
  keep(planner.MouseDown.Connect(
      [this](int16_t& button, int16_t& shift, float& x, float& y) { emit mouseDown(button, shift, x, y); }));
  keep(planner.MouseMove.Connect(
      [this](int16_t& button, int16_t& shift, float& x, float& y) { emit mouseMove(button, shift, x, y); }));
  keep(planner.MouseUp.Connect(
      [this](int16_t& button, int16_t& shift, float& x, float& y) { emit mouseUp(button, shift, x, y); }));
  keep(planner.ScheduleItemClick.Connect([this](int32_t index) { emit itemClicked(index); }));
  keep(planner.DayHeaderClick.Connect([this](Date day, int16_t& button, int16_t& shift, float& x, float& y) {
    emit dayHeaderClicked(ToQDate(day), button, shift, x, y);
  }));
  keep(planner.TimeMarginClick.Connect(
      [this](int16_t& button, int16_t& shift, float& x, float& y) { emit timeMarginClicked(button, shift, x, y); }));
  keep(planner.CategoryClick.Connect([this] { emit categoryClicked(); }));
  keep(planner.CategoryHeaderClick.Connect([this] { emit categoryHeaderClicked(); }));
  keep(planner.BackGroundClick.Connect(
      [this](int16_t& button, int16_t& shift, float& x, float& y) { emit backgroundClicked(button, shift, x, y); }));
  keep(planner.KeyDown.Connect([this](int16_t& code, int16_t& shift) { emit keyDown(code, shift); }));
  keep(planner.KeyPress.Connect([this](int16_t& ascii) { emit keyPress(ascii); }));
  keep(planner.KeyUp.Connect([this](int16_t& code, int16_t& shift) { emit keyUp(code, shift); }));
}

void WeekPlannerWidget::refresh() { planner_->Refresh(); }
bool WeekPlannerWidget::showItem(int index) { return planner_->ShowItem(index); }
// An invalid QDate becomes the serial epoch, and an invalid QTime becomes midnight.
bool WeekPlannerWidget::showDay(const QDate& day) { return planner_->ShowDay(FromQDate(day)); }
bool WeekPlannerWidget::showTime(const QTime& time) { return planner_->ShowTime(FromQTime(time)); }

planner::PlannerEngine& WeekPlannerWidget::Engine() const { return EngineOf(*planner_); }

// The event connections and the property report go first, because their handlers use this widget
// and notifier_. Next the filter is removed and the surface detached from the window, while the
// planner that owns the surface is still alive.
WeekPlannerWidget::~WeekPlannerWidget() {
  eventConnections_.clear();
  propertyReports_.Disconnect();
  notifier_.reset();
  if (surfaceWindow_) {
    surfaceWindow_->removeEventFilter(this);
    surfaceWindow_->ShowSurface(nullptr);
  }
  planner_->Terminate();
  planner_.reset();
}

// 256 by 420 pixels, as the constant's comment breaks down.
QSize WeekPlannerWidget::sizeHint() const { return kPreferredSize; }

void WeekPlannerWidget::resizeEvent(QResizeEvent* event) {
  const NoModalLoopScope resizing;
  QWidget::resizeEvent(event);
  // The engine gets this widget's size in pixels, after the base class has handled the resize.
  Engine().Resize(width(), height());
}

void WeekPlannerWidget::showEvent(QShowEvent* event) {
  const NoModalLoopScope showing;
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, for example when a window is restored.
  // Only the show events that Qt itself sends start the engine's Show.
  if (!event->spontaneous()) Engine().Show();
}

bool WeekPlannerWidget::eventFilter(QObject* watched, QEvent* event) {
  // Events on other watched objects are passed through without being seen by the engine.
  if (watched != surfaceWindow_) return false;
  planner::PlannerEngine& engine = Engine();
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // Every case returns false, so the surface window still receives the event after the engine.
      engine.PointerDown(ButtonOf(mouse->button()), ShiftStateOf(mouse->modifiers()), X(mouse->position()),
                         Y(mouse->position()));
      return false;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // A move reports all the buttons held, through ButtonsOf. A press or release reports only
      // the button that changed, through ButtonOf.
      engine.PointerMove(ButtonsOf(mouse->buttons()), ShiftStateOf(mouse->modifiers()), X(mouse->position()),
                         Y(mouse->position()));
      return false;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      engine.PointerUp(ButtonOf(mouse->button()), ShiftStateOf(mouse->modifiers()), X(mouse->position()),
                       Y(mouse->position()));
      return false;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const QString text = key->text();
      // Only the first UTF-16 unit of the key's text is passed on. Keys with no text, such as a
      // modifier pressed alone, type nothing.
      if (!text.isEmpty()) engine.CharacterTyped(static_cast<int16_t>(text.at(0).unicode()));
      return false;
    }
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const int16_t code = KeyCodeOf(key->key(), key->modifiers());
      // Auto-repeat releases are skipped, so the engine gets one KeyReleased for each physical
      // release. Keys with no key code (0) are also skipped.
      if (!key->isAutoRepeat() && code != 0) engine.KeyReleased(code, ShiftStateOf(key->modifiers()));
      return false;
    }
    default:
      return false;
  }
}

}  // namespace vantrel::qt
