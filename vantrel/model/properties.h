#pragma once
// The settings record of a grid control: a copy of its display and behaviour
// settings that schedule files carry and the dialogs read. The control
// validates every value before it copies it in; the record only stores it and
// remembers that something changed.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vantrel/core/color.h"
#include "vantrel/core/serial_date.h"

namespace vantrel::platform {
class Font;
}

namespace vantrel {

class clsProperties {
 public:
  bool AllowAdd() const { return mAllowAdd; }
  void SetAllowAdd(bool value) { Store(mAllowAdd, value); }
  bool AllowDelete() const { return mAllowDelete; }
  void SetAllowDelete(bool value) { Store(mAllowDelete, value); }
  bool AllowEdit() const { return mAllowEdit; }
  void SetAllowEdit(bool value) { Store(mAllowEdit, value); }
  bool AllowMove() const { return mAllowMove; }
  void SetAllowMove(bool value) { Store(mAllowMove, value); }
  bool AllowProperties() const { return mAllowProperties; }
  void SetAllowProperties(bool value) { Store(mAllowProperties, value); }
  Color ApptBackColor() const { return mApptBackColor; }
  void SetApptBackColor(Color value) { Store(mApptBackColor, value); }
  Color ApptForeColor() const { return mApptForeColor; }
  void SetApptForeColor(Color value) { Store(mApptForeColor, value); }
  bool AutoSelect() const { return mAutoSelect; }
  void SetAutoSelect(bool value) { Store(mAutoSelect, value); }
  Color BackColor() const { return mBackColor; }
  void SetBackColor(Color value) { Store(mBackColor, value); }
  bool CategoryBar() const { return mCategoryBar; }
  void SetCategoryBar(bool value) { Store(mCategoryBar, value); }
  bool ConflictWarn() const { return mConflictWarn; }
  void SetConflictWarn(bool value) { Store(mConflictWarn, value); }
  const std::string& DateFormat() const { return mDateFormat; }
  void SetDateFormat(std::string value) { Store(mDateFormat, std::move(value)); }
  int32_t DayLength() const { return mDayLength; }
  void SetDayLength(int32_t value) { Store(mDayLength, value); }
  bool Enabled() const { return mEnabled; }
  void SetEnabled(bool value) { Store(mEnabled, value); }
  // The control's own font object, shared rather than copied, so the record
  // always shows the font the control draws with.
  const std::shared_ptr<platform::Font>& Font() const { return mFont; }
  void SetFont(std::shared_ptr<platform::Font> value) { Store(mFont, std::move(value)); }
  Color ForeColor() const { return mForeColor; }
  void SetForeColor(Color value) { Store(mForeColor, value); }
  const std::string& HeaderDateFormat() const { return mHeaderDateFormat; }
  void SetHeaderDateFormat(std::string value) { Store(mHeaderDateFormat, std::move(value)); }
  Color HiliteBackColor() const { return mHiliteBackColor; }
  void SetHiliteBackColor(Color value) { Store(mHiliteBackColor, value); }
  Color HiliteForeColor() const { return mHiliteForeColor; }
  void SetHiliteForeColor(Color value) { Store(mHiliteForeColor, value); }
  Date MaxDate() const { return mMaxDate; }
  void SetMaxDate(Date value) { Store(mMaxDate, value); }
  Date MinDate() const { return mMinDate; }
  void SetMinDate(Date value) { Store(mMinDate, value); }
  int32_t ScheduleIncrement() const { return mScheduleIncrement; }
  void SetScheduleIncrement(int32_t value) { Store(mScheduleIncrement, value); }
  Date StartTime() const { return mStartTime; }
  void SetStartTime(Date value) { Store(mStartTime, value); }
  bool AllowAddDialog() const { return mAllowAddDialog; }
  void SetAllowAddDialog(bool value) { Store(mAllowAddDialog, value); }
  bool UseOtherCategories() const { return mUseOtherCategories; }
  void SetUseOtherCategories(bool value) { Store(mUseOtherCategories, value); }

  // True when a setting was written since the record was last marked clean.
  bool Dirty() const { return mDirty; }
  void SetDirty(bool value) { mDirty = value; }

 private:
  // Every write counts as a change, even of an equal value: the file and the
  // host only need to know that the settings were touched.
  template <class T, class V>
  void Store(T& field, V&& value) {
    field = std::forward<V>(value);
    mDirty = true;
  }

  bool mAllowAdd = false;
  bool mAllowDelete = false;
  bool mAllowEdit = false;
  bool mAllowMove = false;
  bool mAllowProperties = false;
  Color mApptBackColor = 0;
  Color mApptForeColor = 0;
  bool mAutoSelect = false;
  Color mBackColor = 0;
  bool mCategoryBar = false;
  bool mConflictWarn = false;
  std::string mDateFormat;
  int32_t mDayLength = 0;
  bool mEnabled = false;
  std::shared_ptr<platform::Font> mFont;
  Color mForeColor = 0;
  std::string mHeaderDateFormat;
  Color mHiliteBackColor = 0;
  Color mHiliteForeColor = 0;
  Date mMaxDate = 0;
  Date mMinDate = 0;
  int32_t mScheduleIncrement = 0;
  Date mStartTime = 0;
  bool mAllowAddDialog = false;
  bool mUseOtherCategories = false;
  bool mDirty = false;
};

}  // namespace vantrel
