// The engine's geometry getters: a snapshot of the current state handed to
// the plain layout functions.

#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/drop_target.h"
#include "vantrel/grid/object_required.h"
#include "vantrel/core/arithmetic.h"
#include "vantrel/platform/placement.h"
#include "vantrel/platform/locale.h"
#include "vantrel/platform/services.h"

namespace vantrel::grid {

namespace {
// The line height of the grid is the height of this text in the surface font.
constexpr const char* kLineHeightSample = "A";
}  // namespace

// Scroll-bar geometry is kept in twips, so dividing by kTwipsPerPixel turns it into pixels for the
// layout functions; the division is integral, so any fraction of a pixel is dropped.
int32_t GridEngine::VScrollWidth() const { return mVScroll->Geometry().width / platform::kTwipsPerPixel; }
int32_t GridEngine::HScrollHeight() const { return mHScroll->Geometry().height / platform::kTwipsPerPixel; }

// A fresh GridState is built on every call, and each Get* wrapper below calls this, so a result
// reflects the scroll positions, font metrics and bar flags at the moment of the call. Nothing is
// cached between calls.
GridState GridEngine::State() const {
  GridState g;
  g.kind = mKind;
  g.controlWidth = mControlWidth;
  g.controlHeight = mControlHeight;
  g.surfaceWidth = mScreen->Width();
  g.surfaceHeight = mScreen->Height();
  g.vScrollWidth = VScrollWidth();
  g.hScrollHeight = HScrollHeight();
  g.lineHeight = mScreen->TextHeight(kLineHeightSample);
  g.columnWidth = mColumnWidth;
  g.rowHeight = mRowHeight;
  g.timeMarginWidth = mTimeMarginWidth;
  g.categoryBarWidth = GetCategoryBarWidth();
  // Index 0 asks for the summed width of every other-category group, not for one group.
  g.otherBarsWidth = GetOtherBarsWidth(0);
  g.startTime = mStartTime;
  g.scheduleIncrement = mScheduleIncrement;
  g.dayLength = mDayLength;
  g.minDate = mMinDate;
  g.maxDate = mMaxDate;
  // The room collection is read only for Rooms grids; for other kinds roomCount keeps whatever
  // GridState starts with.
  if (mKind == GridKind::Rooms) g.roomCount = Required(mRooms).Count();
  g.hPosition = mHScroll->Value();
  g.vPosition = mVScroll->Value();
  return g;
}

// State copies mColumnWidth, mRowHeight and mTimeMarginWidth as stored, so after the font changes
// this must run before the layout getters see sizes that match the new font.
void GridEngine::UpdateFontMetrics() {
  const FontMetrics metrics = MetricsForPointSize(Font()->Size());
  mColumnWidth = metrics.columnWidth;
  mRowHeight = metrics.rowHeight;
  mTimeMarginWidth = metrics.timeMarginWidth;
}

// This is worked out from the current font without writing mRowHeight, so it can differ from
// mRowHeight when this method and UpdateFontMetrics see different font sizes.
int32_t GridEngine::MinimumRowHeight() const { return MetricsForPointSize(Font()->Size()).rowHeight; }

int32_t GridEngine::GetCategoryBarWidth() const {
  // No category bar means zero width; past this check the bar exists, which is why true is passed
  // below.
  if (!mCategoryBar) return 0;
  const clsCategoryCol& categories = Required(mCategories);
  return CategoryBarWidth(true, categories.Count(), mScreen->TextWidth(categories.Name()));
}

int32_t GridEngine::GetOtherBarsWidth(int32_t index) const {
  // Other bars take space only when the category bar is shown and other categories are on.
  if (!(mCategoryBar && mUseOtherCategories)) return 0;
  return OtherBarsWidthOf(*Required(mScheduleItems).Categories(), index);
}

// A positive index gives the width of the one group at that 1-based position. Zero or less sums
// groups 1 through Count. For example, groups with 3 and 1 categories and title widths 20 and 10
// give max(15, 24) + max(5, 14) = 38.
int32_t GridEngine::OtherBarsWidthOf(const clsSchCategorySuperCol& groups, int32_t index) const {
  const auto widthOf = [&](int32_t position) {
    const std::shared_ptr<clsCategoryCol> group = groups.Item(Variant(position));
    return OtherBarWidth(group->Count(), mScreen->TextWidth(group->Name()));
  };
  if (index > 0) return widthOf(index);
  int32_t total = 0;
  for (int32_t position = 1; position <= groups.Count(); ++position) total += widthOf(position);
  return total;
}

int32_t GridEngine::GetHeaderHeight() const { return grid::GetHeaderHeight(State()); }
int32_t GridEngine::GetRowCount() const { return grid::GetRowCount(State()); }
Date GridEngine::GetFirstVisibleTime() const { return grid::GetFirstVisibleTime(State()); }
int32_t GridEngine::GetVisibleRowCount() const { return grid::GetVisibleRowCount(State()); }
int32_t GridEngine::GetGridHeight() const { return grid::GetGridHeight(State()); }
int32_t GridEngine::GetGridWidth() const { return grid::GetGridWidth(State()); }
Date GridEngine::GetFirstVisibleDate() const { return grid::GetFirstVisibleDate(State()); }
int32_t GridEngine::GetFirstVisibleRoom() const { return grid::GetFirstVisibleRoom(State()); }
int64_t GridEngine::GetDaySpan() const { return grid::GetDaySpan(State()); }
int32_t GridEngine::GetRoomCount() const { return grid::GetRoomCount(State()); }
// Both counts come from the same function: the snapshot's kind picks the cap, the day span for
// Days grids and the room count for Rooms grids.
int64_t GridEngine::GetVisibleDayCount() const { return grid::GetVisibleColumnCount(State()); }
int64_t GridEngine::GetVisibleRoomCount() const { return grid::GetVisibleColumnCount(State()); }

// Unlike its neighbours, this getter goes through RowTimeThroughLocale with the locale service
// instead of calling a grid:: function with the same name.
Date GridEngine::GetTimeFromY(double y) const { return RowTimeThroughLocale(State(), *mServices.locale, y); }

Date GridEngine::GetDateFromX(double x) const { return grid::GetDateFromX(State(), x); }
int64_t GridEngine::GetRoomFromX(double x) const { return grid::GetRoomFromX(State(), x); }

}  // namespace vantrel::grid
