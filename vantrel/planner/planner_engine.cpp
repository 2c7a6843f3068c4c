/*
 * The engine behind the week planner: it builds the child widgets on a host site, holds the
 * property values, keeps its own copy of the host's items and lays the children out on each
 * resize. The constructor creates the children, ensures a category collection, loads the fixed
 * defaults and reads the font metrics, in that order. Resize goes to LayOut and then to Refresh,
 * which runs the drawing steps in a fixed order. Geometry comes from a PlannerState snapshot that
 * State builds from the widgets on each call. Every step that can show an error box checks the
 * weak pointer mLife afterwards and stops if the host destroyed the planner meanwhile.
 */
#include "vantrel/planner/planner_engine.h"

#include <memory>
#include <string>

#include "vantrel/core/arithmetic.h"
#include "vantrel/core/message_box.h"
#include "vantrel/model/globals.h"
#include "vantrel/platform/placement.h"
#include "vantrel/platform/widget_factory.h"

namespace vantrel::planner {

namespace {
// The interval of the timer whose Tick runs OnTipCheck.
constexpr int32_t kTipCheckMilliseconds = 1000;
constexpr int32_t kDaysPerWeek = 7;
constexpr const char* kOwner = "WeekPlanner";
constexpr const char* kCategoriesName = "Categories";
constexpr const char* kLineHeightSample = "A";
}  // namespace

PlannerEngine::PlannerEngine(const platform::Services& services, std::unique_ptr<platform::HostContainer> site)
    : mServices(services), mSite(std::move(site)) {
  // Without a site from the host, the engine makes its own control site with no parent.
  if (!mSite) mSite = mServices.widgets->CreateControlSite(nullptr, kOwner);
  CreateChildren();
  EnsureCategories();
  LoadInitialValues();
  // Only a control newly placed on a form sizes itself (InitProperties).
  mAutoWidth = false;
  // This runs after the loads, so the metrics follow the font as it stands once they are done.
  UpdateFontMetrics();
}

void PlannerEngine::EnsureCategories() {
  // Categories that are already held are kept, so a second call from InitProperties does not
  // replace them.
  if (mCategories) return;
  mCategories = std::make_shared<clsCategoryCol>();
  mCategories->SetName(kCategoriesName);
}

void PlannerEngine::LoadInitialValues() {
  for (const PlannerProperty& property : PlannerProperties()) {
    const platform::PropertyDescriptor& d = *property.descriptor;
    // Only properties that are marked to be set on init and that have a fixed default are loaded;
    // every other member keeps its initial value.
    if (!d.setOnInit || d.defaultSource != platform::DefaultSource::Fixed) continue;
    property.load(*this, grid::FromStoreValue(d.type, d.defaultValue));
  }
}

PlannerEngine::~PlannerEngine() = default;

void PlannerEngine::CreateChildren() {
  platform::WidgetFactory& widgets = *mServices.widgets;
  mScreenWindow = widgets.CreatePictureBox(mSite.get(), "picScreen");
  // The screen surface starts at 0 by 0 pixels; LayOut later gives it its size.
  mScreen = mServices.surfaces->CreateSurface(0, 0);
  // Any site shows the planner's picture, not only the planner widget of a front end.
  mScreenWindow->ShowSurface(mScreen);
  mHScroll = widgets.CreateCaptionedScrollBar(mSite.get(), "HScroll");
  mVScroll = widgets.CreateScrollBar(mSite.get(), "VScroll", platform::Orientation::Vertical);
  mText = mServices.surfaces->CreateSurface(0, 0);
  // mText is given the screen surface's font as it is at creation.
  mText->SetFont(mScreen->Font());
  mTimer3 = widgets.CreateTimer();
  mTimer3->SetInterval(kTipCheckMilliseconds);
  mIcon = widgets.CreatePictureBox(mSite.get(), "imgIcon");
  mIcon->SetVisible(false);

  // The connections are held in members, so each handler stays connected as long as its member
  // lives. Both scroll bars pass focus on to the picture box, so key presses reach KeyPressed.
  mWeekChange = mHScroll->Change.Connect([this] { OnWeekChange(); });
  mWeekFocus = mHScroll->GotFocus.Connect([this] { mScreenWindow->SetFocus(); });
  mTimeChange = mVScroll->Change.Connect([this] { OnTimeChange(); });
  mTimeFocus = mVScroll->GotFocus.Connect([this] { mScreenWindow->SetFocus(); });
  mTimeThumb = mVScroll->Scroll.Connect([this] { OnTimeThumb(); });
  mTipTick = mTimer3->Tick.Connect([this] { OnTipCheck(); });
  mScreenKey = mScreenWindow->KeyDown.Connect([this](int16_t& code, int16_t shift) { KeyPressed(code, shift); });
}

// ---- Host entry points ----

void PlannerEngine::InitProperties() {
  // The constructor never creates the item collection, so it is created here if it is missing.
  ScheduleItems();
  EnsureCategories();
  LoadInitialValues();
  UpdateFontMetrics();
}

void PlannerEngine::Resize(int32_t width, int32_t height) {
  mControlWidth = width;
  mControlHeight = height;
  LayOut();
}

// The bar's geometry is in twips; dividing by kTwipsPerPixel gives whole pixels, truncated.
int32_t PlannerEngine::VScrollWidth() const { return mVScroll->Geometry().width / platform::kTwipsPerPixel; }

// Each step runs even when the one before failed.
void PlannerEngine::LayOut() {
  const int32_t barWidth = VScrollWidth();
  if (mAutoWidth) {
    // The category bars are not counted: with them on, the last days lie
    // beyond the right edge, as the planner has always been laid out.
    mControlWidth = mTimeMarginWidth + kDaysPerWeek * GetDayWidth() + barWidth;
    try {
      const platform::TwipsRect at = mSite->Geometry();
      mSite->Move({at.left, at.top, platform::PixelsToTwips(mControlWidth), at.height});
    } catch (const Error&) {
    }
  }
  // The vertical bar begins at the top of the rows and fills the rest of the height below them.
  const int32_t top = planner::RowsTop(State());
  try {
    // The picture box and the surface take the width minus the vertical bar, which sits at the
    // right edge.
    mScreenWindow->Move({0, 0, platform::PixelsToTwips(mControlWidth - barWidth), platform::PixelsToTwips(mControlHeight)});
    mScreen->Resize(mControlWidth - barWidth, mControlHeight);
  } catch (const Error&) {
  }
  try {
    mVScroll->Move({platform::PixelsToTwips(mControlWidth - barWidth), platform::PixelsToTwips(top),
                    mVScroll->Geometry().width, platform::PixelsToTwips(mControlHeight - top)});
  } catch (const Error&) {
  }
  try {
    // The week bar spans the full width and keeps its own height, which State reads as the week
    // bar height.
    mHScroll->Move({0, 0, platform::PixelsToTwips(mControlWidth), mHScroll->Geometry().height});
  } catch (const Error&) {
  }
  Refresh();
}

void PlannerEngine::Show() {
  try {
    // The tip window is made once; if making it fails, the pointer stays empty and the next Show
    // tries again.
    if (!mToolTip) mToolTip = mServices.screen->CreateTipWindow();
  } catch (const Error&) {
  }
}

void PlannerEngine::Terminate() {
  // The item collection is emptied in place, so any other holder of the same collection sees it
  // empty too.
  mCategories.reset();
  if (mScheduleItems) mScheduleItems->Clear();
}

// ---- Items ----

const std::shared_ptr<clsScheduleCol>& PlannerEngine::ScheduleItems() {
  if (!mScheduleItems) mScheduleItems = std::make_shared<clsScheduleCol>();
  return mScheduleItems;
}

// Copies, so that the host's items never move under the planner: only what a
// box and its category mark need, and the name and text.
void PlannerEngine::SetScheduleItems(const std::shared_ptr<clsScheduleCol>& items) {
  clsScheduleCol& own = *ScheduleItems();
  // The collection is emptied first, so a null source leaves the planner with no items.
  own.Clear();
  if (!items) return;
  // The source is the host's: hold it while copying, whatever Add's events do.
  const std::shared_ptr<clsScheduleCol> source = items;
  for (int32_t i = 1; i <= source->Count(); ++i) {
    const std::shared_ptr<clsScheduleEl> item = source->Item(Variant(i));
    own.Add(item->Name(), item->ItemDate(), item->StartTime(), item->Length(), item->DisplayText(), item->Category(),
            item->Room());
  }
  // Gathered with the hand-over, so that the first repaint costs no more than the next.
  CurrentItemIndex();
}

// When the items changed, the last pass's boxes may belong to items since
// copied over or edited: every item starts as not drawn.
const PlannerItemIndex& PlannerEngine::CurrentItemIndex() {
  const clsScheduleCol& items = *ScheduleItems();
  // Before the rebuild, every item's box is reset and the drawn list is dropped, so no item keeps
  // a box from an older pass.
  if (!mItemIndex.IsCurrentFor(items)) {
    for (int32_t position = 1; position <= items.Count(); ++position) MarkNotDrawn(*items.At(position));
    mDrawnItems.clear();
    mItemIndex.Build(items);
  }
  return mItemIndex;
}

void PlannerEngine::MarkNotDrawn(clsScheduleEl& item) {
  // An item with no box has kNotDrawn for its left and top and a zero size.
  item.Internal().SetDrawLeft(clsScheduleEl::kNotDrawn);
  item.Internal().SetDrawTop(clsScheduleEl::kNotDrawn);
  item.Internal().SetDrawSize(0, 0);
}

// ---- Geometry ----

PlannerState PlannerEngine::State() const {
  // The snapshot is a value built fresh from the widgets and members, so it goes stale after any
  // scroll, resize or property change.
  PlannerState p;
  grid::GridState& g = p.grid;
  g.kind = grid::GridKind::Days;
  g.controlWidth = mControlWidth;
  g.controlHeight = mControlHeight;
  g.surfaceWidth = mScreen->Width();
  g.surfaceHeight = mScreen->Height();
  g.vScrollWidth = VScrollWidth();
  // The week bar height is the horizontal bar's height turned from twips into pixels; it also
  // serves as the grid's hScrollHeight.
  p.weekBarHeight = ToLong(platform::TwipsToPixels(mHScroll->Geometry().height));
  g.hScrollHeight = p.weekBarHeight;
  g.lineHeight = mScreen->TextHeight(kLineHeightSample);
  g.columnWidth = mColumnWidth;
  g.rowHeight = mRowHeight;
  g.timeMarginWidth = mTimeMarginWidth;
  g.categoryBarWidth = GetCategoryBarWidth();
  // An index of 0 asks for the sum of all group bars.
  g.otherBarsWidth = GetOtherBarsWidth(0);
  g.startTime = mStartTime;
  g.scheduleIncrement = mScheduleIncrement;
  g.dayLength = mDayLength;
  g.minDate = mMinDate;
  g.maxDate = mMaxDate;
  g.vPosition = mVScroll->Value();
  p.weekPosition = mHScroll->Value();
  return p;
}

void PlannerEngine::UpdateFontMetrics() {
  const grid::FontMetrics metrics = grid::MetricsForPointSize(Font()->Size());
  mColumnWidth = metrics.columnWidth;
  mRowHeight = metrics.rowHeight;
  mTimeMarginWidth = metrics.timeMarginWidth;
}

int32_t PlannerEngine::MinimumRowHeight() const { return grid::MetricsForPointSize(Font()->Size()).rowHeight; }

int32_t PlannerEngine::GetCategoryBarWidth() const {
  // The width is 0 while the bar is off or while no categories are held.
  if (!mCategoryBar || !mCategories) return 0;
  return grid::CategoryBarWidth(true, mCategories->Count(), mScreen->TextWidth(mCategories->Name()));
}

int32_t PlannerEngine::GetOtherBarsWidth(int32_t index) const {
  // Group bars count only when both flags are on and an item collection exists.
  if (!(mCategoryBar && mUseOtherCategories) || !mScheduleItems) return 0;
  const clsSchCategorySuperCol& groups = *mScheduleItems->Categories();
  const auto widthOf = [&](int32_t position) {
    const std::shared_ptr<clsCategoryCol> group = groups.Item(Variant(position));
    return grid::OtherBarWidth(group->Count(), mScreen->TextWidth(group->Name()));
  };
  // Positions start at 1. For example, with group widths of 30, 40 and 25, an index of 2 gives 40,
  // and an index of 0 or less gives 95.
  if (index > 0) return widthOf(index);
  int32_t total = 0;
  for (int32_t position = 1; position <= groups.Count(); ++position) total += widthOf(position);
  return total;
}

// Only at run time does a disabled planner draw in gray; in design mode it draws in its normal
// colours.
bool PlannerEngine::DisabledInRunMode() const { return !Enabled() && mSite->UserMode(); }

// ---- Refresh ----

void PlannerEngine::Refresh() {
  // A step that fails shows its error box, and the host may destroy the
  // planner from there (or from a bar's change report): the pass ends as
  // soon as it is gone.
  const std::weak_ptr<bool> life = mLife;
  try {
    const PlannerState p = State();
    mHScroll->SetMin(0);
    if (life.expired()) return;
    mHScroll->SetMax(WeekBarMax(p));
    if (life.expired()) return;
    mScreen->Clear();
    SetupScroll();
    if (life.expired()) return;
    DrawGridLines();
    if (life.expired()) return;
    // Without categories, neither the bars nor the item boxes are drawn.
    if (mCategories) {
      DrawCategoryBars();
      if (life.expired()) return;
      DrawOtherCategoryBars();
      if (life.expired()) return;
      DrawAppts();
      if (life.expired()) return;
    }
    DrawTimeMargin();
    DrawDayHeaders();
  } catch (...) {
    // A failure skips the rest of the drawing; if the planner survives the report, the caption
    // update and Present still run.
    if (life.expired() || !ReportFailure("Schedule.Refresh")) return;
  }
  try {
    UpdateWeekCaption();
  } catch (...) {
    if (!ReportFailure("Schedule.Refresh")) return;
  }
  mScreen->Present();
}

bool PlannerEngine::ReportFailure(const std::string& procedure) noexcept {
  const std::weak_ptr<bool> life = mLife;
  // Held for the box: the planner may be gone when it closes, and its services with it.
  const std::shared_ptr<MessageBoxService> boxes = mServices.messageBoxes;
  ReportCaught(*boxes, procedure);
  // A false result means the planner is gone, and the caller must not touch any of its members.
  return !life.expired();
}

// ---- Methods ----

bool PlannerEngine::ShowItem(int32_t index) {
  const clsScheduleCol& items = *ScheduleItems();
  // An index outside 0 to Count returns false without moving either bar.
  if (index < 0 || index > items.Count()) return false;
  const std::shared_ptr<clsScheduleEl> item = items.Item(Variant(index));
  const Date startTime = item->StartTime();
  ShowDay(item->ItemDate());
  ShowTime(startTime);
  return true;
}

bool PlannerEngine::ShowDay(Date newDate) {
  if (newDate < mMinDate || newDate > mMaxDate) return false;
  // The position is the number of whole weeks between the week starts; for example, week starts 14
  // days apart give position 2.
  int64_t p = DaysBetween(GetWeekStart(mMinDate), GetWeekStart(newDate)) / kDaysPerWeek;
  // A position outside the range from Min up to, but not including, Max is set to Max.
  if (p < mHScroll->Min() || p >= mHScroll->Max()) p = mHScroll->Max();
  mHScroll->SetValue(static_cast<int32_t>(p));
  return true;
}

bool PlannerEngine::ShowTime(Date newTime) {
  // For example, a start at 8:00 with an increment of 30 minutes puts 9:45 at row 105 / 30 = 3.
  int64_t row = IntDiv(MinutesBetween(mStartTime, newTime), mScheduleIncrement);
  Date end = AddMinutes(mStartTime, static_cast<double>(GetRowCount()) * mScheduleIncrement);
  if (DatesEqual(mStartTime, newTime)) SetStartTime(newTime);
  // DatesEqual lets a time at the day's end count as inside the day despite rounding in the
  // comparisons below.
  if (DatesEqual(end, newTime)) end = newTime;
  const bool afterStart = newTime >= mStartTime || DatesEqual(newTime, mStartTime);
  const bool beforeEnd = end >= newTime || DatesEqual(end, newTime);
  if (!(afterStart && beforeEnd)) return false;
  // A row outside the range from Min up to, but not including, Max is set to Max, in the same way
  // as ShowDay does.
  if (row < mVScroll->Min() || row >= mVScroll->Max()) row = mVScroll->Max();
  mVScroll->SetValue(static_cast<int32_t>(row));
  return true;
}

}  // namespace vantrel::planner
