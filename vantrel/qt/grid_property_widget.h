#pragma once
// The grid control's properties as Qt properties, so that Qt code and Qt
// Designer read and write them by name. Every accessor goes through the
// control's property table; a refused value is reported in the error box (a
// Qt property write cannot carry the control's error to its caller).

#include <QFont>
#include <QString>

#include "vantrel/grid/property_table.h"
#include "vantrel/qt/grid_control_widget.h"

namespace vantrel::qt {

class GridPropertyWidget : public GridControlWidget {
  Q_OBJECT
  Q_PROPERTY(uint BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(uint ForeColor READ ForeColor WRITE SetForeColor)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(QFont Font READ Font WRITE SetFont)
  Q_PROPERTY(int RowHeight READ RowHeight WRITE SetRowHeight)
  Q_PROPERTY(double StartTime READ StartTime WRITE SetStartTime)
  Q_PROPERTY(int DayLength READ DayLength WRITE SetDayLength)
  Q_PROPERTY(uint ApptBackColor READ ApptBackColor WRITE SetApptBackColor)
  Q_PROPERTY(uint ApptForeColor READ ApptForeColor WRITE SetApptForeColor)
  Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE SetAutoRedraw)
  Q_PROPERTY(bool AllowDelete READ AllowDelete WRITE SetAllowDelete)
  Q_PROPERTY(int ScheduleIncrement READ ScheduleIncrement WRITE SetScheduleIncrement)
  Q_PROPERTY(bool AllowEdit READ AllowEdit WRITE SetAllowEdit)
  Q_PROPERTY(bool AllowProperties READ AllowProperties WRITE SetAllowProperties)
  Q_PROPERTY(bool AllowMove READ AllowMove WRITE SetAllowMove)
  Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
  Q_PROPERTY(uint HiliteBackColor READ HiliteBackColor WRITE SetHiliteBackColor)
  Q_PROPERTY(uint HiliteForeColor READ HiliteForeColor WRITE SetHiliteForeColor)
  Q_PROPERTY(bool ConflictWarn READ ConflictWarn WRITE SetConflictWarn)
  Q_PROPERTY(bool AllowAdd READ AllowAdd WRITE SetAllowAdd)
  Q_PROPERTY(bool CategoryBar READ CategoryBar WRITE SetCategoryBar)
  Q_PROPERTY(bool AllowAddDialog READ AllowAddDialog WRITE SetAllowAddDialog)
  Q_PROPERTY(bool UseOtherCategories READ UseOtherCategories WRITE SetUseOtherCategories)
  Q_PROPERTY(int OverlapLayout READ OverlapLayout WRITE SetOverlapLayout)
  // The rooms, categories and other-category groups, as the list keys of the
  // property store in its text form (property_store_text.h).
  Q_PROPERTY(QString DesignLists READ DesignLists WRITE SetDesignLists)

