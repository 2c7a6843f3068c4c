// The planner's properties: validate (a failure changes nothing), store,
// repaint, tell the host; the controls' property table says which of these
// steps each property takes in the planner.

#include <algorithm>
#include <iterator>
#include <utility>

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/error.h"
#include "vantrel/core/error_numbers.h"
#include "vantrel/core/serial_date_range.h"
#include "vantrel/planner/planner_engine.h"
#include "vantrel/planner/planner_property_table.h"

namespace vantrel::planner {

namespace {
using grid::PropertyId;

constexpr int32_t kIncrements[] = {5, 10, 15, 20, 30, 60};
constexpr int32_t kDefaultIncrement = 30;
constexpr int32_t kShortestDay = 1;
constexpr int32_t kLongestDay = 24;
constexpr int32_t kMinutesPerHour = 60;

// Minutes left in the day after the start time: 1440 less the minutes from
// midnight of day zero, so a start time with a date part leaves none or more than a day.
int64_t MinutesLeftAfter(Date startTime) { return kMinutesPerDay - MinutesBetween(0, startTime); }
}  // namespace

template <class T>
void PlannerEngine::WriteProperty(grid::PropertyId id, T& member, T value) {
  member = std::move(value);
  RepaintAndNotify(id);
}

void PlannerEngine::RepaintAndNotify(grid::PropertyId id) {
  const platform::PropertyDescriptor& descriptor = grid::DescriptorOf(id);
  const platform::WriteEffects effects = descriptor.EffectsFor(platform::ControlKind::WeekPlanner);
  const std::weak_ptr<bool> life = mLife;
  if (effects & platform::kRepaint) Refresh();
  if (life.expired()) return;
  if (effects & platform::kNotify) NotifyHost(descriptor.name);
}

// Rows never get lower than the font needs.
void PlannerEngine::SetRowHeight(int32_t value) {
  WriteProperty(PropertyId::RowHeight, mRowHeight, std::max(value, MinimumRowHeight()));
}

void PlannerEngine::SetBackColor(Color value) { WriteProperty(PropertyId::BackColor, mBackColor, value); }
void PlannerEngine::SetForeColor(Color value) { WriteProperty(PropertyId::ForeColor, mForeColor, value); }
void PlannerEngine::SetApptColor(Color value) { WriteProperty(PropertyId::ApptColor, mApptColor, value); }
void PlannerEngine::SetCategoryBar(bool value) { WriteProperty(PropertyId::CategoryBar, mCategoryBar, value); }
void PlannerEngine::SetUseOtherCategories(bool value) {
  WriteProperty(PropertyId::UseOtherCategories, mUseOtherCategories, value);
}
// The width follows at the next resize.
void PlannerEngine::SetAutoWidth(bool value) { WriteProperty(PropertyId::AutoWidth, mAutoWidth, value); }

bool PlannerEngine::Enabled() const { return mSite->Enabled(); }

void PlannerEngine::SetEnabled(bool value) {
  mSite->SetEnabled(value);
  RepaintAndNotify(PropertyId::Enabled);
}

platform::FontPtr PlannerEngine::Font() const { return mScreen->Font(); }

void PlannerEngine::SetFont(platform::FontPtr font) {
  if (!font) throw Error(errnum::kObjectNotSet);
  mScreen->SetFont(font);
  mText->SetFont(font);
  UpdateFontMetrics();
  RepaintAndNotify(PropertyId::Font);
}

void PlannerEngine::SetMinDate(Date value) {
  RequireSerialDate(value);
  if (DaysBetween(value, mMaxDate) < 0) throw Error(errnum::kMinDateAfterMaxDate);
  WriteProperty(PropertyId::MinDate, mMinDate, value);
}

void PlannerEngine::SetMaxDate(Date value) {
  RequireSerialDate(value);
  if (DaysBetween(mMinDate, value) < 0) throw Error(errnum::kMaxDateBeforeMinDate);
  WriteProperty(PropertyId::MaxDate, mMaxDate, value);
}

void PlannerEngine::SetMinMaxDate(Date minDate, Date maxDate) {
  RequireSerialDate(minDate);
  RequireSerialDate(maxDate);
  if (DaysBetween(minDate, maxDate) < 0) throw Error(errnum::kMaxDateBeforeMinDate);
  mMinDate = minDate;
  mMaxDate = maxDate;
  Refresh();
}

// Whole hours only. The day is shortened so that it ends by midnight; a value
// that leaves no whole hour for the day (one with a date part) is refused
// before anything is stored, rather than stored with the shortening failing.
void PlannerEngine::SetStartTime(Date value) {
  RequireSerialDate(value);
  const DateParts parts = PartsOf(value);
  if (parts.minute != 0 || parts.second != 0) throw Error(errnum::kStartTimeNotWholeHour);
  const int64_t left = MinutesLeftAfter(value);
  if (left < static_cast<int64_t>(mDayLength) * kMinutesPerHour) {
    const int64_t hours = IntDiv(left, kMinutesPerHour);
    if (hours < kShortestDay || hours > kLongestDay) throw Error(errnum::kDayLengthOutOfRange);
  }
  mStartTime = value;
  if (left < static_cast<int64_t>(mDayLength) * kMinutesPerHour)
    SetDayLength(static_cast<int32_t>(IntDiv(left, kMinutesPerHour)));
  RepaintAndNotify(PropertyId::StartTime);
}

void PlannerEngine::SetDayLength(int32_t value) {
  if (value < kShortestDay || value > kLongestDay) throw Error(errnum::kDayLengthOutOfRange);
  if (MinutesLeftAfter(mStartTime) < static_cast<int64_t>(value) * kMinutesPerHour)
    throw Error(errnum::kDayLengthOverlapsNextDay);
  WriteProperty(PropertyId::DayLength, mDayLength, value);
}

void PlannerEngine::SetScheduleIncrement(int32_t value) {
  if (std::find(std::begin(kIncrements), std::end(kIncrements), value) == std::end(kIncrements))
    value = kDefaultIncrement;
  WriteProperty(PropertyId::ScheduleIncrement, mScheduleIncrement, value);
}

}  // namespace vantrel::planner
