#pragma once
// The engine behind both grid controls: Schedule (days across) and
// RoomSchedule (rooms across) are this one class in two modes. It owns the
// children, the stored properties, the collections and their event wiring,
// the refresh pipeline and the drawing procedures; the public controls expose
// the parts a host may reach.
//
// Geometry is computed by plain functions (grid_geometry.h, item_layout.h,
// time_margin_layout.h, scroll_plan.h) from a snapshot of this engine's state;
// the drawing procedures paint from those results.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vantrel/grid/about_window.h"
#include "vantrel/grid/control_dialogs.h"
#include "vantrel/grid/drawn_item_index.h"
#include "vantrel/grid/drawn_lanes.h"
#include "vantrel/grid/grid_events.h"
#include "vantrel/grid/grid_geometry.h"
#include "vantrel/grid/hit_test.h"
#include "vantrel/grid/item_facts.h"
#include "vantrel/grid/mark_batch.h"
#include "vantrel/grid/property_table.h"
#include "vantrel/grid/side_by_side_layout.h"
#include "vantrel/model/categories.h"
#include "vantrel/core/color.h"
#include "vantrel/model/conflicts.h"
#include "vantrel/core/event.h"
#include "vantrel/model/properties.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/model/undo_history.h"
#include "vantrel/platform/font.h"
#include "vantrel/platform/host_container.h"
#include "vantrel/platform/property_store.h"
#include "vantrel/platform/screen.h"
#include "vantrel/platform/scroll_bar.h"
#include "vantrel/platform/services.h"
#include "vantrel/platform/simple_widgets.h"
#include "vantrel/platform/surface.h"
#include "vantrel/platform/timer.h"

namespace vantrel::grid {

class GridEngine : public GridEvents {
 public:
  // The engine draws and reports through the services it is given, for its
  // whole life; it creates its own control site when the host passes none.
  GridEngine(GridKind kind, const platform::Services& services, std::unique_ptr<platform::HostContainer> site);
  ~GridEngine();
  GridEngine(const GridEngine&) = delete;
  GridEngine& operator=(const GridEngine&) = delete;

  GridKind Kind() const { return mKind; }
  // "Schedule" or "RoomSchedule": the owner part of the procedure texts of errors.
  const char* OwnerName() const;

  // Host entry points.
  void InitProperties();
  // A stored instance: its properties and lists from the host's store. The
  // first failure is reported and ends the reading; the control is still laid out.
  void ReadProperties(const platform::PropertyStore& store);
  // Keys equal to their defaults may be left out of the store.
  void WriteProperties(platform::PropertyStore& store);
  // The control's new size in pixels; lays the children out and repaints.
  void Resize(int32_t width, int32_t height);
  void Show();
  void Terminate();
  // Repaints the whole grid, unless AutoRedraw is off or a file is being opened.
  void Refresh();
  // The picture of the hidden imgIcon, which the about box shows.
  ControlIcon Icon() const;
  // The reduced repaint while an item is dragged over the grid: background,
  // time margin and headers only.
  void RefreshDragOver();

  // Public data members, replaceable by reference.
  const std::shared_ptr<clsScheduleCol>& ScheduleItems() const { return mScheduleItems; }
  void SetScheduleItems(std::shared_ptr<clsScheduleCol> items);
  const std::shared_ptr<clsCategoryCol>& Categories() const { return mCategories; }
  void SetCategories(std::shared_ptr<clsCategoryCol> categories);
  const std::shared_ptr<clsRoomCol>& Rooms() const { return mRooms; }
  void SetRooms(std::shared_ptr<clsRoomCol> rooms);
  // Created on first use.
  const std::shared_ptr<clsConflictCol>& Conflicts();
  void SetConflicts(std::shared_ptr<clsConflictCol> conflicts);
  const std::shared_ptr<clsScheduleEl>& SelectedItem() const { return mSelectedItem; }
  // Stores the item and moves the highlight onto it.
  void SetSelectedItem(std::shared_ptr<clsScheduleEl> item);

