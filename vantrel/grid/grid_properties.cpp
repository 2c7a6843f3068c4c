// The control properties. A write stores the value, copies it into the
// settings record, repaints and tells the host that the property changed, in
// that order; each property takes only the steps that apply to it.

#include <algorithm>

#include "vantrel/core/error.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/object_required.h"
#include "vantrel/grid/update_batch.h"
#include "vantrel/core/error.h"
#include "vantrel/core/serial_date_range.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid {

namespace {
// The increments the grid can show, in minutes; anything else becomes the default.
constexpr int32_t kIncrements[] = {5, 10, 15, 20, 30, 60};
constexpr int32_t kDefaultIncrement = 30;
}  // namespace

void GridEngine::NotifyHost(const char* propertyName) { mSite->PropertyChanged(propertyName); }

const std::shared_ptr<clsProperties>& GridEngine::Settings() {
  if (!mSettings) mSettings = std::make_shared<clsProperties>();
  return mSettings;
}

void GridEngine::SetBackColor(Color value) {
  mBackColor = value;
  Settings()->SetBackColor(value);
  Refresh();
  NotifyHost("BackColor");
}

void GridEngine::SetForeColor(Color value) {
  mForeColor = value;
  Settings()->SetForeColor(value);
  Refresh();
  NotifyHost("ForeColor");
}

void GridEngine::SetApptBackColor(Color value) {
  mApptBackColor = value;
  Settings()->SetApptBackColor(value);
  Refresh();
  NotifyHost("ApptBackColor");
}

void GridEngine::SetApptForeColor(Color value) {
  mApptForeColor = value;
  Settings()->SetApptForeColor(value);
  Refresh();
  NotifyHost("ApptForeColor");
}

// The highlight colours take effect with the next highlight, without a repaint.
void GridEngine::SetHiliteBackColor(Color value) {
  mHiliteBackColor = value;
  Settings()->SetHiliteBackColor(value);
  NotifyHost("HiliteBackColor");
}

void GridEngine::SetHiliteForeColor(Color value) {
  mHiliteForeColor = value;
  Settings()->SetHiliteForeColor(value);
  NotifyHost("HiliteForeColor");
}

// Rows never get lower than the font needs; the row height is not part of the
// settings record and not saved on its own account.
void GridEngine::SetRowHeight(int32_t value) {
  mRowHeight = std::max(value, MinimumRowHeight());
  Refresh();
}

void GridEngine::SetScheduleIncrement(int32_t value) {
  if (std::find(std::begin(kIncrements), std::end(kIncrements), value) == std::end(kIncrements))
    value = kDefaultIncrement;
  mScheduleIncrement = value;
  Settings()->SetScheduleIncrement(value);
  Refresh();
  NotifyHost("ScheduleIncrement");
}

void GridEngine::SetDayLength(int32_t value) {
  mDayLength = value;
  Settings()->SetDayLength(value);
  Refresh();
  NotifyHost("DayLength");
}

void GridEngine::SetStartTime(Date value) {
  mStartTime = RequireSerialDate(value);
  Settings()->SetStartTime(value);
  Refresh();
  NotifyHost("StartTime");
}

void GridEngine::SetMinDate(Date value) {
  mMinDate = RequireSerialDate(value);
  Settings()->SetMinDate(value);
  Refresh();
  NotifyHost("MinDate");
}

void GridEngine::SetMaxDate(Date value) {
  mMaxDate = RequireSerialDate(value);
  Settings()->SetMaxDate(value);
  Refresh();
  NotifyHost("MaxDate");
}

void GridEngine::SetMinMaxDate(Date minDate, Date maxDate) {
  RequireSerialDate(minDate);
  RequireSerialDate(maxDate);
  if (DaysBetween(minDate, maxDate) < 0) throw Error(errnum::kMaxDateBeforeMinDate);
  mMinDate = minDate;
  mMaxDate = maxDate;
  Settings()->SetMinDate(minDate);
  Settings()->SetMaxDate(maxDate);
  Refresh();
}

void GridEngine::SetHeaderDateFormat(std::string value) {
  mHeaderDateFormat = value;
  Settings()->SetHeaderDateFormat(std::move(value));
  Refresh();
  NotifyHost("HeaderDateFormat");
}

// Turning AutoRedraw back on shows at once what changed while it was off.
void GridEngine::SetAutoRedraw(bool value) {
  const bool changed = value != mAutoRedraw;
  mAutoRedraw = value;
  if (changed && value) Refresh();
  NotifyHost("AutoRedraw");
}

void GridEngine::SetAllowAdd(bool value) {
  mAllowAdd = value;
  Settings()->SetAllowAdd(value);
  NotifyHost("AllowAdd");
}

void GridEngine::SetAllowDelete(bool value) {
  mAllowDelete = value;
  Settings()->SetAllowDelete(value);
  NotifyHost("AllowDelete");
}

void GridEngine::SetAllowEdit(bool value) {
  mAllowEdit = value;
  Settings()->SetAllowEdit(value);
  NotifyHost("AllowEdit");
}

void GridEngine::SetAllowMove(bool value) {
  mAllowMove = value;
  Settings()->SetAllowMove(value);
  NotifyHost("AllowMove");
}

