// The planner's properties: validate (a failure changes nothing), store,
// repaint, tell the host; each property takes the steps that apply to it.
// Kept together so that they can move onto the controls' descriptor table.

#include <algorithm>
#include <iterator>

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/error.h"
#include "vantrel/core/error_numbers.h"
#include "vantrel/core/serial_date_range.h"
#include "vantrel/planner/planner_engine.h"

namespace vantrel::planner {

namespace {
constexpr int32_t kIncrements[] = {5, 10, 15, 20, 30, 60};
constexpr int32_t kDefaultIncrement = 30;
constexpr int32_t kShortestDay = 1;
constexpr int32_t kLongestDay = 24;
constexpr int32_t kMinutesPerHour = 60;

// Minutes left in the day after the start time: 1440 less the minutes from
// midnight of day zero, so a start time with a date part leaves none or more than a day.
int64_t MinutesLeftAfter(Date startTime) { return kMinutesPerDay - MinutesBetween(0, startTime); }
}  // namespace

void PlannerEngine::SetRowHeight(int32_t value) {
  mRowHeight = std::max(value, MinimumRowHeight());
  Refresh();
}

void PlannerEngine::SetBackColor(Color value) {
  mBackColor = value;
  Refresh();
  NotifyHost("BackColor");
}

void PlannerEngine::SetForeColor(Color value) {
  mForeColor = value;
  Refresh();
  NotifyHost("ForeColor");
}

bool PlannerEngine::Enabled() const { return mSite->Enabled(); }

void PlannerEngine::SetEnabled(bool value) {
  mSite->SetEnabled(value);
  Refresh();
  NotifyHost("Enabled");
}

platform::FontPtr PlannerEngine::Font() const { return mScreen->Font(); }

void PlannerEngine::SetFont(platform::FontPtr font) {
  if (!font) throw Error(errnum::kObjectNotSet);
  mScreen->SetFont(font);
  mText->SetFont(font);
  UpdateFontMetrics();
  Refresh();
  NotifyHost("Font");
}

void PlannerEngine::SetMinDate(Date value) {
  RequireSerialDate(value);
  if (DaysBetween(value, mMaxDate) < 0) throw Error(errnum::kMinDateAfterMaxDate);
  mMinDate = value;
  Refresh();
  NotifyHost("MinDate");
}

void PlannerEngine::SetMaxDate(Date value) {
  RequireSerialDate(value);
  if (DaysBetween(mMinDate, value) < 0) throw Error(errnum::kMaxDateBeforeMinDate);
  mMaxDate = value;
  Refresh();
  NotifyHost("MaxDate");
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
  ApplyStartTime(value);
}

void PlannerEngine::ApplyStartTime(Date value) {
  mStartTime = value;
  const int64_t left = MinutesLeftAfter(value);
  if (left < static_cast<int64_t>(mDayLength) * kMinutesPerHour)
    SetDayLength(static_cast<int32_t>(IntDiv(left, kMinutesPerHour)));
  Refresh();
  NotifyHost("StartTime");
}

void PlannerEngine::SetDayLength(int32_t value) {
  if (value < kShortestDay || value > kLongestDay) throw Error(errnum::kDayLengthOutOfRange);
  if (MinutesLeftAfter(mStartTime) < static_cast<int64_t>(value) * kMinutesPerHour)
    throw Error(errnum::kDayLengthOverlapsNextDay);
  mDayLength = value;
  Refresh();
  NotifyHost("DayLength");
}

void PlannerEngine::SetApptColor(Color value) {
  mApptColor = value;
  Refresh();
  NotifyHost("ApptColor");
}

void PlannerEngine::SetScheduleIncrement(int32_t value) {
  if (std::find(std::begin(kIncrements), std::end(kIncrements), value) == std::end(kIncrements))
    value = kDefaultIncrement;
  mScheduleIncrement = value;
  Refresh();
  NotifyHost("ScheduleIncrement");
}

void PlannerEngine::SetCategoryBar(bool value) {
  mCategoryBar = value;
  Refresh();
  NotifyHost("CategoryBar");
}

void PlannerEngine::SetUseOtherCategories(bool value) {
  mUseOtherCategories = value;
  Refresh();
  NotifyHost("UseOtherCategories");
}

// The width follows at the next resize.
void PlannerEngine::SetAutoWidth(bool value) {
  mAutoWidth = value;
  NotifyHost("AutoWidth");
}

}  // namespace vantrel::planner