  // Properties. Setters store the value, copy it into the settings record,
  // repaint and tell the host, each as far as the property takes these steps.
  Color BackColor() const { return mBackColor; }
  void SetBackColor(Color value);
  Color ForeColor() const { return mForeColor; }
  void SetForeColor(Color value);
  Color ApptBackColor() const { return mApptBackColor; }
  void SetApptBackColor(Color value);
  Color ApptForeColor() const { return mApptForeColor; }
  void SetApptForeColor(Color value);
  Color HiliteBackColor() const { return mHiliteBackColor; }
  void SetHiliteBackColor(Color value);
  Color HiliteForeColor() const { return mHiliteForeColor; }
  void SetHiliteForeColor(Color value);
  int32_t RowHeight() const { return mRowHeight; }
  void SetRowHeight(int32_t value);
  int32_t ScheduleIncrement() const { return mScheduleIncrement; }
  void SetScheduleIncrement(int32_t value);
  int32_t DayLength() const { return mDayLength; }
  void SetDayLength(int32_t value);
  Date StartTime() const { return mStartTime; }
  void SetStartTime(Date value);
  Date MinDate() const { return mMinDate; }
  void SetMinDate(Date value);
  Date MaxDate() const { return mMaxDate; }
  void SetMaxDate(Date value);
  // Sets both ends of the day range at once, so that moving the whole range
  // past the old one cannot fail halfway; one repaint, no change notification.
  void SetMinMaxDate(Date minDate, Date maxDate);
  const std::string& HeaderDateFormat() const { return mHeaderDateFormat; }
  void SetHeaderDateFormat(std::string value);
  bool AutoRedraw() const { return mAutoRedraw; }
  void SetAutoRedraw(bool value);
  bool AllowAdd() const { return mAllowAdd; }
  void SetAllowAdd(bool value);
  bool AllowDelete() const { return mAllowDelete; }
  void SetAllowDelete(bool value);
  bool AllowEdit() const { return mAllowEdit; }
  void SetAllowEdit(bool value);
  bool AllowMove() const { return mAllowMove; }
  void SetAllowMove(bool value);
  bool AllowProperties() const { return mAllowProperties; }
  void SetAllowProperties(bool value);
  bool AllowAddDialog() const { return mAllowAddDialog; }
  void SetAllowAddDialog(bool value);
  bool AutoSelect() const { return mAutoSelect; }
  void SetAutoSelect(bool value);
  bool ConflictWarn() const { return mConflictWarn; }
  void SetConflictWarn(bool value);
  bool CategoryBar() const { return mCategoryBar; }
  void SetCategoryBar(bool value);
  bool UseOtherCategories() const { return mUseOtherCategories; }
  void SetUseOtherCategories(bool value);
  // olStacked or olSideBySide (overlap_layout.h); anything else is refused.
  int32_t OverlapLayout() const { return mOverlapLayout; }
  void SetOverlapLayout(int32_t value);
  // The control's own enabled state, as the host sees it.
  bool Enabled() const;
  void SetEnabled(bool value);
  // The font of the grid surface, shared by reference.
  platform::FontPtr Font() const;
  void SetFont(platform::FontPtr font);

  // True when the items, the categories, the rooms (room grid) or the settings
  // record changed since they were last marked clean. Writing false cleans
  // every part; writing true is ignored.
  bool Dirty() const;
  void SetDirty(bool value);

  // The settings record, created on first use.
  const std::shared_ptr<clsProperties>& Settings();
  // The settings record as it is: nullptr before its first use.
  const std::shared_ptr<clsProperties>& SettingsRecord() const { return mSettings; }
  // Copies the properties into the settings record.
  void StoreSeriesProps();
  // Applies the settings record through the property setters, without
  // repainting: the record's values are all taken before the first is applied,
  // so a setter that writes another property cannot change what is applied next.
  void ResetSeriesProps();

  const platform::Services& Services() const { return mServices; }

  // Children.
  platform::HostContainer& Site() const { return *mSite; }
  platform::Surface& picScreen() const { return *mScreen; }
  platform::PictureBox& picScreenWindow() const { return *mScreenWindow; }
  platform::ScrollBar& VScroll() const { return *mVScroll; }
  platform::ScrollBar& HScroll() const { return *mHScroll; }
  // Nullptr until the control is first shown.
  platform::TipWindow* picToolTip() const { return mToolTip.get(); }
  platform::Surface& picText() const { return *mText; }
  platform::Timer& Timer1() const { return *mTimer1; }
  platform::Timer& Timer2() const { return *mTimer2; }
  platform::Timer& Timer3() const { return *mTimer3; }
  platform::PictureBox& imgIcon() const { return *mIcon; }

