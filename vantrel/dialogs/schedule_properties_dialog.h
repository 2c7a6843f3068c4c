#pragma once
// frmGeneralProperties: the modal dialog that describes a whole schedule. Its
// "General" page shows what the calling control shows and edits the
// schedule's four descriptive texts; its "ScheduleItems" page lists the items
// in a tree grouped by colour category, where a double-click or Enter opens
// an item read-only. The caller sets the properties (ScheduleItems after
// ScheduleType and Categories) and calls Show. One object serves one opening.

#include <cstdint>
#include <memory>
#include <vector>

#include "vantrel/core/event.h"
#include "vantrel/core/serial_date.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/properties.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/platform/services.h"
#include "vantrel/platform/widget_factory.h"

namespace vantrel {

class frmGeneralProperties {
 public:
  explicit frmGeneralProperties(const platform::Services& services);
  ~frmGeneralProperties();
  frmGeneralProperties(const frmGeneralProperties&) = delete;
  frmGeneralProperties& operator=(const frmGeneralProperties&) = delete;

  const std::shared_ptr<clsProperties>& Properties() const { return mProperties; }
  void SetProperties(std::shared_ptr<clsProperties> value) { mProperties = std::move(value); }
  const std::shared_ptr<clsRoomCol>& Rooms() const { return mRooms; }
  void SetRooms(std::shared_ptr<clsRoomCol> value) { mRooms = std::move(value); }
  int32_t ScheduleType() const { return mScheduleType; }
  void SetScheduleType(int32_t value);
  // The visible range lives only in its labels; reading converts them back.
  Date FirstVisibleDay() const;
  void SetFirstVisibleDay(Date value);
  int32_t VisibleDayCount() const;
  void SetVisibleDayCount(int32_t value);
  int32_t FirstVisibleRoom() const;
  void SetFirstVisibleRoom(int32_t value);
  int32_t VisibleRoomCount() const;
  void SetVisibleRoomCount(int32_t value);
  bool ReadOnly() const { return mReadOnly; }
  void SetReadOnly(bool value);
  const std::shared_ptr<clsCategoryCol>& Categories() const { return mCategories; }
  void SetCategories(std::shared_ptr<clsCategoryCol> value) { mCategories = std::move(value); }
  const std::shared_ptr<clsScheduleCol>& ScheduleItems() const { return mScheduleItems; }
  void SetScheduleItems(std::shared_ptr<clsScheduleCol> value);

  // Shows the dialog modally; returns when it has closed.
  void Show();

  platform::DialogWindow& Window() const { return *mWindow; }

 private:
  void CreateWidgets();
  void PlaceDesignLayout();
  void ConnectHandlers();
  void BuildTree();
  void ShowDayRange();
  void ShowRoomRange();
  void OnTabClick();
  void OpenSelectedItem();
  void OnOk();
  void OnClosed();
  int32_t LabelNumber(const platform::Label& label) const;

  platform::Services mServices;

  std::shared_ptr<clsProperties> mProperties;
  std::shared_ptr<clsRoomCol> mRooms;
  int32_t mScheduleType = 0;
  bool mReadOnly = false;
  std::shared_ptr<clsCategoryCol> mCategories;
  std::shared_ptr<clsScheduleCol> mScheduleItems;

  std::unique_ptr<platform::DialogWindow> mWindow;
  std::unique_ptr<platform::TabStrip> TabStrip1;
  std::unique_ptr<platform::Frame> fraGeneral;
  std::unique_ptr<platform::Frame> fraScheduleItems;
  std::unique_ptr<platform::Label> lblFirstText;
  std::unique_ptr<platform::Label> lblFirst;
  std::unique_ptr<platform::Label> lblLastText;
  std::unique_ptr<platform::Label> lblLast;
  std::unique_ptr<platform::Label> lblCountText;
  std::unique_ptr<platform::Label> lblCount;
  std::unique_ptr<platform::Label> lblTitleText;
  std::unique_ptr<platform::TextBox> txtTitle;
  std::unique_ptr<platform::Label> lblSubjectText;
  std::unique_ptr<platform::TextBox> txtSubject;
  std::unique_ptr<platform::Label> lblCreatorText;
  std::unique_ptr<platform::TextBox> txtCreator;
  std::unique_ptr<platform::Label> lblDescriptionText;
  std::unique_ptr<platform::TextBox> txtDescription;
  std::unique_ptr<platform::Label> lblItemCountText;
  std::unique_ptr<platform::Label> lblItemCount;
  std::unique_ptr<platform::Label> lblCategoryInformationText;
  std::unique_ptr<platform::TreeView> tvwCategory;
  std::vector<std::unique_ptr<platform::Line>> mSeparators;
  std::unique_ptr<platform::Button> cmdOK;
  std::unique_ptr<platform::Button> cmdCancel;

  std::vector<Connection> mConnections;
};

}  // namespace vantrel