void GridEngine::SetAllowProperties(bool value) {
  mAllowProperties = value;
  Settings()->SetAllowProperties(value);
  NotifyHost("AllowProperties");
}

// Only the room grid keeps this one in its settings record.
void GridEngine::SetAllowAddDialog(bool value) {
  mAllowAddDialog = value;
  if (mKind == GridKind::Rooms) Settings()->SetAllowAddDialog(value);
  NotifyHost("AllowAddDialog");
}

void GridEngine::SetAutoSelect(bool value) {
  mAutoSelect = value;
  Settings()->SetAutoSelect(value);
  Refresh();
  NotifyHost("AutoSelect");
}

void GridEngine::SetConflictWarn(bool value) {
  mConflictWarn = value;
  Settings()->SetConflictWarn(value);
  NotifyHost("ConflictWarn");
}

void GridEngine::SetCategoryBar(bool value) {
  mCategoryBar = value;
  Settings()->SetCategoryBar(value);
  Refresh();
  NotifyHost("CategoryBar");
}

void GridEngine::SetUseOtherCategories(bool value) {
  mUseOtherCategories = value;
  Settings()->SetUseOtherCategories(value);
  Refresh();
  NotifyHost("UseOtherCategories");
}

bool GridEngine::Enabled() const { return mSite->Enabled(); }

void GridEngine::SetEnabled(bool value) {
  mSite->SetEnabled(value);
  Settings()->SetEnabled(value);
  SetSelectedItem(nullptr);
  Refresh();
  NotifyHost("Enabled");
}

platform::FontPtr GridEngine::Font() const { return mScreen->Font(); }

// The font is shared by reference: the surface, the scratch surface and the
// settings record all hold the host's font object. The row height follows it.
void GridEngine::SetFont(platform::FontPtr font) {
  Required(font);
  mScreen->SetFont(font);
  mText->SetFont(font);
  Settings()->SetFont(font);
  UpdateFontMetrics();
  Refresh();
  NotifyHost("Font");
}

void GridEngine::StoreSeriesProps() {
  clsProperties& record = *Settings();
  record.SetAllowAdd(AllowAdd());
  record.SetAllowDelete(AllowDelete());
  record.SetAllowEdit(AllowEdit());
  record.SetAllowMove(AllowMove());
  record.SetAllowProperties(AllowProperties());
  record.SetApptBackColor(ApptBackColor());
  record.SetApptForeColor(ApptForeColor());
  record.SetAutoSelect(AutoSelect());
  record.SetBackColor(BackColor());
  record.SetConflictWarn(ConflictWarn());
  record.SetDayLength(DayLength());
  record.SetEnabled(Enabled());
  record.SetFont(Font());
  record.SetForeColor(ForeColor());
  record.SetHiliteBackColor(HiliteBackColor());
  record.SetHiliteForeColor(HiliteForeColor());
  record.SetScheduleIncrement(ScheduleIncrement());
  record.SetStartTime(StartTime());
  record.SetUseOtherCategories(UseOtherCategories());
  if (mKind == GridKind::Days) {
    record.SetHeaderDateFormat(HeaderDateFormat());
    record.SetMinDate(MinDate());
    record.SetMaxDate(MaxDate());
  } else {
    record.SetCategoryBar(CategoryBar());
    record.SetAllowAddDialog(AllowAddDialog());
  }
}

void GridEngine::ResetSeriesProps() {
  // Every setter repaints and may tell the host, whose handler may replace any
  // collection: the batch turns the burst into the caller's one repaint and
  // holds what it silenced, and nothing here is held across a setter.
  const UpdateBatch batch(*this, UpdateBatch::AtEnd::LeaveRepaintToCaller);
  try {
    const std::shared_ptr<clsProperties> record = Settings();
    SetAllowAdd(record->AllowAdd());
    SetAllowDelete(record->AllowDelete());
    SetAllowEdit(record->AllowEdit());
    SetAllowMove(record->AllowMove());
    SetAllowProperties(record->AllowProperties());
    SetApptBackColor(record->ApptBackColor());
    SetApptForeColor(record->ApptForeColor());
    SetAutoSelect(record->AutoSelect());
    SetBackColor(record->BackColor());
    if (mKind == GridKind::Rooms) SetCategoryBar(record->CategoryBar());
    SetConflictWarn(record->ConflictWarn());
    SetStartTime(record->StartTime());
    SetDayLength(record->DayLength());
    SetEnabled(record->Enabled());
    SetFont(record->Font());
    SetForeColor(record->ForeColor());
    if (mKind == GridKind::Days) SetHeaderDateFormat(record->HeaderDateFormat());
    SetHiliteBackColor(record->HiliteBackColor());
    SetHiliteForeColor(record->HiliteForeColor());
    if (mKind == GridKind::Days) SetMinMaxDate(record->MinDate(), record->MaxDate());
    SetScheduleIncrement(record->ScheduleIncrement());
    if (mKind == GridKind::Rooms) SetAllowAddDialog(record->AllowAddDialog());
    SetUseOtherCategories(record->UseOtherCategories());
    if (mScheduleItems) mScheduleItems->Internal().SetDirty(false);
  } catch (...) {
    ReportCaught(*mServices.messageBoxes, "ResetSeriesProps");
  }
}

}  // namespace vantrel::grid
