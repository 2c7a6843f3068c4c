#pragma once
// The dialog tests' schedule on fresh headless services, with helpers that
// play the user inside the dialogs.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "support/dialog_schedule.h"
#include "support/headless_fixture.h"
#include "vantrel/dialogs/standard_dialogs.h"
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

class DialogTest : public ::testing::Test, public DialogSchedule {
 protected:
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
};

}  // namespace vantrel::testing