  // Busy while an update batch is open (update_batch.h): nothing is repainted.
  bool Busy() const { return mOpenBatches > 0; }
  // For UpdateBatch: CloseBatch returns true when the outermost batch closed.
  void OpenBatch() { ++mOpenBatches; }
  bool CloseBatch() { return --mOpenBatches == 0; }
  // Expires when the engine is destroyed. Whatever runs on after a box, a
  // dialog, an event or a notification of the host checks it first: the host
  // may have destroyed the control from there.
  std::weak_ptr<bool> Life() const { return mLife; }
  // ReportCaught under the procedure text, through this control's boxes;
  // false when the host destroyed the control while the box was open. Call
  // only from inside a catch block.
  bool ReportFailure(const std::string& procedure) noexcept;

  // State shared with the pointer handling.
  bool MouseIsDown() const { return mMouseDown; }
  void SetMouseDown(bool down) { mMouseDown = down; }
  // Ends a pending press. A view that scrolled while the press held its
  // repaint back is drawn now, so that the picture, the headers and the
  // positions the pointer is tested against agree with the bars again.
  void EndPress();
  int32_t HilitedIndex() const { return mHilitedIndex; }
  int32_t ColumnWidth() const { return mColumnWidth; }
  int32_t TimeMarginWidth() const { return mTimeMarginWidth; }

  // Geometry of the current state.
  GridState State() const;
  void UpdateFontMetrics();
  int32_t GetHeaderHeight() const;
  int32_t GetRowCount() const;
  Date GetFirstVisibleTime() const;
  int32_t GetVisibleRowCount() const;
  int32_t GetGridHeight() const;
  int32_t GetCategoryBarWidth() const;
  // Index 0: all other-category groups together; k > 0: group k alone.
  int32_t GetOtherBarsWidth(int32_t index) const;
  int32_t GetGridWidth() const;
  Date GetFirstVisibleDate() const;
  int32_t GetFirstVisibleRoom() const;
  int64_t GetDaySpan() const;
  int32_t GetRoomCount() const;
  int64_t GetVisibleDayCount() const;
  int64_t GetVisibleRoomCount() const;
  // The time of day of the row under y, in whole minutes, read back through the locale.
  Date GetTimeFromY(double y) const;
  Date GetDateFromX(double x) const;
  int64_t GetRoomFromX(double x) const;

  // Scrolling and drawing procedures of the refresh pipeline.
  void SetupScroll();
  void DrawGridLines();
  void DrawTimeMargin();
  void DrawDayHeaders();
  void DrawRoomHeaders();
  // index 0 draws every item; index > 0 only that item, highlighted or plain.
  void DrawAppts(int32_t index, bool highlight);
  void DrawCategoryBars();
  void DrawOtherCategoryBars();

