// Bringing an item, a day, a time or a room into view, and the two dialogs
// about the schedule as a whole: the category legend and the schedule
// properties. Scrolling goes through the bars, whose change repaints.

#include <memory>

#include "vantrel/core/arithmetic.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/object_required.h"
#include "vantrel/model/globals.h"

namespace vantrel::grid {

namespace {
// A position that would leave the bar's range, or sits at its end, shows the
// last page.
int32_t PositionInView(int64_t wanted, const platform::ScrollBar& bar) {
  if (wanted < bar.Min() || wanted >= bar.Max()) return bar.Max();
  return static_cast<int32_t>(wanted);
}
}  // namespace

bool GridEngine::ShowItem(int32_t index) {
  if (index < 0 || index > Required(mScheduleItems).Count()) return false;
  // Position 0 passes the test above and fails here with the collection's error.
  const std::shared_ptr<clsScheduleEl> item = mScheduleItems->Item(Variant(index));
  if (mKind == GridKind::Days) {
    ShowDay(item->ItemDate());
  } else {
    ShowRoom(Variant(item->Room()));
  }
  ShowTime(item->StartTime());
  return true;
}

bool GridEngine::ShowDay(Date newDate) {
  // Compared as date-times: a time of day on the last day lies beyond it.
  if (newDate < mMinDate || newDate > mMaxDate) return false;
  mHScroll->SetValue(PositionInView(DaysBetween(mMinDate, newDate), *mHScroll));
  return true;
}

bool GridEngine::ShowTime(Date newTime) {
  const int64_t rows = IntDiv(MinutesBetween(mStartTime, newTime), mScheduleIncrement);
  Date dayEnd = AddMinutes(mStartTime, static_cast<double>(GetRowCount()) * mScheduleIncrement);
  // The start of the day itself is assigned again, which redraws the grid.
  if (DatesEqual(mStartTime, newTime)) SetStartTime(newTime);
  if (DatesEqual(dayEnd, newTime)) dayEnd = newTime;
  const bool afterStart = mStartTime <= newTime || DatesEqual(mStartTime, newTime);
  const bool beforeEnd = newTime <= dayEnd || DatesEqual(newTime, dayEnd);
  if (!afterStart || !beforeEnd) return false;
  mVScroll->SetValue(PositionInView(rows, *mVScroll));
  return true;
}

bool GridEngine::ShowRoom(const Variant& room) {
  const std::shared_ptr<MessageBoxService> boxes = mServices.messageBoxes;
  try {
    const clsRoomCol& rooms = Required(mRooms);
    const int32_t position = room.ReadsAsNumber() ? room.AsLong() : rooms.IndexOfName(room.AsText());
    if (position < 1 || position > rooms.Count()) return false;
    mHScroll->SetValue(PositionInView(int64_t{position} - 1, *mHScroll));
    return true;
  } catch (...) {
    ReportCaught(*boxes, "ShowRoom");
    return false;
  }
}

void GridEngine::ShowCategories(int32_t xTwips, int32_t yTwips) {
  const std::shared_ptr<ControlDialogs> dialogs = InstalledControlDialogs();
  if (!dialogs) return;
  const CommandStep step(*this, "Edit categories");
  dialogs->ShowCategoryLegend({xTwips, yTwips, mCategories});
}

void GridEngine::ShowPropertyWindow(bool readOnly) {
  const std::shared_ptr<ControlDialogs> dialogs = InstalledControlDialogs();
  if (!dialogs) return;
  SchedulePropertiesRequest request;
  request.properties = Settings();
  if (mKind == GridKind::Rooms) request.rooms = mRooms;
  request.scheduleType = mKind == GridKind::Days ? kDayScheduleType : kRoomScheduleType;
  if (mKind == GridKind::Days) {
    request.firstVisibleDay = GetFirstVisibleDate();
    request.visibleDayCount = static_cast<int32_t>(GetVisibleDayCount());
  } else {
    request.firstVisibleRoom = GetFirstVisibleRoom();
    request.visibleRoomCount = static_cast<int32_t>(GetVisibleRoomCount());
  }
  request.readOnly = readOnly;
  request.categories = mCategories;
  request.scheduleItems = mScheduleItems;
  const CommandStep step(*this, "Edit schedule properties");
  dialogs->ShowScheduleProperties(request);
}

}  // namespace vantrel::grid
