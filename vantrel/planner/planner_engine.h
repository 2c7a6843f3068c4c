#pragma once
// The engine behind the WeekPlanner: its children, stored settings, its own
// copies of the items, the repaint pipeline, the pointer and key handling and
// the property store. Geometry comes from the plain functions of
// planner_geometry.h over a snapshot of this engine (State()).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vantrel/core/color.h"
#include "vantrel/core/event.h"
#include "vantrel/grid/category_lookup.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/planner/planner_events.h"
#include "vantrel/planner/planner_geometry.h"
#include "vantrel/planner/planner_item_index.h"
#include "vantrel/planner/planner_property_table.h"
#include "vantrel/planner/visible_marks.h"
#include "vantrel/platform/font.h"
#include "vantrel/platform/host_container.h"
#include "vantrel/platform/property_store.h"
#include "vantrel/platform/screen.h"
#include "vantrel/platform/scroll_bar.h"
#include "vantrel/platform/services.h"
#include "vantrel/platform/simple_widgets.h"
#include "vantrel/platform/surface.h"
#include "vantrel/platform/timer.h"

namespace vantrel::planner {

class PlannerEngine : public PlannerEvents {
 public:
  PlannerEngine(const platform::Services& services, std::unique_ptr<platform::HostContainer> site);
  ~PlannerEngine();
  PlannerEngine(const PlannerEngine&) = delete;
  PlannerEngine& operator=(const PlannerEngine&) = delete;

  // Host entry points.
  void InitProperties();
  void ReadProperties(const platform::PropertyStore& store);
  void WriteProperties(platform::PropertyStore& store);
  // The control's new size in pixels; lays out the children and repaints.
  void Resize(int32_t width, int32_t height);
  void Show();
  void Terminate();
  void Refresh();
  // ReportCaught under the procedure text, through this planner's boxes;
  // false when the host destroyed the planner while the box was open. Call
  // only from inside a catch block.
  bool ReportFailure(const std::string& procedure) noexcept;

  // Data members.
  const std::shared_ptr<clsCategoryCol>& Categories() const { return mCategories; }
  void SetCategories(std::shared_ptr<clsCategoryCol> categories) { mCategories = std::move(categories); }
  // The planner's own collection, created when missing.
  const std::shared_ptr<clsScheduleCol>& ScheduleItems();
  // Empties the own collection and copies the given items into it.
  void SetScheduleItems(const std::shared_ptr<clsScheduleCol>& items);

  // Properties (planner_properties.cpp).
  int32_t RowHeight() const { return mRowHeight; }
  void SetRowHeight(int32_t value);
  Color BackColor() const { return mBackColor; }
  void SetBackColor(Color value);
  Color ForeColor() const { return mForeColor; }
  void SetForeColor(Color value);
  bool Enabled() const;
  void SetEnabled(bool value);
  platform::FontPtr Font() const;
  void SetFont(platform::FontPtr font);
  Date MinDate() const { return mMinDate; }
  void SetMinDate(Date value);
  Date MaxDate() const { return mMaxDate; }
  void SetMaxDate(Date value);
  void SetMinMaxDate(Date minDate, Date maxDate);
  Date StartTime() const { return mStartTime; }
  void SetStartTime(Date value);
  int32_t DayLength() const { return mDayLength; }
  void SetDayLength(int32_t value);
  Color ApptColor() const { return mApptColor; }
  void SetApptColor(Color value);
  int32_t ScheduleIncrement() const { return mScheduleIncrement; }
  void SetScheduleIncrement(int32_t value);
  bool CategoryBar() const { return mCategoryBar; }
  void SetCategoryBar(bool value);
  bool UseOtherCategories() const { return mUseOtherCategories; }
  void SetUseOtherCategories(bool value);
  bool AutoWidth() const { return mAutoWidth; }
  void SetAutoWidth(bool value);

  // Methods.
  bool ShowItem(int32_t index);
  bool ShowDay(Date newDate);
  bool ShowTime(Date newTime);

  const platform::Services& Services() const { return mServices; }

  // Children.
  platform::HostContainer& Site() const { return *mSite; }
  platform::Surface& picScreen() const { return *mScreen; }
  platform::PictureBox& picScreenWindow() const { return *mScreenWindow; }
  platform::CaptionedScrollBar& HScroll() const { return *mHScroll; }
  platform::ScrollBar& VScroll() const { return *mVScroll; }
  platform::TipWindow* picToolTip() const { return mToolTip.get(); }
  platform::Timer& Timer3() const { return *mTimer3; }

  // Geometry of the current state.
  PlannerState State() const;
  void UpdateFontMetrics();
  int32_t TimeMarginWidth() const { return mTimeMarginWidth; }
  int32_t GetCategoryBarWidth() const;
  int32_t GetOtherBarsWidth(int32_t index) const;
  int32_t GetDayWidth() const { return planner::GetDayWidth(State()); }
  int32_t GetHeaderHeight() const { return planner::GetHeaderHeight(State()); }
  int32_t GetWeekBarHeight() const { return planner::GetWeekBarHeight(State()); }
  Date GetFirstVisibleDay() const { return planner::GetFirstVisibleDay(State()); }
  Date GetFirstVisibleTime() const { return planner::GetFirstVisibleTime(State()); }
  int32_t GetVisibleRowCount() const { return planner::GetVisibleRowCount(State()); }
  int32_t GetRowCount() const { return planner::GetRowCount(State()); }
  Date GetDateFromX(double x) const { return planner::GetDateFromX(State(), x); }