 private:
  void CreateChildren();
  // The item collection, the category list and the room list (room grid),
  // created when there are none, and the conflicts' mode for this grid.
  void EnsureCollections();
  void ConnectScrollBar(platform::ScrollBar& bar, Connection& change, Connection& gotFocus);
  void OnScrollChange();
  void ListenToScheduleItems();
  void ListenToCategories();
  void ListenToRooms();
  void OnItemsChanged();
  // The records of the item collection: an addition that cannot change the
  // picture spares the repaint its GoRefresh would ask for.
  void OnItemRecords(const ChangeBatch& batch);
  bool AddedItemLeavesPictureAlone(const clsScheduleEl& item) const;
  void DrawHeaders();
  // The side-by-side places of the items in columns first..last, as
  // (position, place) in collection order (lane_places.cpp).
  std::vector<std::pair<int32_t, LanePlace>> LayOutColumns(int64_t first, int64_t last, const GridState& g,
                                                           const ItemPass& pass, const ItemFacts* facts) const;
  // A full pass: lays out the columns in view and keeps the places (none
  // with the classic layout).
  void LayOutLanesInView(const GridState& g, const ItemPass& pass, const ItemFacts* facts);
  // The place of the item at `index`: kept by the last full pass, or its column laid out again.
  LanePlace LaneOf(int32_t index, const GridState& g, const ItemPass& pass) const;
  // Gathers the items' facts once for the item passes of a repaint.
  void GatherSharedFacts();
  // The facts a pass needs: those of the repaint when they cover it, gathered now otherwise.
  const ItemFacts& FactsFor(const clsScheduleCol& items, const GridState& g, const ItemPass& pass,
                            const FactSources& sources);
  void LayOutChildren();
  // The bars' thickness in pixels (they are placed in twips).
  int32_t VScrollWidth() const;
  int32_t HScrollHeight() const;
  // True when the control is disabled and running in an application: drawn dimmed.
  bool DisabledInRunMode() const;
  // The text colour of the margin and of plain items when dimmed.
  Color DimmedOr(Color color) const;
  void NotifyHost(std::string_view propertyName);
  // The common path of the property writes: store, record copy, repaint and
  // host notification, each as the property's table entry says for this control.
  template <class T>
  void WriteProperty(PropertyId id, T& member, T value);
  void AfterStore(PropertyId id, const SettingValue& value);
  platform::WriteEffects EffectsOf(PropertyId id) const;
  void CopyToRecord(PropertyId id, const SettingValue& value);
  void RepaintAndNotify(PropertyId id);
  // The property steps of ReadProperties and WriteProperties, in store order.
  void ReadStoredProperties(const platform::PropertyStore& store);
  void WriteStoredProperties(platform::PropertyStore& store);
  platform::PropertyValue StoreDefaultOf(const GridProperty& property) const;
  // The lists in the store: rooms (room grid), categories, other-category groups.
  void ReadStoredLists(const platform::PropertyStore& store);
  void WriteStoredLists(platform::PropertyStore& store) const;
  // The range check of a day range; MinDate, MaxDate and SetMinMaxDate share it.
  static void CheckDayRange(Date minDate, Date maxDate, const ErrorCode& refusal);
  void CheckDayLength(int32_t value) const;
  int32_t OtherBarsWidthOf(const clsSchCategorySuperCol& groups, int32_t index) const;
  int32_t MinimumRowHeight() const;

  friend const std::vector<GridProperty>& GridProperties();

  GridKind mKind;
  platform::Services mServices;

  // Children.
  std::unique_ptr<platform::HostContainer> mSite;
  std::unique_ptr<platform::PictureBox> mScreenWindow;
  std::shared_ptr<platform::Surface> mScreen;
  std::unique_ptr<platform::ScrollBar> mVScroll;
  std::unique_ptr<platform::ScrollBar> mHScroll;
  std::unique_ptr<platform::TipWindow> mToolTip;
  std::shared_ptr<platform::Surface> mText;
  std::unique_ptr<platform::Timer> mTimer1;
  std::unique_ptr<platform::Timer> mTimer2;
  std::unique_ptr<platform::Timer> mTimer3;
  std::unique_ptr<platform::PictureBox> mIcon;

  // The control's own size in pixels, as the host last gave it.
  int32_t mControlWidth = 0;
  int32_t mControlHeight = 0;

  // Stored property values.
  Color mBackColor = 0;
  Color mForeColor = 0;
  Color mApptBackColor = 0;
  Color mApptForeColor = 0;
  Color mHiliteBackColor = 0;
  Color mHiliteForeColor = 0;
  int32_t mRowHeight = 0;
  int32_t mScheduleIncrement = 0;
  int32_t mDayLength = 0;
  Date mStartTime = 0;
  Date mMinDate = 0;
  Date mMaxDate = 0;
  std::string mHeaderDateFormat;
  bool mAutoRedraw = false;
  bool mAllowAdd = false;
  bool mAllowDelete = false;
  bool mAllowEdit = false;
  bool mAllowMove = false;
  bool mAllowProperties = false;
  bool mAllowAddDialog = false;
  bool mAutoSelect = false;
  bool mConflictWarn = false;
  bool mCategoryBar = false;
  bool mUseOtherCategories = false;
  int32_t mOverlapLayout = 0;

