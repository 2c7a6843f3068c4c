// The control properties. A write checks the value first (a refusal changes
// nothing), then stores it, copies it into the settings record, repaints and
// tells the host that the property changed, in that order; the property table
// says which of these steps each property takes in each control.

#include <algorithm>
#include <vector>

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/error.h"
#include "vantrel/core/serial_date_range.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/object_required.h"
#include "vantrel/grid/update_batch.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid {

namespace {
// The increments the grid can show, in minutes; anything else becomes the default.
constexpr int32_t kIncrements[] = {5, 10, 15, 20, 30, 60};
constexpr int32_t kDefaultIncrement = 30;
constexpr int32_t kShortestDayHours = 1;
constexpr int32_t kLongestDayHours = 24;
constexpr int32_t kMinutesPerHour = 60;

// The minutes left in the day after the start time; negative for a value with a date part.
int64_t MinutesLeftAfter(Date startTime) { return kMinutesPerDay - MinutesBetween(0, startTime); }
}  // namespace

void GridEngine::NotifyHost(std::string_view propertyName) { mSite->PropertyChanged(std::string(propertyName)); }

const std::shared_ptr<clsProperties>& GridEngine::Settings() {
  if (!mSettings) mSettings = std::make_shared<clsProperties>();
  return mSettings;
}

template <class T>
void GridEngine::WriteProperty(PropertyId id, T& member, T value) {
  RecordPropertyWrite(id, SettingValue(std::in_place_type<T>, value));
  member = value;
  AfterStore(id, SettingValue(std::in_place_type<T>, std::move(value)));
}

void GridEngine::AfterStore(PropertyId id, const SettingValue& value) {
  CopyToRecord(id, value);
  RepaintAndNotify(id);
}

platform::WriteEffects GridEngine::EffectsOf(PropertyId id) const {
  return GridPropertyOf(id).descriptor.EffectsFor(ControlKindOf(mKind));
}

void GridEngine::CopyToRecord(PropertyId id, const SettingValue& value) {
  const GridProperty& property = GridPropertyOf(id);
  if ((EffectsOf(id) & platform::kRecordCopy) && property.toRecord) property.toRecord(*Settings(), value);
}

void GridEngine::RepaintAndNotify(PropertyId id) {
  const platform::WriteEffects effects = EffectsOf(id);
  const std::weak_ptr<bool> life = mLife;
  if (effects & platform::kRepaint) Refresh();
  if (life.expired()) return;
  if (effects & platform::kNotify) NotifyHost(GridPropertyOf(id).descriptor.name);
}

void GridEngine::SetBackColor(Color value) { WriteProperty(PropertyId::BackColor, mBackColor, value); }
void GridEngine::SetForeColor(Color value) { WriteProperty(PropertyId::ForeColor, mForeColor, value); }
void GridEngine::SetApptBackColor(Color value) { WriteProperty(PropertyId::ApptBackColor, mApptBackColor, value); }
void GridEngine::SetApptForeColor(Color value) { WriteProperty(PropertyId::ApptForeColor, mApptForeColor, value); }
// The highlight colours take effect with the next highlight, without a repaint.
void GridEngine::SetHiliteBackColor(Color value) {
  WriteProperty(PropertyId::HiliteBackColor, mHiliteBackColor, value);
}
void GridEngine::SetHiliteForeColor(Color value) {
  WriteProperty(PropertyId::HiliteForeColor, mHiliteForeColor, value);
}
void GridEngine::SetUndoLimit(int32_t value) {
  if (value < 0) throw Error(errnum::kInvalidPropertyValue);
  mUndo->SetLimit(value);
  WriteProperty(PropertyId::UndoLimit, mUndoLimit, value);
}
void GridEngine::SetUndoKeys(bool value) { WriteProperty(PropertyId::UndoKeys, mUndoKeys, value); }
void GridEngine::SetAllowAdd(bool value) { WriteProperty(PropertyId::AllowAdd, mAllowAdd, value); }
void GridEngine::SetAllowDelete(bool value) { WriteProperty(PropertyId::AllowDelete, mAllowDelete, value); }
void GridEngine::SetAllowEdit(bool value) { WriteProperty(PropertyId::AllowEdit, mAllowEdit, value); }
void GridEngine::SetAllowMove(bool value) { WriteProperty(PropertyId::AllowMove, mAllowMove, value); }
void GridEngine::SetAllowProperties(bool value) {
  WriteProperty(PropertyId::AllowProperties, mAllowProperties, value);
}
void GridEngine::SetAllowAddDialog(bool value) { WriteProperty(PropertyId::AllowAddDialog, mAllowAddDialog, value); }
void GridEngine::SetAutoSelect(bool value) { WriteProperty(PropertyId::AutoSelect, mAutoSelect, value); }
void GridEngine::SetConflictWarn(bool value) { WriteProperty(PropertyId::ConflictWarn, mConflictWarn, value); }
void GridEngine::SetCategoryBar(bool value) { WriteProperty(PropertyId::CategoryBar, mCategoryBar, value); }
void GridEngine::SetUseOtherCategories(bool value) {
  WriteProperty(PropertyId::UseOtherCategories, mUseOtherCategories, value);
}
void GridEngine::SetOverlapLayout(int32_t value) {
  if (value != olStacked && value != olSideBySide) throw Error(errnum::kInvalidPropertyValue);
  WriteProperty(PropertyId::OverlapLayout, mOverlapLayout, value);
}
void GridEngine::SetHeaderDateFormat(std::string value) {
  WriteProperty(PropertyId::HeaderDateFormat, mHeaderDateFormat, std::move(value));
}

