#pragma once
// A page on the headless platform with the controls it is shown for, and the
// user's steps on its widgets: typing into a field and leaving it, clicking.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/headless_fixture.h"
#include "vantrel/grid/room_schedule.h"
#include "vantrel/grid/schedule.h"
#include "vantrel/platform/headless/headless_list_controls.h"
#include "vantrel/platform/headless/headless_simple_widgets.h"
#include "vantrel/platform/headless/headless_text_box.h"
#include "vantrel/platform/headless/headless_tree_view.h"
#include "vantrel/platform/services.h"

namespace vantrel::pages::testing {

namespace headless = platform::headless;

class PageFixture : public ::testing::Test {
 protected:
  template <class Control>
  std::unique_ptr<Control> Make() {
    auto control = std::make_unique<Control>();
    control->InitProperties();
    return control;
  }

  template <class Page>
  std::unique_ptr<Page> MakePage() {
    return std::make_unique<Page>(platform::Current(), nullptr);
  }

  static headless::HeadlessTextBox& Headless(platform::TextBox& box) {
    return dynamic_cast<headless::HeadlessTextBox&>(box);
  }
  static void Click(platform::Widget& widget) {
    if (auto* button = dynamic_cast<headless::HeadlessButton*>(&widget)) {
      EXPECT_TRUE(button->UserClick()) << widget.Name() << " did not take the click";
      return;
    }
    ASSERT_TRUE(dynamic_cast<headless::HeadlessCheckBox&>(widget).UserClick());
  }
  static void Select(platform::ListBox& list, int32_t line) {
    ASSERT_TRUE(dynamic_cast<headless::HeadlessListBox&>(list).UserSelect(line));
  }
  static void ClickNode(platform::TreeView& tree, int32_t position) {
    auto& headlessTree = dynamic_cast<headless::HeadlessTreeView&>(tree);
    ASSERT_TRUE(headlessTree.UserClickNode(tree.NodeAt(position)));
  }

  // The user enters the field, replaces its text and leaves it for another widget.
  void TypeAndLeave(platform::TextBox& field, const std::string& text, platform::Widget& next) {
    field.SetFocus();
    ASSERT_TRUE(field.HasFocus());
    Headless(field).UserReplaceAll(text);
    next.SetFocus();
  }

  vantrel::testing::ScopedHeadlessPlatform platform_;
};

}  // namespace vantrel::pages::testing
