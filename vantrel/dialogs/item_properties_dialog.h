#pragma once
// frmProperties: the modal dialog that shows one schedule item and, unless it
// is read-only, edits it. The caller sets the properties in a fixed order
// (Properties, ScheduleType, Rooms, ReadOnly, ScheduleItems, Categories, Appt,
// ConflictWarn) and then calls Show. Ok writes straight into the live item;
// the item's dirty flag tells the caller what happened. One object serves one
// opening.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/core/event.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/properties.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/planner/week_planner.h"
#include "vantrel/platform/services.h"
#include "vantrel/platform/widget_factory.h"

namespace vantrel {

class frmProperties {
 public:
  explicit frmProperties(const platform::Services& services);
  ~frmProperties();
  frmProperties(const frmProperties&) = delete;
  frmProperties& operator=(const frmProperties&) = delete;

  const std::shared_ptr<clsProperties>& Properties() const { return mProperties; }
  void SetProperties(std::shared_ptr<clsProperties> value);
  int32_t ScheduleType() const { return mScheduleType; }
  void SetScheduleType(int32_t value);
  const std::shared_ptr<clsRoomCol>& Rooms() const { return mRooms; }
  void SetRooms(std::shared_ptr<clsRoomCol> value);
  bool ReadOnly() const { return mReadOnly; }
  void SetReadOnly(bool value);
  const std::shared_ptr<clsScheduleCol>& ScheduleItems() const { return mScheduleItems; }
  void SetScheduleItems(std::shared_ptr<clsScheduleCol> value);
  const std::shared_ptr<clsCategoryCol>& Categories() const { return mCategories; }
  void SetCategories(std::shared_ptr<clsCategoryCol> value);
  const std::shared_ptr<clsScheduleEl>& Appt() const { return mAppt; }
  void SetAppt(std::shared_ptr<clsScheduleEl> value);
  bool ConflictWarn() const { return mConflictWarn; }
  void SetConflictWarn(bool value) { mConflictWarn = value; }

  // Shows the dialog modally; returns when it has closed.
  void Show();

  // The window, for front ends and tests that look at it.
  platform::DialogWindow& Window() const { return *mWindow; }

 private:
  void CreateWidgets();
  void PlaceDesignLayout();
  void ConnectHandlers();
  void FillFields();
  void FillOtherCategories();
  void ShowGroupChoice();
  void OnChoicePicked();
  void OnTabClick();
  void ShowPageOf(const std::string& caption);
  void SetUpPlanner();
  void RemoveTab(const std::string& caption);
  void OnDateLostFocus();
  void OnStartTimeLostFocus();
  void OnNumberGotFocus(platform::TextBox& box, std::string& remembered);
  void OnNumberLostFocus(platform::TextBox& box, const std::string& remembered);
  void OnOk();
  bool ChangesTime() const;
  bool ConfirmConflicts();
  void WriteItem();
  void OnClosed();
  bool UsesOtherCategories() const;
  // Runs a handler, reporting whatever fails inside it under its procedure text.
  template <class Body>
  void Guarded(const char* procedure, Body body);

  platform::Services mServices;

  std::shared_ptr<clsProperties> mProperties;
  int32_t mScheduleType = 0;
  std::shared_ptr<clsRoomCol> mRooms;
  bool mReadOnly = false;
  std::shared_ptr<clsScheduleCol> mScheduleItems;
  std::shared_ptr<clsCategoryCol> mCategories;
  std::shared_ptr<clsScheduleEl> mAppt;
  bool mConflictWarn = false;

  bool mChanged = false;
  Date mOpeningDate = 0;
  Date mOpeningStartTime = 0;
  int32_t mOpeningLength = 0;
  Date mAcceptedDate = 0;
  Date mAcceptedTime = 0;
  std::string mLengthAtFocus;
  std::string mPriorityAtFocus;
  std::vector<int32_t> mChoices;
  // What the dialog itself selected when the item was shown: Ok leaves a
  // field alone that still names nothing and that the user did not touch.
  std::vector<int32_t> mOpeningChoices;
  int32_t mOpeningCategory = 0;
  int32_t mOpeningRoom = 0;
  bool mFillingChoice = false;
  bool mPlannerReady = false;

  std::unique_ptr<platform::DialogWindow> mWindow;
  std::unique_ptr<platform::TabStrip> TabStrip1;
  std::unique_ptr<platform::Frame> fraGeneral;
  std::unique_ptr<platform::Frame> fraNotes;
  std::unique_ptr<platform::Frame> fraCategories;
  std::unique_ptr<platform::Frame> fraPlanner;
  std::unique_ptr<platform::Label> lblDateText;
  std::unique_ptr<platform::Label> lblDate;
  std::unique_ptr<platform::TextBox> txtDate;
  std::unique_ptr<platform::ComboBox> cboRoom;
  std::unique_ptr<platform::Label> lblStartTimeText;
  std::unique_ptr<platform::Label> lblStartTime;
  std::unique_ptr<platform::TextBox> txtStartTime;
  std::unique_ptr<platform::Label> lblLengthText;
  std::unique_ptr<platform::Label> lblLength;
  std::unique_ptr<platform::TextBox> txtLength;
  std::unique_ptr<platform::Label> lblCategoryText;
  std::unique_ptr<platform::Label> lblCategory;
  std::unique_ptr<platform::ComboBox> cboCategory;
  std::unique_ptr<platform::Label> lblDisplayTextText;
  std::unique_ptr<platform::TextBox> txtDisplayText;
  std::unique_ptr<platform::Label> lblPriorityText;
  std::unique_ptr<platform::Label> lblPriority;
  std::unique_ptr<platform::TextBox> txtPriority;
  std::unique_ptr<platform::TextBox> txtNotes;
  std::unique_ptr<platform::Label> lblOtherCategoriesText;
  std::unique_ptr<platform::ListBox> lstCategory;
  std::unique_ptr<platform::Label> lblSettingText;
  std::unique_ptr<platform::Label> lblCategoryOther;
  std::unique_ptr<platform::ComboBox> cboCategoryOther;
  std::unique_ptr<WeekPlanner> WeekPlanner1;
  // The planner's site, which the planner owns.
  platform::HostContainer* mPlannerSite = nullptr;
  std::unique_ptr<platform::Button> cmdOK;
  std::unique_ptr<platform::Button> cmdCancel;

  std::vector<Connection> mConnections;
};

}  // namespace vantrel