  std::shared_ptr<clsScheduleEl> mSelectedItem;
  std::shared_ptr<clsProperties> mSettings;
  int32_t mColumnWidth = 0;
  int32_t mTimeMarginWidth = 0;
  int32_t mOpenBatches = 0;
  int32_t mHilitedIndex = 0;
  bool mMouseDown = false;
  // A bar moved while a press was pending, and the repaint waits for its end.
  bool mScrolledWhilePressed = false;
  // Counts the repaint passes begun, so that a pass can tell that another one
  // ran inside it.
  uint64_t mRepaintPasses = 0;
  // The columns (day range, or room count) whose scroll range the bars could
  // not take, once reported: every repaint would fail alike, and one box per
  // change of the columns says it. Forgotten when the bars take their range.
  struct ScrollColumns {
    Date minDate = 0;
    Date maxDate = 0;
    int32_t roomCount = 0;
    bool operator==(const ScrollColumns&) const = default;
  };
  std::optional<ScrollColumns> mScrollFailureReported;
  // The category marks of the bar being drawn, kept between repaints for their storage.
  MarkBatch mMarks;
  // What the item passes need of every item, and whether the repaint under way
  // gathered it for them (outside a repaint each pass gathers its own).
  ItemFacts mFacts;
  bool mFactsShared = false;
  // The lanes of the last full pass, for the items drawn on their own.
  DrawnLanes mDrawnLanes;
  // The item just added out of view, whose GoRefresh needs no repaint; only compared, never read.
  const clsScheduleEl* mQuietAddition = nullptr;

  std::shared_ptr<clsScheduleCol> mScheduleItems;
  std::shared_ptr<clsCategoryCol> mCategories;
  std::shared_ptr<clsRoomCol> mRooms;
  std::shared_ptr<clsConflictCol> mConflicts;

  // Declared after what they listen to, so they disconnect first.
  Connection mItemsRefresh;
  Connection mItemsJournal;
  Connection mGroupsJournal;
  Connection mCategoriesJournal;
  Connection mRoomsJournal;
  Connection mCategoryAdded;
  Connection mCategoryRemoved;
  Connection mRoomAdded;
  Connection mRoomRemoved;
  Connection mVScrollChange;
  Connection mVScrollFocus;
  Connection mHScrollChange;
  Connection mHScrollFocus;

  // ---- Pointer handling: hit testing, highlight, tool tips, clicks and the
  // floating tip (pointer_handlers.cpp, floating_tip.cpp) ----
 public:
  // The grid surface's pointer reports: button(s) 1 left + 2 right + 4 middle
  // (those held, for a move), shift 1 Shift + 2 Ctrl + 4 Alt, and the position
  // in pixels on picScreen.
  void PointerDown(int16_t button, int16_t shift, float x, float y);
  void PointerMove(int16_t button, int16_t shift, float x, float y);
  void PointerUp(int16_t button, int16_t shift, float x, float y);
  // Reported after the first click's release, in place of the second press.
  void PointerDoubleClick();

  // Shows the floating tip with the text at a screen point, kept on the screen;
  // Timer3 hides it a second or so later unless it is shown again.
  void ShowFloatingTip(const std::string& text, int32_t screenX, int32_t screenY);
  void HideFloatingTip();

  bool AddingItem() const { return mAddingItem; }
  float DownX() const { return mDownX; }
  float DownY() const { return mDownY; }
  Date TipShownAt() const { return mTipShownAt; }
  // The first item under the point (1-based), 0 for none.
  int32_t ItemAt(float x, float y) const;
  // Whether the pointer's hit test is answered from the index of the items
  // the last repaint drew (otherwise it walks the whole collection).
  bool HitTestIndexed() const { return mDrawnItems.Answers(mScheduleItems); }


 private:
  void ConnectPointerHandling();
  // x and y in whole pixels; true when the pointer is over the category bars
  // and the hover tool tip now names what is there.
  bool ShowCategoryTip(int32_t x, int32_t y);
  bool ShowCategoryTipAt(const GridState& g, int32_t x, int32_t y);
  CategoryBars CategoryBarsOf(const GridState& g) const;
  // Stores the item as SelectedItem and moves the highlight onto it; `index`
  // is its position in the collection.
  void SelectItemAt(std::shared_ptr<clsScheduleEl> item, int32_t index);
  void RaiseClick(const Click& click, const GridState& g, int16_t button, int16_t shift, float x, float y);
  // Timer1: the press was held long enough to drag. Timer3: time to hide the tip.
  void OnHoldElapsed();
  void OnTipCheck();
  // A thumb is being dragged: the tip shows what would come first in view.
  void OnThumbScroll(platform::ScrollBar& bar);
  std::string ThumbTipText(const platform::ScrollBar& bar) const;