// Rows never get lower than the font needs.
void GridEngine::SetRowHeight(int32_t value) {
  WriteProperty(PropertyId::RowHeight, mRowHeight, std::max(value, MinimumRowHeight()));
}

void GridEngine::SetScheduleIncrement(int32_t value) {
  if (std::find(std::begin(kIncrements), std::end(kIncrements), value) == std::end(kIncrements))
    value = kDefaultIncrement;
  WriteProperty(PropertyId::ScheduleIncrement, mScheduleIncrement, value);
}

void GridEngine::CheckDayLength(int32_t value) const {
  if (value < kShortestDayHours || value > kLongestDayHours) throw Error(errnum::kDayLengthOutOfRange);
  if (MinutesLeftAfter(mStartTime) < int64_t{value} * kMinutesPerHour) throw Error(errnum::kDayLengthOverlapsNextDay);
}

void GridEngine::SetDayLength(int32_t value) {
  CheckDayLength(value);
  WriteProperty(PropertyId::DayLength, mDayLength, value);
}

// A later start cuts the day short, through the DayLength write with its own
// checks and effects. A start with a date part leaves no minutes in the day:
// that write refuses it after the start time was stored.
void GridEngine::SetStartTime(Date value) {
  RequireSerialDate(value);
  const DateParts parts = PartsOf(value);
  if (parts.minute != 0 || parts.second != 0) throw Error(errnum::kStartTimeNotWholeHour);
  RecordPropertyWrite(PropertyId::StartTime, value);
  mStartTime = value;
  CopyToRecord(PropertyId::StartTime, value);
  const int64_t remaining = MinutesLeftAfter(value);
  if (remaining < int64_t{mDayLength} * kMinutesPerHour) {
    if (remaining < 0) throw Error(errnum::kDayLengthOutOfRange);
    SetDayLength(static_cast<int32_t>(IntDiv(remaining, kMinutesPerHour)));
  }
  RepaintAndNotify(PropertyId::StartTime);
}

void GridEngine::CheckDayRange(Date minDate, Date maxDate, const ErrorCode& refusal) {
  RequireSerialDate(minDate);
  RequireSerialDate(maxDate);
  // Any length is stored: a range longer than the scroll bars can reach is
  // reported by the scroll set-up when it is shown.
  if (DaysBetween(minDate, maxDate) < 0) throw Error(refusal);
}

void GridEngine::SetMinDate(Date value) {
  CheckDayRange(value, mMaxDate, errnum::kMinDateAfterMaxDate);
  WriteProperty(PropertyId::MinDate, mMinDate, value);
}

void GridEngine::SetMaxDate(Date value) {
  CheckDayRange(mMinDate, value, errnum::kMaxDateBeforeMinDate);
  WriteProperty(PropertyId::MaxDate, mMaxDate, value);
}

void GridEngine::SetMinMaxDate(Date minDate, Date maxDate) {
  CheckDayRange(minDate, maxDate, errnum::kMaxDateBeforeMinDate);
  RecordDateRange(minDate, maxDate);
  mMinDate = minDate;
  mMaxDate = maxDate;
  Settings()->SetMinDate(minDate);
  Settings()->SetMaxDate(maxDate);
  Refresh();
}

