#include "vantrel/grid/grid_engine.h"

#include <utility>

#include "vantrel/grid/item_layout.h"
#include "vantrel/platform/placement.h"
#include "vantrel/platform/services.h"
#include "vantrel/platform/widget_factory.h"

namespace vantrel::grid {

namespace {
// The hold-to-drag delay and the drag's scroll pace (Timer1, Timer2), and the
// tick that hides the floating tip (Timer3).
constexpr int32_t kHoldToDragMilliseconds = 200;
constexpr int32_t kDragScrollMilliseconds = 200;
constexpr int32_t kTipCheckMilliseconds = 1000;

constexpr const char* kScheduleOwner = "Schedule";
constexpr const char* kRoomScheduleOwner = "RoomSchedule";
constexpr const char* kCategoriesName = "Categories";

// Conflicts are searched per day in the day grid and per room in the room grid.
constexpr int32_t kConflictsPerDay = 1;
constexpr int32_t kConflictsPerRoom = 2;

}  // namespace

GridEngine::GridEngine(GridKind kind, const platform::Services& services,
                       std::unique_ptr<platform::HostContainer> site)
    : mKind(kind), mServices(services), mSite(std::move(site)) {
  if (!mSite) mSite = mServices.widgets->CreateControlSite(nullptr, OwnerName());
  CreateChildren();
}

GridEngine::~GridEngine() = default;

const char* GridEngine::OwnerName() const {
  return mKind == GridKind::Days ? kScheduleOwner : kRoomScheduleOwner;
}

void GridEngine::CreateChildren() {
  platform::WidgetFactory& widgets = *mServices.widgets;
  mScreenWindow = widgets.CreatePictureBox(mSite.get(), "picScreen");
  mScreen = mServices.surfaces->CreateSurface(0, 0);
  mVScroll = widgets.CreateScrollBar(mSite.get(), "VScroll", platform::Orientation::Vertical);
  mHScroll = widgets.CreateScrollBar(mSite.get(), "HScroll", platform::Orientation::Horizontal);
  mText = mServices.surfaces->CreateSurface(0, 0);
  mText->SetFont(mScreen->Font());
  mTimer1 = widgets.CreateTimer();
  mTimer1->SetInterval(kHoldToDragMilliseconds);
  mTimer2 = widgets.CreateTimer();
  mTimer2->SetInterval(kDragScrollMilliseconds);
  mTimer3 = widgets.CreateTimer();
  mTimer3->SetInterval(kTipCheckMilliseconds);
  mIcon = widgets.CreatePictureBox(mSite.get(), "imgIcon");
  mIcon->SetVisible(false);
  ConnectScrollBar(*mVScroll, mVScrollChange, mVScrollFocus);
  ConnectScrollBar(*mHScroll, mHScrollChange, mHScrollFocus);
  ConnectPointerHandling();
}

void GridEngine::ConnectScrollBar(platform::ScrollBar& bar, Connection& change, Connection& gotFocus) {
  change = bar.Change.Connect([this] { OnScrollChange(); });
  // A click on a bar must not take the keyboard away from the grid.
  gotFocus = bar.GotFocus.Connect([this] { mScreenWindow->SetFocus(); });
  // Scroll, raised while a thumb is dragged, belongs to the pointer handling
  // (the floating tip); the grid itself follows only on Change.
}

void GridEngine::OnScrollChange() {
  // While the button is held on the grid (an item dragged past the edge
  // scrolls the view), the drop repaints. Otherwise the floating tip, shown
  // while a thumb was dragged, goes before the repaint.
  if (!mMouseDown) {
    HideFloatingTip();
    const std::weak_ptr<bool> life = mLife;
    Refresh();
    if (life.expired()) return;
  } else {
    mScrolledWhilePressed = true;
  }
  mScreenWindow->SetFocus();
}

// ---- Collections and their events ----

// Each replacement stops listening before the old collection is let go: its
// destruction clears it, and that must not reach this control any more.
void GridEngine::SetScheduleItems(std::shared_ptr<clsScheduleCol> items) {
  mItemsRefresh.Disconnect();
  mScheduleItems = std::move(items);
  ListenToScheduleItems();
  // The history's steps name the old collection's items: undoing them could
  // no longer show on this one.
  mUndo->Clear();
  WatchJournals();
  // Conflicts are searched among the items the control shows: a replaced
  // collection must not leave them computed on the old one.
  if (mConflicts) {
    mConflicts->Internal().SetScheduleItems(mScheduleItems);
    mConflicts->Internal().SetIsCurrent(false);
  }
}

void GridEngine::SetCategories(std::shared_ptr<clsCategoryCol> categories) {
  mCategoryAdded.Disconnect();
  mCategoryRemoved.Disconnect();
  mCategories = std::move(categories);
  ListenToCategories();
  mUndo->Clear();
  WatchJournals();
}

void GridEngine::SetRooms(std::shared_ptr<clsRoomCol> rooms) {
  mRoomAdded.Disconnect();
  mRoomRemoved.Disconnect();
  mRooms = std::move(rooms);
  ListenToRooms();
  mUndo->Clear();
  WatchJournals();
  // The room grid's conflicts are grouped by the rooms of this list.
  if (mConflicts) {
    mConflicts->Internal().SetRooms(mRooms);
    mConflicts->Internal().SetIsCurrent(false);
  }
}

const std::shared_ptr<clsConflictCol>& GridEngine::Conflicts() {
  if (!mConflicts) {
    mConflicts = std::make_shared<clsConflictCol>();
    mConflicts->Internal().SetScheduleItems(mScheduleItems);
    mConflicts->Internal().SetRooms(mRooms);
    mConflicts->Internal().SetMessageBoxes(mServices.messageBoxes);
  }
  return mConflicts;
}

void GridEngine::SetConflicts(std::shared_ptr<clsConflictCol> conflicts) {
  mConflicts = std::move(conflicts);
  // The collection reports through this control's box service from now on.
  if (mConflicts) mConflicts->Internal().SetMessageBoxes(mServices.messageBoxes);
}

void GridEngine::ListenToScheduleItems() {
  if (mScheduleItems) mItemsRefresh = mScheduleItems->GoRefresh.Connect([this] { OnItemsChanged(); });
}

void GridEngine::ListenToCategories() {
  if (!mCategories) return;
  mCategoryAdded = mCategories->CatAdded.Connect([this] { Refresh(); });
  mCategoryRemoved = mCategories->CatRemoved.Connect([this] { Refresh(); });
}

void GridEngine::ListenToRooms() {
  if (!mRooms) return;
  mRoomAdded = mRooms->ItemAdded.Connect([this] { Refresh(); });
  mRoomRemoved = mRooms->ItemRemoved.Connect([this] { Refresh(); });
}

void GridEngine::OnItemsChanged() {
  Conflicts()->Internal().SetIsCurrent(false);
  // Hosts count on a repaint for every GoRefresh; an addition out of view is
  // known (mQuietAddition) but still repainted until that is opt-in.
  mQuietAddition = nullptr;
  Refresh();
}

void GridEngine::OnItemRecords(const ChangeBatch& batch) {
  mQuietAddition = nullptr;
  if (batch.size() != 1 || batch.front().kind != ChangeKind::Added) return;
  const auto* item = std::get_if<std::shared_ptr<clsScheduleEl>>(&batch.front().object);
  if (!item || !*item || !mScheduleItems || batch.front().position != mScheduleItems->Count()) return;
  try {
    if (AddedItemLeavesPictureAlone(**item)) mQuietAddition = item->get();
  } catch (const std::exception&) {
    // A view that cannot place the item repaints, and reports there what fails.
  }
}

bool GridEngine::AddedItemLeavesPictureAlone(const clsScheduleEl& item) const {
  if (!mAutoRedraw || Busy()) return false;
  // The bars mark every item of every day: one with a category or a choice changes them.
  if (mCategoryBar && !item.Category().IsEmpty()) return false;
  const clsSchCategoryCol& choices = *item.Categories();
  for (int32_t k = 1; k <= choices.Count(); ++k)
    if (!choices.At(k)->Name().empty()) return false;
  const GridState g = State();
  const ItemPass pass = PrepareItemPass(g);
  const int64_t column = ItemColumn(item, pass, mKind, mRooms.get());
  return column < pass.columns.first || column > pass.columns.last;
}

// ---- Host entry points ----

void GridEngine::EnsureCollections() {
  if (!mScheduleItems) SetScheduleItems(std::make_shared<clsScheduleCol>());
  if (!mCategories) {
    SetCategories(std::make_shared<clsCategoryCol>());
    mCategories->SetName(kCategoriesName);
  }
  if (mKind == GridKind::Rooms && !mRooms) SetRooms(std::make_shared<clsRoomCol>());
  Conflicts()->Internal().SetMode(mKind == GridKind::Days ? kConflictsPerDay : kConflictsPerRoom);
}

// The table's defaults, straight into the members. The font stays the
// surface's own, the row height follows it, and the control stays enabled.
void GridEngine::InitProperties() {
  EnsureCollections();
  for (const GridProperty& property : GridProperties()) {
    const platform::PropertyDescriptor& d = property.descriptor;
    if (d.setOnInit && d.defaultSource == platform::DefaultSource::Fixed)
      property.load(*this, FromStoreValue(d.type, d.defaultValue));
  }
  Settings()->SetFont(mScreen->Font());
  UpdateFontMetrics();
  StoreSeriesProps();
}

void GridEngine::Resize(int32_t width, int32_t height) {
  mControlWidth = width;
  mControlHeight = height;
  LayOutChildren();
  Refresh();
}

void GridEngine::LayOutChildren() {
  const int32_t barWidth = VScrollWidth();
  const int32_t barHeight = HScrollHeight();
  const int32_t innerWidth = mControlWidth - barWidth;
  const int32_t innerHeight = mControlHeight - barHeight;
  // Each move runs even when the one before failed: a control smaller than its
  // bars lays out what it can.
  try {
    mScreenWindow->Move({0, 0, platform::PixelsToTwips(innerWidth), platform::PixelsToTwips(innerHeight)});
    mScreen->Resize(innerWidth, innerHeight);
  } catch (const Error&) {
  }
  try {
    mVScroll->Move({platform::PixelsToTwips(innerWidth), 0, mVScroll->Geometry().width,
                    platform::PixelsToTwips(innerHeight)});
  } catch (const Error&) {
  }
  try {
    mHScroll->Move({0, platform::PixelsToTwips(innerHeight), platform::PixelsToTwips(innerWidth),
                    mHScroll->Geometry().height});
  } catch (const Error&) {
  }
}

void GridEngine::Show() {
  // The floating tip is a window of the desktop, so that it can show over the
  // host's window and beyond it.
  try {
    if (!mToolTip) mToolTip = mServices.screen->CreateTipWindow();
  } catch (const Error&) {
  }
  // The about box as a splash that closes itself; whatever it meets, the
  // control still shows.
  try {
    OpenAboutWindow({mServices, Icon(), true});
  } catch (...) {
  }
}

ControlIcon GridEngine::Icon() const {
  return IconOf(mKind == GridKind::Rooms ? ControlIconKind::RoomSchedule : ControlIconKind::Schedule);
}

void GridEngine::Terminate() {
  if (mConflicts) mConflicts->Internal().SetScheduleItems(nullptr);
  mConflicts.reset();
  SetSelectedItem(nullptr);
  SetCategories(nullptr);
  SetScheduleItems(nullptr);
}

}  // namespace vantrel::grid