  bool mAddingItem = false;
  float mDownX = 0;
  float mDownY = 0;
  Date mTipShownAt = 0;
  DrawnItemIndex mDrawnItems;
  // Gone with the engine: a handler that raised an event checks it before
  // touching the engine again, since the host may have destroyed it.
  std::shared_ptr<bool> mLife = std::make_shared<bool>(true);
  Connection mHoldTick;
  Connection mTipTick;
  Connection mVScrollThumb;
  Connection mHScrollThumb;

  // ---- Moving items by drag and drop: the drag started by a held press, its
  // reports over the grid and the drop (drag_move.cpp) ----
 public:
  // Raised when a press on an item was held long enough to move it: the front
  // end starts a drag whose source is the grid surface (picScreenWindow) and
  // reports it back through DragOver and DragDrop.
  Event<> GridDragRequested;
  // A drag passing over the grid surface: its source (the widget that started
  // it, nullptr for one the library does not know), the pointer in pixels on
  // picScreen, and the state (enter, leave, over), which is not used.
  void DragOver(const platform::PictureBox* source, float x, float y, int16_t state);
  // A drop on the grid surface.
  void DragDrop(const platform::PictureBox* source, float x, float y);
  // Shows where the dragged item would land for a drop point in whole pixels,
  // in the floating tip at the control's top-left corner.
  void ShowDragTip(int32_t x, int32_t y);
  int32_t ScrollDirection() const { return mScrollDirection; }
  bool ScrollTick() const { return mScrollTick; }

 private:
  void ConnectDragHandling();
  void StartItemDrag();
  bool IsOwnSurface(const platform::PictureBox* source) const { return source == mScreenWindow.get(); }
  std::string DragTipText(int32_t x, int32_t y) const;
  void AutoScrollStep();
  // The drop once the source is known to be the own surface: questions,
  // writes and the repaint.
  void DropSelectedItem(float x, float y);
  // The name the move question shows for an item's stored Room.
  std::string ShownRoomName(const std::string& room) const;

  float mLastDragX = 0;
  float mLastDragY = 0;
  int32_t mScrollDirection = 0;
  bool mScrollTick = false;
  Connection mScrollTimerTick;

  // ---- Keys and item commands: scrolling and deleting by key, deleting,
  // editing and showing items, bringing them into view, and the dialogs
  // (key_handlers.cpp, item_commands.cpp, view_commands.cpp) ----
 public:
  // The keys reported while the control or one of its children has the focus,
  // with the classic key codes; each raises its event once handled.
  void HandleKeyDown(int16_t keyCode, int16_t shift);
  void HandleKeyPress(int16_t keyAscii);
  void HandleKeyUp(int16_t keyCode, int16_t shift);

  // True when the item was removed; error 9 for a position outside the collection.
  bool DeleteItem(int32_t index);
  void EditItem(int32_t index);
  // The item read-only in the item dialog.
  void ShowApptProperties(const Variant& index);
  bool ShowItem(int32_t index);
  // Day grid only: true when the date lies in the day range.
  bool ShowDay(Date newDate);
  bool ShowTime(Date newTime);
  // Room grid only: a position or a room name; true when there is such a room.
  bool ShowRoom(const Variant& room);
  // The category legend with its top-left corner at a screen point in twips.
  void ShowCategories(int32_t xTwips = 0, int32_t yTwips = 0);
  void ShowPropertyWindow(bool readOnly = false);

  // ---- Adding an item with Ctrl and a dragged band (add_drag.cpp) ----
  int32_t BandStartX() const { return mBandStartX; }
  int32_t BandStartY() const { return mBandStartY; }
  int32_t BandEndX() const { return mBandEndX; }
  int32_t BandEndY() const { return mBandEndY; }