 public:
  uint BackColor() const { return Get<Color>(grid::PropertyId::BackColor); }
  void SetBackColor(uint v) { Set<Color>(grid::PropertyId::BackColor, v); }
  uint ForeColor() const { return Get<Color>(grid::PropertyId::ForeColor); }
  void SetForeColor(uint v) { Set<Color>(grid::PropertyId::ForeColor, v); }
  bool Enabled() const { return Get<bool>(grid::PropertyId::Enabled); }
  void SetEnabled(bool v) { Set<bool>(grid::PropertyId::Enabled, v); }
  QFont Font() const;
  void SetFont(const QFont& font);
  int RowHeight() const { return Get<int32_t>(grid::PropertyId::RowHeight); }
  void SetRowHeight(int v) { Set<int32_t>(grid::PropertyId::RowHeight, v); }
  double StartTime() const { return Get<Date>(grid::PropertyId::StartTime); }
  void SetStartTime(double v) { Set<Date>(grid::PropertyId::StartTime, v); }
  int DayLength() const { return Get<int32_t>(grid::PropertyId::DayLength); }
  void SetDayLength(int v) { Set<int32_t>(grid::PropertyId::DayLength, v); }
  uint ApptBackColor() const { return Get<Color>(grid::PropertyId::ApptBackColor); }
  void SetApptBackColor(uint v) { Set<Color>(grid::PropertyId::ApptBackColor, v); }
  uint ApptForeColor() const { return Get<Color>(grid::PropertyId::ApptForeColor); }
  void SetApptForeColor(uint v) { Set<Color>(grid::PropertyId::ApptForeColor, v); }
  bool AutoRedraw() const { return Get<bool>(grid::PropertyId::AutoRedraw); }
  void SetAutoRedraw(bool v) { Set<bool>(grid::PropertyId::AutoRedraw, v); }
  bool AllowDelete() const { return Get<bool>(grid::PropertyId::AllowDelete); }
  void SetAllowDelete(bool v) { Set<bool>(grid::PropertyId::AllowDelete, v); }
  int ScheduleIncrement() const { return Get<int32_t>(grid::PropertyId::ScheduleIncrement); }
  void SetScheduleIncrement(int v) { Set<int32_t>(grid::PropertyId::ScheduleIncrement, v); }
  bool AllowEdit() const { return Get<bool>(grid::PropertyId::AllowEdit); }
  void SetAllowEdit(bool v) { Set<bool>(grid::PropertyId::AllowEdit, v); }
  bool AllowProperties() const { return Get<bool>(grid::PropertyId::AllowProperties); }
  void SetAllowProperties(bool v) { Set<bool>(grid::PropertyId::AllowProperties, v); }
  bool AllowMove() const { return Get<bool>(grid::PropertyId::AllowMove); }
  void SetAllowMove(bool v) { Set<bool>(grid::PropertyId::AllowMove, v); }
  bool AutoSelect() const { return Get<bool>(grid::PropertyId::AutoSelect); }
  void SetAutoSelect(bool v) { Set<bool>(grid::PropertyId::AutoSelect, v); }
  uint HiliteBackColor() const { return Get<Color>(grid::PropertyId::HiliteBackColor); }
  void SetHiliteBackColor(uint v) { Set<Color>(grid::PropertyId::HiliteBackColor, v); }
  uint HiliteForeColor() const { return Get<Color>(grid::PropertyId::HiliteForeColor); }
  void SetHiliteForeColor(uint v) { Set<Color>(grid::PropertyId::HiliteForeColor, v); }
  bool ConflictWarn() const { return Get<bool>(grid::PropertyId::ConflictWarn); }
  void SetConflictWarn(bool v) { Set<bool>(grid::PropertyId::ConflictWarn, v); }
  bool AllowAdd() const { return Get<bool>(grid::PropertyId::AllowAdd); }
  void SetAllowAdd(bool v) { Set<bool>(grid::PropertyId::AllowAdd, v); }
  bool CategoryBar() const { return Get<bool>(grid::PropertyId::CategoryBar); }
  void SetCategoryBar(bool v) { Set<bool>(grid::PropertyId::CategoryBar, v); }
  bool AllowAddDialog() const { return Get<bool>(grid::PropertyId::AllowAddDialog); }
  void SetAllowAddDialog(bool v) { Set<bool>(grid::PropertyId::AllowAddDialog, v); }
  bool UseOtherCategories() const { return Get<bool>(grid::PropertyId::UseOtherCategories); }
  void SetUseOtherCategories(bool v) { Set<bool>(grid::PropertyId::UseOtherCategories, v); }
  int OverlapLayout() const { return Get<int32_t>(grid::PropertyId::OverlapLayout); }
  void SetOverlapLayout(int v) { Set<int32_t>(grid::PropertyId::OverlapLayout, v); }
  QString DesignLists() const;
  void SetDesignLists(const QString& lists);

 protected:
  using GridControlWidget::GridControlWidget;

  template <class T>
  T Get(grid::PropertyId id) const {
    return std::get<T>(grid::GridPropertyOf(id).get(Engine()));
  }
  template <class T>
  void Set(grid::PropertyId id, T value) {
    Write(id, grid::SettingValue(std::in_place_type<T>, std::move(value)));
  }
  void Write(grid::PropertyId id, const grid::SettingValue& value);
};

}  // namespace vantrel::qt
