#pragma once
// A small schedule for the dialog tests, on fresh headless services: two
// colour categories, three rooms, one group of other categories and a few
// items, with helpers that play the user inside the dialogs.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "support/headless_fixture.h"
#include "vantrel/dialogs/standard_dialogs.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/other_categories.h"
#include "vantrel/model/properties.h"
#include "vantrel/model/rooms.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/platform/headless/headless_dialog_window.h"
#include "vantrel/platform/headless/headless_list_controls.h"
#include "vantrel/platform/headless/headless_simple_widgets.h"
#include "vantrel/platform/headless/headless_tab_strip.h"
#include "vantrel/platform/headless/headless_text_box.h"
#include "vantrel/platform/headless/headless_tree_view.h"

namespace vantrel::testing {

using platform::headless::HeadlessButton;
using platform::headless::HeadlessComboBox;
using platform::headless::HeadlessDialogWindow;
using platform::headless::HeadlessFrame;
using platform::headless::HeadlessLabel;
using platform::headless::HeadlessListBox;
using platform::headless::HeadlessTabStrip;
using platform::headless::HeadlessTextBox;
using platform::headless::HeadlessTreeView;

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    properties->SetMinDate(DateSerial(2000, 5, 1));
    properties->SetMaxDate(DateSerial(2000, 5, 31));
    properties->SetStartTime(TimeSerial(8, 0, 0));
    properties->SetDayLength(10);
    properties->SetScheduleIncrement(30);
    categories->SetName("Category");
    categories->Add("Red", 0x0000FF);
    categories->Add("Blue", 0xFF0000);
    rooms->Add("Hall");
    rooms->Add("Lab");
    rooms->Add("Studio");
    // 5 May 2000, 10:00 for 45 minutes, and a second item from 11:00 to 12:00.
    dentist = items->Add("Dentist", DateSerial(2000, 5, 5), TimeSerial(10, 0, 0), 45, "Check-up", Variant("Red"),
                         "Lab");
    dentist->SetNotes("bring forms");
    dentist->SetPriority(3);
    meeting = items->Add("Meeting", DateSerial(2000, 5, 5), TimeSerial(11, 0, 0), 60, "Team", Variant(), "Hall");
    dentist->SetDirty(false);
    meeting->SetDirty(false);
  }

  // Adds one group of other categories with two entries, chosen "Fast" for the dentist.
  void AddSpeedGroup() {
    properties->SetUseOtherCategories(true);
    auto speed = items->Categories()->Add("Speed");
    speed->Add("Slow", 0);
    speed->Add("Fast", 0);
    dentist->Categories()->At(1)->SetName("Fast");
    dentist->SetDirty(false);
  }

  grid::ItemDialogRequest ItemRequest(const std::shared_ptr<clsScheduleEl>& appt, bool readOnly = false,
                                      int32_t type = grid::kDayScheduleType) const {
    grid::ItemDialogRequest request;
    request.properties = properties;
    request.scheduleType = type;
    if (type == grid::kRoomScheduleType) request.rooms = rooms;
    request.readOnly = readOnly;
    request.scheduleItems = items;
    request.categories = categories;
    request.appt = appt;
    return request;
  }

  // Opens the item dialog with the user played by `user`.
  void OpenItem(const grid::ItemDialogRequest& request, std::function<void(HeadlessDialogWindow&)> user) {
    platform_.Dialogs().QueueHandler(std::move(user));
    dialogs.ShowItemProperties(request);
  }

  // The user moves the focus into the box, types a new text and leaves for `next`.
  static void Retype(HeadlessDialogWindow& window, const std::string& box, const std::string& text,
                     const std::string& next = "txtDisplayText") {
    auto& field = window.Find<HeadlessTextBox>(box);
    field.SetFocus();
    field.UserReplaceAll(text);
    window.Find<HeadlessTextBox>(next).SetFocus();
  }

  static void SelectTab(HeadlessDialogWindow& window, const std::string& caption) {
    auto& strip = window.Find<HeadlessTabStrip>("TabStrip1");
    ASSERT_TRUE(strip.UserSelectTab(strip.FindTab(caption))) << caption;
  }

  // The notes box lies on its own page.
  static void RetypeNotes(HeadlessDialogWindow& window, const std::string& text) {
    SelectTab(window, "Notes");
    EXPECT_TRUE(window.Find<HeadlessTextBox>("txtNotes").UserReplaceAll(text));
  }

  static std::vector<std::string> Tabs(HeadlessDialogWindow& window) {
    auto& strip = window.Find<HeadlessTabStrip>("TabStrip1");
    std::vector<std::string> tabs;
    for (int32_t i = 0; i < strip.TabCount(); ++i) tabs.push_back(strip.TabCaption(i));
    return tabs;
  }

  ScopedHeadlessPlatform platform_;
  dialogs::StandardDialogs dialogs;
  std::shared_ptr<clsProperties> properties = std::make_shared<clsProperties>();
  std::shared_ptr<clsCategoryCol> categories = std::make_shared<clsCategoryCol>();
  std::shared_ptr<clsRoomCol> rooms = std::make_shared<clsRoomCol>();
  std::shared_ptr<clsScheduleCol> items = std::make_shared<clsScheduleCol>();
  std::shared_ptr<clsScheduleEl> dentist;
  std::shared_ptr<clsScheduleEl> meeting;
};

}  // namespace vantrel::testing