  // ---- The schedule as a whole (schedule_file_methods.cpp) ----
  // Clears the room list (room grid), the item collection's texts and items,
  // and repaints; the categories stay.
  void CloseSchedule();
  // True when the file was read. Failures are reported in the error box and
  // leave the schedule closed; nothing is raised.
  bool OpenFile(const std::string& fileName);
  // True when the file was written; the writer reports its own failures, and
  // SaveError keeps the reason for hosts that show no boxes.
  bool Save(const std::string& fileName = {});
  const std::string& SaveError() const { return mSaveError; }
  // The conflicts an item with these values would have, leaving out the item
  // at ignoreIndex; the control's own Conflicts is not touched.
  std::shared_ptr<clsConflictCol> GetDayConflicts(Date itemDate, Date itemTime, int32_t itemLength,
                                                  int32_t ignoreIndex = 0);
  std::shared_ptr<clsConflictCol> GetRoomConflicts(const std::string& room, Date itemTime, int32_t itemLength,
                                                   int32_t ignoreIndex = 0);

 private:
  // Declines silently when the press lies outside the grid's cells.
  void BeginAddDrag(float x, float y);
  void TrackAddDrag(float x, float y);
  void EndAddDrag(bool cancel);
  void DrawBand();
  // The band's checks, the addition, the dialog and AfterAdd.
  void CommitAddBand();
  // The information box the band's refusals show.
  void ShowAddMessage(const std::string& text);
  // What the item dialog is handed for the item at the position.
  ItemDialogRequest ItemDialogFor(const std::shared_ptr<clsScheduleEl>& item, bool readOnly);
  std::string DeleteQuestionPlace(const clsScheduleEl& item) const;

  int32_t mBandStartX = 0;
  int32_t mBandStartY = 0;
  int32_t mBandEndX = 0;
  int32_t mBandEndY = 0;
  // Room grid: a delete or an edit under way refuses a second one started
  // from its events or from its box or dialog.
  bool mDeleteBusy = false;
  std::string mSaveError;
  bool mEditBusy = false;

  // ---- Undo and redo: the schedule's history, the steps the user commands
  // open, and the keys (undo_commands.cpp) ----
 public:
  // False, changing nothing, when there is nothing to undo (redo).
  bool Undo();
  bool Redo();
  bool CanUndo() const { return mUndo->CanUndo(); }
  bool CanRedo() const { return mUndo->CanRedo(); }
  std::string UndoText() const { return mUndo->UndoText(); }
  std::string RedoText() const { return mUndo->RedoText(); }
  void ClearUndo() { mUndo->Clear(); }
  // A host's own step: its edits between the two calls undo as one, under the label.
  void BeginUndoStep(std::string label) { mUndo->OpenStep(std::move(label)); }
  void EndUndoStep() { mUndo->CloseStep(); }
  void CancelUndoStep();
  // The most steps kept (0 = no limit); a negative value is refused.
  int32_t UndoLimit() const { return mUndoLimit; }
  void SetUndoLimit(int32_t value);
  // Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo; off unless the host turns it on.
  bool UndoKeys() const { return mUndoKeys; }
  void SetUndoKeys(bool value);
  UndoHistory& History() { return *mUndo; }
  // A user command's step: opened here, kept when it changed something and
  // the engine still lives; a command that fails part way is played back.
  class CommandStep {
   public:
    CommandStep(GridEngine& engine, std::string label);
    ~CommandStep();
    CommandStep(const CommandStep&) = delete;
    CommandStep& operator=(const CommandStep&) = delete;

   private:
    GridEngine& engine_;
    std::weak_ptr<bool> life_;
    int exceptions_;
  };
  // "Move “Dentist”", or "Move item" for an item without a text.
  static std::string ItemStepLabel(const std::string& verb, const clsScheduleEl& item);

 private:
  bool PlayHistory(bool undo);
  void PlayProperty(const ChangeRecord& record, PlayDirection direction);
  // Called by every property write before it stores: the step open, if any, keeps the old and new value.
  void RecordPropertyWrite(PropertyId id, const SettingValue& newValue);
  void RecordDateRange(Date minDate, Date maxDate);
  void WatchJournals();
  bool HandleUndoKey(int16_t keyCode, int16_t shift);

  std::unique_ptr<UndoHistory> mUndo = std::make_unique<UndoHistory>();
  int32_t mUndoLimit = 0;
  bool mUndoKeys = false;
  Connection mUndoHistoryChanged;
};

}  // namespace vantrel::grid
