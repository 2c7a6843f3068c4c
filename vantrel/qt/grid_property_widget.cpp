/*
 * Exposes the grid's properties as typed getters and setters on a widget. Each getter reads
 * through the grid property table and each setter writes through it. Every setter runs inside
 * WriteProperty, which reports a thrown error in the message box and then tells the notifier that
 * properties changed. Changes reported by the site trigger the same notification. The design lists
 * are the store entries whose keys are not property keys, exchanged as formatted text.
 * AttachProperties must run before any notification: until then notifier_ is null, and
 * NotifyChangedProperties and changeEvent do nothing.
 */
#include "vantrel/qt/grid_property_widget.h"

#include <QEvent>
#include <QPointer>
#include <string>

#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/property_table.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/memory_property_store.h"
#include "vantrel/platform/property_store_text.h"
#include "vantrel/platform/services.h"
#include "vantrel/qt/property_notifier.h"
#include "vantrel/qt/qt_colors.h"
#include "vantrel/qt/qt_values.h"

namespace vantrel::qt {

namespace {

using grid::PropertyId;

// The keys of the control's properties; every other key of its store belongs to a list.
bool IsPropertyKey(std::string_view key) {
  // A linear scan of the whole table for each key, so splitting a store costs keys times
  // properties comparisons.
  for (const grid::GridProperty& property : grid::GridProperties()) {
    if (property.descriptor.key == key) return true;
  }
  return false;
}

// A snapshot of everything the engine saves, both properties and lists, in a fresh store.
platform::MemoryPropertyStore StoreOf(grid::GridEngine& engine) {
  platform::MemoryPropertyStore store;
  engine.WriteProperties(store);
  return store;
}

template <class T>
T Read(grid::GridEngine& engine, PropertyId id) {
  // std::get throws std::bad_variant_access if the table's entry holds a type other than T.
  return std::get<T>(grid::GridPropertyOf(id).get(engine));
}

// Every write goes through the control's property table, as a host's would.
template <class T>
void WriteThroughTable(grid::GridEngine& engine, PropertyId id, T value) {
  grid::GridPropertyOf(id).set(engine, grid::SettingValue(std::in_place_type<T>, std::move(value)));
}

}  // namespace

GridPropertyWidget::GridPropertyWidget(QWidget* parent) : GridControlWidget(parent) {}

GridPropertyWidget::~GridPropertyWidget() = default;

void GridPropertyWidget::AttachProperties() {
  // From here on, notifications and the Enabled/Font relay in changeEvent take effect.
  notifier_ = std::make_unique<PropertyNotifier>(*this);
  // Pages, dialogs and opened files change properties without a Qt write.
  propertyReports_ = Site().PropertyChangedReported.Connect([this](const std::string&) { NotifyChangedProperties(); });
}

void GridPropertyWidget::DetachProperties() {
  propertyReports_.Disconnect();
  notifier_.reset();
}

void GridPropertyWidget::NotifyChangedProperties() {
  if (notifier_) notifier_->NotifyChanged();
}

void GridPropertyWidget::WriteProperty(const char* name, const std::function<void()>& write) {
  // A write may show a box or a dialog, and the host may destroy this widget meanwhile.
  const std::shared_ptr<MessageBoxService> boxes = Engine().Services().messageBoxes;
  const std::string procedure = std::string(Engine().OwnerName()) + "." + name;
  // The guard lets the notification be skipped if the widget was destroyed during the write.
  const QPointer<GridPropertyWidget> self(this);
  try {
    write();
  } catch (...) {
    ReportCaught(*boxes, procedure);
  }
  // Runs whether or not the write threw, so a failed write still notifies if the widget survives.
  if (self) NotifyChangedProperties();
}

void GridPropertyWidget::changeEvent(QEvent* event) {
  GridControlWidget::changeEvent(event);
  if (!notifier_) return;
  // uic and Designer write "Enabled" and "Font" through QWidget's own setters.
  if (event->type() == QEvent::EnabledChange) {
    // WA_ForceDisabled is set only when this widget itself was disabled, so a disabled parent does
    // not write Enabled as false.
    const bool enabled = !testAttribute(Qt::WA_ForceDisabled);
    // Comparing with the property first keeps a change that already matches the grid from being
    // written again.
    if (enabled != Enabled()) SetEnabled(enabled);
  } else if (event->type() == QEvent::FontChange && testAttribute(Qt::WA_SetFont)) {
    if (QWidget::font() != Font()) SetFont(QWidget::font());
  }
}

// Defines the getter and setter of one property; the stringized name gives the error report's
// procedure. For example, (RowHeight, int32_t) yields RowHeight() reading an int32_t and
// SetRowHeight(v), reported as "<owner>.RowHeight". The lambda captures v by reference, which
// holds because WriteProperty calls it before returning.
#define VANTREL_GRID_PROPERTY(Name, Type)                                                   \
  Type GridPropertyWidget::Name() const { return Read<Type>(Engine(), PropertyId::Name); } \
  void GridPropertyWidget::Set##Name(Type v) {                                            \
    WriteProperty(#Name, [&] { WriteThroughTable<Type>(Engine(), PropertyId::Name, v); });  \
  }

VANTREL_GRID_PROPERTY(BackColor, Color)
VANTREL_GRID_PROPERTY(ForeColor, Color)
VANTREL_GRID_PROPERTY(Enabled, bool)
VANTREL_GRID_PROPERTY(RowHeight, int32_t)
VANTREL_GRID_PROPERTY(StartTime, Date)
VANTREL_GRID_PROPERTY(DayLength, int32_t)
VANTREL_GRID_PROPERTY(ApptBackColor, Color)
VANTREL_GRID_PROPERTY(ApptForeColor, Color)
VANTREL_GRID_PROPERTY(AutoRedraw, bool)
VANTREL_GRID_PROPERTY(AllowDelete, bool)
VANTREL_GRID_PROPERTY(ScheduleIncrement, int32_t)
VANTREL_GRID_PROPERTY(AllowEdit, bool)
VANTREL_GRID_PROPERTY(AllowProperties, bool)
VANTREL_GRID_PROPERTY(AllowMove, bool)
VANTREL_GRID_PROPERTY(AutoSelect, bool)
VANTREL_GRID_PROPERTY(HiliteBackColor, Color)
VANTREL_GRID_PROPERTY(HiliteForeColor, Color)
VANTREL_GRID_PROPERTY(ConflictWarn, bool)
VANTREL_GRID_PROPERTY(AllowAdd, bool)
VANTREL_GRID_PROPERTY(CategoryBar, bool)
VANTREL_GRID_PROPERTY(AllowAddDialog, bool)
VANTREL_GRID_PROPERTY(UseOtherCategories, bool)
VANTREL_GRID_PROPERTY(OverlapLayout, int32_t)
VANTREL_GRID_PROPERTY(UndoLimit, int32_t)
VANTREL_GRID_PROPERTY(UndoKeys, bool)

#undef VANTREL_GRID_PROPERTY

QColor GridPropertyWidget::backColor() const { return ToQColor(BackColor()); }
// These Qt-typed accessors convert and then call the typed setters, so they also report errors and
// notify.
void GridPropertyWidget::setBackColor(const QColor& v) { SetBackColor(FromQColor(v)); }
QColor GridPropertyWidget::foreColor() const { return ToQColor(ForeColor()); }
void GridPropertyWidget::setForeColor(const QColor& v) { SetForeColor(FromQColor(v)); }
QTime GridPropertyWidget::startTime() const { return ToQTime(StartTime()); }
void GridPropertyWidget::setStartTime(const QTime& v) { SetStartTime(FromQTime(v)); }
QColor GridPropertyWidget::apptBackColor() const { return ToQColor(ApptBackColor()); }
void GridPropertyWidget::setApptBackColor(const QColor& v) { SetApptBackColor(FromQColor(v)); }
QColor GridPropertyWidget::apptForeColor() const { return ToQColor(ApptForeColor()); }
void GridPropertyWidget::setApptForeColor(const QColor& v) { SetApptForeColor(FromQColor(v)); }
QColor GridPropertyWidget::hiliteBackColor() const { return ToQColor(HiliteBackColor()); }
void GridPropertyWidget::setHiliteBackColor(const QColor& v) { SetHiliteBackColor(FromQColor(v)); }
QColor GridPropertyWidget::hiliteForeColor() const { return ToQColor(HiliteForeColor()); }
void GridPropertyWidget::setHiliteForeColor(const QColor& v) { SetHiliteForeColor(FromQColor(v)); }

QString GridPropertyWidget::DesignLists() const {
  // Entries that are not property keys are list entries; only those are copied out and formatted.
  const platform::MemoryPropertyStore all = StoreOf(Engine());
  platform::MemoryPropertyStore lists;
  for (const std::string& key : all.Keys()) {
    if (!IsPropertyKey(key)) lists.Put(key, *all.Find(key));
  }
  return QString::fromStdString(platform::FormatPropertyStore(lists));
}

void GridPropertyWidget::SetDesignLists(const QString& text) {
  // The lists are read as a stored instance reads them, with the control's
  // present properties beside them, so that only the lists change.
  platform::MemoryPropertyStore store = StoreOf(Engine());
  bool parsed = false;
  WriteProperty("DesignLists", [&] {
    const platform::MemoryPropertyStore lists = platform::ParsePropertyStore(text.toStdString());
    for (const std::string& key : store.Keys()) {
      if (!IsPropertyKey(key)) store.Erase(key);
    }
    for (const std::string& key : lists.Keys()) {
      if (!IsPropertyKey(key)) store.Put(key, *lists.Find(key));
    }
    parsed = true;
  });
  // If parsing threw, the error was already reported and nothing is read.
  if (!parsed) return;
  // Reading reports its own failures.
  const QPointer<GridPropertyWidget> self(this);
  Engine().ReadProperties(store);
  if (self) NotifyChangedProperties();
}

QFont GridPropertyWidget::Font() const {
  const platform::FontPtr font = Read<platform::FontPtr>(Engine(), PropertyId::Font);
  // The weight number is passed to QFont unchanged, and the size is set in points.
  QFont result(QString::fromStdString(font->Name()));
  result.setPointSizeF(font->Size());
  result.setWeight(static_cast<QFont::Weight>(font->Weight()));
  result.setItalic(font->Italic());
  result.setUnderline(font->Underline());
  result.setStrikeOut(font->Strikethrough());
  return result;
}

void GridPropertyWidget::SetFont(const QFont& font) {
  WriteProperty("Font", [&] {
    // The QFont is turned into a description and then back into the platform's font before the
    // write.
    WriteThroughTable<platform::FontPtr>(Engine(), PropertyId::Font, platform::FontFromDescription(DescriptionOf(font)));
  });
}

}  // namespace vantrel::qt
