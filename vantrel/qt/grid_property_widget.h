#pragma once
// The grid control's properties as Qt properties, so that Qt code, uic, Qt
// Designer and property editors read and write them by name, in Qt's own types
// (QColor, QTime, QFont), and hear of every change through the NOTIFY
// signals, whoever made it (a Qt write, a property page, a dialog, an opened
// file). The classic accessors (BackColor(), SetBackColor()) stay beside the
// Qt-style ones (backColor(), setBackColor()). A refused value is reported in
// the error box: a Qt property write cannot carry the control's error to its
// caller.

#include <QColor>
#include <QFont>
#include <QString>
#include <QTime>
#include <functional>
#include <memory>

#include "vantrel/core/color.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/qt/grid_control_widget.h"

namespace vantrel::qt {

class PropertyNotifier;

class GridPropertyWidget : public GridControlWidget {
  Q_OBJECT
  Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor NOTIFY backColorChanged)
  Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor NOTIFY foreColorChanged)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled NOTIFY enabledChanged)
  Q_PROPERTY(QFont Font READ Font WRITE SetFont NOTIFY fontChanged)
  Q_PROPERTY(int RowHeight READ rowHeight WRITE setRowHeight NOTIFY rowHeightChanged)
  Q_PROPERTY(QTime StartTime READ startTime WRITE setStartTime NOTIFY startTimeChanged)
  Q_PROPERTY(int DayLength READ dayLength WRITE setDayLength NOTIFY dayLengthChanged)
  Q_PROPERTY(QColor ApptBackColor READ apptBackColor WRITE setApptBackColor NOTIFY apptBackColorChanged)
  Q_PROPERTY(QColor ApptForeColor READ apptForeColor WRITE setApptForeColor NOTIFY apptForeColorChanged)
  Q_PROPERTY(bool AutoRedraw READ autoRedraw WRITE setAutoRedraw NOTIFY autoRedrawChanged)
  Q_PROPERTY(bool AllowDelete READ allowDelete WRITE setAllowDelete NOTIFY allowDeleteChanged)
  Q_PROPERTY(int ScheduleIncrement READ scheduleIncrement WRITE setScheduleIncrement NOTIFY scheduleIncrementChanged)
  Q_PROPERTY(bool AllowEdit READ allowEdit WRITE setAllowEdit NOTIFY allowEditChanged)
  Q_PROPERTY(bool AllowProperties READ allowProperties WRITE setAllowProperties NOTIFY allowPropertiesChanged)
  Q_PROPERTY(bool AllowMove READ allowMove WRITE setAllowMove NOTIFY allowMoveChanged)
  Q_PROPERTY(bool AutoSelect READ autoSelect WRITE setAutoSelect NOTIFY autoSelectChanged)
  Q_PROPERTY(QColor HiliteBackColor READ hiliteBackColor WRITE setHiliteBackColor NOTIFY hiliteBackColorChanged)
  Q_PROPERTY(QColor HiliteForeColor READ hiliteForeColor WRITE setHiliteForeColor NOTIFY hiliteForeColorChanged)
  Q_PROPERTY(bool ConflictWarn READ conflictWarn WRITE setConflictWarn NOTIFY conflictWarnChanged)
  Q_PROPERTY(bool AllowAdd READ allowAdd WRITE setAllowAdd NOTIFY allowAddChanged)
  Q_PROPERTY(bool CategoryBar READ categoryBar WRITE setCategoryBar NOTIFY categoryBarChanged)
  Q_PROPERTY(bool AllowAddDialog READ allowAddDialog WRITE setAllowAddDialog NOTIFY allowAddDialogChanged)
  Q_PROPERTY(bool UseOtherCategories READ useOtherCategories WRITE setUseOtherCategories NOTIFY
                 useOtherCategoriesChanged)
  Q_PROPERTY(int OverlapLayout READ overlapLayout WRITE setOverlapLayout NOTIFY overlapLayoutChanged)
  Q_PROPERTY(int UndoLimit READ undoLimit WRITE setUndoLimit NOTIFY undoLimitChanged)
  Q_PROPERTY(bool UndoKeys READ undoKeys WRITE setUndoKeys NOTIFY undoKeysChanged)
  // The rooms, categories and other-category groups, as the list keys of the
  // property store in its text form (property_store_text.h).
  Q_PROPERTY(QString DesignLists READ designLists WRITE setDesignLists NOTIFY designListsChanged)

 public:
  ~GridPropertyWidget() override;

  // The classic accessors, in the control's own types.
  Color BackColor() const;
  void SetBackColor(Color v);
  Color ForeColor() const;
  void SetForeColor(Color v);
  // The control takes input and draws as enabled. The widget's own enabled
  // state (QWidget::setEnabled, which uic and Designer write) is the same thing.
  bool Enabled() const;
  void SetEnabled(bool v);
  // The control's font. The widget's own font (QWidget::setFont, which uic
  // writes), once set explicitly, is the same thing.
  QFont Font() const;
  void SetFont(const QFont& font);
  int RowHeight() const;
  void SetRowHeight(int v);
  Date StartTime() const;
  void SetStartTime(Date v);
  int DayLength() const;
  void SetDayLength(int v);
  Color ApptBackColor() const;
  void SetApptBackColor(Color v);
  Color ApptForeColor() const;
  void SetApptForeColor(Color v);
  bool AutoRedraw() const;
  void SetAutoRedraw(bool v);
  bool AllowDelete() const;
  void SetAllowDelete(bool v);
  int ScheduleIncrement() const;
  void SetScheduleIncrement(int v);
  bool AllowEdit() const;
  void SetAllowEdit(bool v);
  bool AllowProperties() const;
  void SetAllowProperties(bool v);
  bool AllowMove() const;
  void SetAllowMove(bool v);
  bool AutoSelect() const;
  void SetAutoSelect(bool v);
  Color HiliteBackColor() const;
  void SetHiliteBackColor(Color v);
  Color HiliteForeColor() const;
  void SetHiliteForeColor(Color v);
  bool ConflictWarn() const;
  void SetConflictWarn(bool v);
  bool AllowAdd() const;
  void SetAllowAdd(bool v);
  bool CategoryBar() const;
  void SetCategoryBar(bool v);
  bool AllowAddDialog() const;
  void SetAllowAddDialog(bool v);
  bool UseOtherCategories() const;
  void SetUseOtherCategories(bool v);
  int OverlapLayout() const;
  void SetOverlapLayout(int v);
  int UndoLimit() const;
  void SetUndoLimit(int v);
  bool UndoKeys() const;
  void SetUndoKeys(bool v);
  QString DesignLists() const;
  void SetDesignLists(const QString& lists);

  // The Qt-style accessors of the Qt properties, as uic and Qt's meta-object
  // system expect them. A colour reads back resolved (a system colour as the
  // colour it shows); a QColor written is a literal colour.
  QColor backColor() const;
  void setBackColor(const QColor& v);
  QColor foreColor() const;
  void setForeColor(const QColor& v);
  int rowHeight() const { return RowHeight(); }
  void setRowHeight(int v) { SetRowHeight(v); }
  QTime startTime() const;
  void setStartTime(const QTime& v);
  int dayLength() const { return DayLength(); }
  void setDayLength(int v) { SetDayLength(v); }
  QColor apptBackColor() const;
  void setApptBackColor(const QColor& v);
  QColor apptForeColor() const;
  void setApptForeColor(const QColor& v);
  bool autoRedraw() const { return AutoRedraw(); }
  void setAutoRedraw(bool v) { SetAutoRedraw(v); }
  bool allowDelete() const { return AllowDelete(); }
  void setAllowDelete(bool v) { SetAllowDelete(v); }
  int scheduleIncrement() const { return ScheduleIncrement(); }
  void setScheduleIncrement(int v) { SetScheduleIncrement(v); }
  bool allowEdit() const { return AllowEdit(); }
  void setAllowEdit(bool v) { SetAllowEdit(v); }
  bool allowProperties() const { return AllowProperties(); }
  void setAllowProperties(bool v) { SetAllowProperties(v); }
  bool allowMove() const { return AllowMove(); }
  void setAllowMove(bool v) { SetAllowMove(v); }
  bool autoSelect() const { return AutoSelect(); }
  void setAutoSelect(bool v) { SetAutoSelect(v); }
  QColor hiliteBackColor() const;
  void setHiliteBackColor(const QColor& v);
  QColor hiliteForeColor() const;
  void setHiliteForeColor(const QColor& v);
  bool conflictWarn() const { return ConflictWarn(); }
  void setConflictWarn(bool v) { SetConflictWarn(v); }
  bool allowAdd() const { return AllowAdd(); }
  void setAllowAdd(bool v) { SetAllowAdd(v); }
  bool categoryBar() const { return CategoryBar(); }
  void setCategoryBar(bool v) { SetCategoryBar(v); }
  bool allowAddDialog() const { return AllowAddDialog(); }
  void setAllowAddDialog(bool v) { SetAllowAddDialog(v); }
  bool useOtherCategories() const { return UseOtherCategories(); }
  void setUseOtherCategories(bool v) { SetUseOtherCategories(v); }
  int overlapLayout() const { return OverlapLayout(); }
  void setOverlapLayout(int v) { SetOverlapLayout(v); }
  int undoLimit() const { return UndoLimit(); }
  void setUndoLimit(int v) { SetUndoLimit(v); }
  bool undoKeys() const { return UndoKeys(); }
  void setUndoKeys(bool v) { SetUndoKeys(v); }
  QString designLists() const { return DesignLists(); }
  void setDesignLists(const QString& v) { SetDesignLists(v); }

 signals:
  void backColorChanged(const QColor& value);
  void foreColorChanged(const QColor& value);
  void enabledChanged(bool value);
  void fontChanged(const QFont& value);
  void rowHeightChanged(int value);
  void startTimeChanged(const QTime& value);
  void dayLengthChanged(int value);
  void apptBackColorChanged(const QColor& value);
  void apptForeColorChanged(const QColor& value);
  void autoRedrawChanged(bool value);
  void allowDeleteChanged(bool value);
  void scheduleIncrementChanged(int value);
  void allowEditChanged(bool value);
  void allowPropertiesChanged(bool value);
  void allowMoveChanged(bool value);
  void autoSelectChanged(bool value);
  void hiliteBackColorChanged(const QColor& value);
  void hiliteForeColorChanged(const QColor& value);
  void conflictWarnChanged(bool value);
  void allowAddChanged(bool value);
  void categoryBarChanged(bool value);
  void allowAddDialogChanged(bool value);
  void useOtherCategoriesChanged(bool value);
  void overlapLayoutChanged(int value);
  void undoLimitChanged(int value);
  void undoKeysChanged(bool value);
  void designListsChanged(const QString& value);

 protected:
  explicit GridPropertyWidget(QWidget* parent);

  // Called by the derived widget once its control exists: from then on the
  // NOTIFY signals follow the control's properties.
  void AttachProperties();
  // Stops the NOTIFY signals; called before the control is destroyed.
  void DetachProperties();
  // Emits the NOTIFY signal of every property whose value changed since the
  // last time it was looked at.
  void NotifyChangedProperties();
  // Runs a property write (or a command) of the control; its error goes to
  // the error box under that name, and the NOTIFY signals follow.
  void WriteProperty(const char* name, const std::function<void()>& write);

  void changeEvent(QEvent* event) override;

 private:
  std::unique_ptr<PropertyNotifier> notifier_;
  Connection propertyReports_;
};

}  // namespace vantrel::qt