  // The pipeline's steps (planner_drawing.cpp).
  void SetupScroll();
  void DrawGridLines();
  void DrawCategoryBars();
  void DrawOtherCategoryBars();
  void DrawAppts();
  void DrawTimeMargin();
  void DrawDayHeaders();
  void UpdateWeekCaption();

  // Pointer and keys on the surface (planner_input.cpp): button 1 left, 2
  // right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x and y in surface pixels.
  void PointerDown(int16_t button, int16_t shift, float x, float y);
  void PointerMove(int16_t button, int16_t shift, float x, float y);
  void PointerUp(int16_t button, int16_t shift, float x, float y);
  void KeyPressed(int16_t keyCode, int16_t shift);
  void CharacterTyped(int16_t keyAscii);
  void KeyReleased(int16_t keyCode, int16_t shift);

  void ShowFloatingTip(const std::string& text, int32_t screenX, int32_t screenY);
  void HideFloatingTip();
  bool MouseIsDown() const { return mMouseDown; }
  Date TipShownAt() const { return mTipShownAt; }
  // The first item whose hit box holds both points (1-based), 0 for none.
  int32_t ItemHitBy(float x1, float y1, float x2, float y2) const;

 private:
  void CreateChildren();
  // The values of a new instance, from the property table.
  void LoadInitialValues();
  void LayOut();
  void NotifyHost(std::string_view propertyName) { mSite->PropertyChanged(std::string(propertyName)); }
  // The common path of the setters: store, then what the property table says.
  template <class T>
  void WriteProperty(grid::PropertyId id, T& member, T value);
  void RepaintAndNotify(grid::PropertyId id);
  platform::PropertyValue StoreDefaultOf(const platform::PropertyDescriptor& descriptor) const;
  bool DisabledInRunMode() const;
  int32_t MinimumRowHeight() const;
  int32_t VScrollWidth() const;
  void OnWeekChange();
  void OnTimeChange();
  void OnTimeThumb();
  void OnTipCheck();
  bool ShowCategoryTip(int32_t x, int32_t y);
  // A new empty list named "Categories" when the planner has none.
  void EnsureCategories();
  void ReadStoredProperties(const platform::PropertyStore& store);
  void WriteStoredProperties(platform::PropertyStore& store);
  // The index of the own items, gathered again when any item changed.
  const PlannerItemIndex& CurrentItemIndex();
  static void MarkNotDrawn(clsScheduleEl& item);
  const std::vector<MarkSpan>& PlacedSpans(const PlannerState& p);

  platform::Services mServices;

  std::unique_ptr<platform::HostContainer> mSite;
  std::unique_ptr<platform::PictureBox> mScreenWindow;
  std::shared_ptr<platform::Surface> mScreen;
  std::unique_ptr<platform::CaptionedScrollBar> mHScroll;
  std::unique_ptr<platform::ScrollBar> mVScroll;
  std::unique_ptr<platform::TipWindow> mToolTip;
  std::shared_ptr<platform::Surface> mText;
  std::unique_ptr<platform::Timer> mTimer3;
  std::unique_ptr<platform::PictureBox> mIcon;

  int32_t mControlWidth = 0;
  int32_t mControlHeight = 0;

  // The settings; a new engine takes their values from the property table.
  Date mMinDate = 0;
  Date mMaxDate = 0;
  Date mStartTime = 0;
  int32_t mDayLength = 0;
  int32_t mScheduleIncrement = 0;
  int32_t mRowHeight = 0;
  Color mApptColor = 0;
  Color mBackColor = 0;
  Color mForeColor = 0;
  bool mCategoryBar = false;
  bool mUseOtherCategories = false;
  bool mAutoWidth = false;
  int32_t mColumnWidth = 0;
  int32_t mTimeMarginWidth = 0;

  std::shared_ptr<clsScheduleCol> mScheduleItems;
  std::shared_ptr<clsCategoryCol> mCategories;
  PlannerItemIndex mItemIndex;
  // Where the marks of each time span of the index go in one view.
  struct SpanPlaces {
    bool valid = false;
    PlannerState state;
    uint64_t generation = 0;
    std::vector<MarkSpan> spans;
  };
  SpanPlaces mSpanPlaces;
  // The items the last pass drew and where: the pointer hits these boxes, not
  // the position written on the item, which another view of the same
  // collection may have overwritten since. The next pass marks them not drawn.
  struct DrawnItem {
    std::shared_ptr<clsScheduleEl> item;
    int32_t left = 0;
    int32_t top = 0;
    int32_t height = 0;
  };
  std::vector<DrawnItem> mDrawnItems;
  // The category marks of the bar being drawn that show in the picture.
  VisibleMarks mMarks;

  bool mMouseDown = false;
  float mDownX = 0;
  float mDownY = 0;
  Date mTipShownAt = 0;
  // Gone with the engine: a handler that raised an event checks it before
  // touching the engine again, since the host may have destroyed it.
  std::shared_ptr<bool> mLife = std::make_shared<bool>(true);

  Connection mWeekChange;
  Connection mWeekFocus;
  Connection mTimeChange;
  Connection mTimeFocus;
  Connection mTimeThumb;
  Connection mTipTick;
  Connection mScreenKey;

  friend const std::vector<PlannerProperty>& PlannerProperties();
};

}  // namespace vantrel::planner