// Turning AutoRedraw back on shows at once what changed while it was off.
void GridEngine::SetAutoRedraw(bool value) {
  const bool turnedOn = value && !mAutoRedraw;
  RecordPropertyWrite(PropertyId::AutoRedraw, value);
  mAutoRedraw = value;
  const std::weak_ptr<bool> life = mLife;
  if (turnedOn && (EffectsOf(PropertyId::AutoRedraw) & platform::kRepaintWhenTurnedOn)) Refresh();
  if (life.expired()) return;
  RepaintAndNotify(PropertyId::AutoRedraw);
}

bool GridEngine::Enabled() const { return mSite->Enabled(); }

// A disabled control keeps no selection.
void GridEngine::SetEnabled(bool value) {
  RecordPropertyWrite(PropertyId::Enabled, value);
  mSite->SetEnabled(value);
  CopyToRecord(PropertyId::Enabled, value);
  SetSelectedItem(nullptr);
  RepaintAndNotify(PropertyId::Enabled);
}

platform::FontPtr GridEngine::Font() const { return mScreen->Font(); }

// The font is shared by reference: the surface, the scratch surface and the
// settings record all hold the host's font object. The row height follows it.
void GridEngine::SetFont(platform::FontPtr font) {
  Required(font);
  RecordPropertyWrite(PropertyId::Font, font);
  mScreen->SetFont(font);
  mText->SetFont(font);
  CopyToRecord(PropertyId::Font, font);
  UpdateFontMetrics();
  RepaintAndNotify(PropertyId::Font);
}

// ---- Dirty ----

bool GridEngine::Dirty() const {
  if (mScheduleItems && mScheduleItems->Dirty()) return true;
  if (mCategories && mCategories->Dirty()) return true;
  if (mKind == GridKind::Rooms && mRooms && mRooms->Dirty()) return true;
  return mSettings && mSettings->Dirty();
}

void GridEngine::SetDirty(bool value) {
  if (value) return;
  if (mScheduleItems) mScheduleItems->Internal().SetDirty(false);
  if (mCategories) mCategories->SetDirty(false);
  if (mKind == GridKind::Rooms && mRooms) mRooms->SetDirty(false);
  Settings()->SetDirty(false);
}

// ---- The settings record ----

namespace {
// The record's properties of one control, in the order they are applied.
std::vector<const GridProperty*> RecordPropertiesOf(platform::ControlKind kind) {
  std::vector<const GridProperty*> properties;
  for (const GridProperty& property : GridProperties())
    if (property.descriptor.ApplyRankFor(kind) > 0) properties.push_back(&property);
  std::stable_sort(properties.begin(), properties.end(), [kind](const GridProperty* a, const GridProperty* b) {
    return a->descriptor.ApplyRankFor(kind) < b->descriptor.ApplyRankFor(kind);
  });
  return properties;
}
}  // namespace

void GridEngine::StoreSeriesProps() {
  const std::shared_ptr<clsProperties> record = Settings();
  for (const GridProperty* property : RecordPropertiesOf(ControlKindOf(mKind)))
    property->toRecord(*record, property->get(*this));
}

void GridEngine::ResetSeriesProps() {
  // Every setter repaints and may tell the host, whose handler may replace any
  // collection: the batch turns the burst into the caller's one repaint and
  // holds what it silenced, and nothing here is held across a setter.
  const UpdateBatch batch(*this, UpdateBatch::AtEnd::LeaveRepaintToCaller);
  const std::weak_ptr<bool> life = mLife;
  try {
    const platform::ControlKind kind = ControlKindOf(mKind);
    const std::vector<const GridProperty*> properties = RecordPropertiesOf(kind);
    // All values first: a setter may write another property into the record
    // (a start time cuts the day length) before that one is applied.
    std::vector<SettingValue> values;
    values.reserve(properties.size());
    const std::shared_ptr<clsProperties> record = Settings();
    for (const GridProperty* property : properties) values.push_back(property->fromRecord(*record));
    for (size_t i = 0; i < properties.size(); ++i) {
      const PropertyId id = properties[i]->id;
      if (id == PropertyId::MaxDate) continue;
      if (id == PropertyId::MinDate) {
        // Both ends at once, so that a range past the old one cannot fail halfway.
        const auto maxAt = std::find_if(properties.begin(), properties.end(),
                                        [](const GridProperty* p) { return p->id == PropertyId::MaxDate; });
        SetMinMaxDate(std::get<Date>(values[i]), std::get<Date>(values[maxAt - properties.begin()]));
      } else {
        properties[i]->set(*this, values[i]);
      }
      if (life.expired()) return;
    }
    if (mScheduleItems) mScheduleItems->Internal().SetDirty(false);
  } catch (...) {
    if (life.expired()) return;
    ReportFailure("ResetSeriesProps");
  }
}

}  // namespace vantrel::grid
