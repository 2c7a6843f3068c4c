// Adding an item by holding Ctrl and dragging a band down the grid. The band
// is a dotted outline drawn by exclusive or straight onto the window image,
// so drawing it twice removes it and the stored picture never sees it; the
// surface is in band mode for exactly as long as the band lives.
//
// The release raises BeforeAdd, may open the item dialog and raises
// AfterAdd: each may run host code that destroys the control, so the commit
// checks that the engine lives after each of them.

#include <memory>
#include <string>

#include "vantrel/core/color.h"
#include "vantrel/grid/add_band.h"
#include "vantrel/grid/grid_engine.h"
#include "vantrel/grid/hit_test.h"
#include "vantrel/grid/item_questions.h"
#include "vantrel/grid/object_required.h"
#include "vantrel/model/globals.h"

namespace vantrel::grid {

namespace {
// Bright green: red 0, green 255, blue 0.
constexpr Color kBandColor = 0x0000FF00;
// Room grid items carry no day of their own: they are all dated 1 January 1980.
constexpr Date kRoomItemDate = 29221;
constexpr double kMinutesPerHour = 60;
}  // namespace

void GridEngine::BeginAddDrag(float x, float y) {
  const int32_t px = WholePixels(x);
  const int32_t py = WholePixels(y);
  if (py < GetHeaderHeight()) return;
  const Date t = GetTimeFromY(py);
  const Date dayEnd = AddMinutes(mStartTime, mDayLength * kMinutesPerHour);
  const bool inDay = (mStartTime <= t || DatesEqual(mStartTime, t)) && t < dayEnd;
  if (mKind == GridKind::Days) {
    if (!inDay) return;
    const Date d = GetDateFromX(px);
    if (d < mMinDate || d > AddDays(mMinDate, static_cast<double>(GetDaySpan()))) return;
  } else {
    const int64_t room = GetRoomFromX(px);
    if (room < 1 || room > GetRoomCount() || !inDay) return;
  }
  mAddingItem = true;
  mBandStartX = mBandEndX = px;
  mBandStartY = mBandEndY = py;
  // The band is combined with what the window shows: that must be the stored
  // picture, not one a present still waits to replace.
  mScreen->Present();
  mScreen->SetDrawMode(platform::DrawMode::Band);
}

void GridEngine::TrackAddDrag(float x, float y) {
  DrawBand();
  mBandEndX = WholePixels(x);
  mBandEndY = WholePixels(y);
  DrawBand();
}

void GridEngine::DrawBand() {
  // The band's pen and hollow inside are its own: the repaints rely on the
  // drawing state they left, so it is put back.
  platform::Surface& screen = *mScreen;
  const Color pen = screen.DrawColor();
  const platform::FillMode fill = screen.FillMode();
  screen.SetDrawColor(kBandColor);
  screen.SetFillMode(platform::FillMode::Hollow);
  screen.Rectangle(mBandStartX, mBandStartY, mBandEndX, mBandEndY);
  screen.SetDrawColor(pen);
  screen.SetFillMode(fill);
}

void GridEngine::EndAddDrag(bool cancel) {
  // The control never confines the pointer, so there is no confinement to release.
  DrawBand();
  mScreen->SetDrawMode(platform::DrawMode::Normal);
  // A Ctrl+click, or a band that collapsed to a line, adds nothing and says nothing.
  if (mBandStartX == mBandEndX || mBandStartY == mBandEndY) return;
  if (cancel) return;
  CommitAddBand();
}

void GridEngine::CommitAddBand() {
  const std::weak_ptr<bool> life = mLife;
  bool cancel = false;
  // Raised before the band is checked: the host hears of bands that are then refused.
  BeforeAdd.Raise(cancel);
  if (life.expired() || cancel) return;

  if (mBandStartY >= mBandEndY) return ShowAddMessage(kEndBeforeStartText);
  if (mKind == GridKind::Days) {
    if (GetDateFromX(mBandStartX) != GetDateFromX(mBandEndX)) return ShowAddMessage(kSpansDaysText);
  } else if (GetRoomFromX(mBandStartX) != GetRoomFromX(mBandEndX)) {
    return ShowAddMessage(kSpansRoomsText);
  }
  const Date startTime = GetTimeFromY(mBandStartY);
  const int32_t length = BandLength(mBandStartY, mBandEndY, mRowHeight, mScheduleIncrement);
  if (length == 0) return ShowAddMessage(kNoTimeText);

  {
    // The addition and the dialog that follows it are one step.
    const CommandStep step(*this, "Add item");
    const std::shared_ptr<clsScheduleCol> items = mScheduleItems;
    if (mKind == GridKind::Days) {
      Required(items).Add("", GetDateFromX(mBandStartX), startTime, length, "");
    } else {
      const int32_t room = static_cast<int32_t>(GetRoomFromX(mBandStartX));
      const std::string roomName = Required(mRooms).Item(Variant(room))->Name();
      Required(items).Add("", kRoomItemDate, startTime, length, "", Variant(), roomName);
    }
    if (life.expired()) return;
    if (mAllowAddDialog) {
      EditItem(Required(mScheduleItems).Count());
      if (life.expired()) return;
    }
  }
  AfterAdd.Raise(Required(mScheduleItems).Count());
}

void GridEngine::ShowAddMessage(const std::string& text) {
  const std::shared_ptr<MessageBoxService> boxes = mServices.messageBoxes;
  boxes->Show(AddRefusal(text));
}

}  // namespace vantrel::grid
