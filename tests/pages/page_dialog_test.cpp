/*
 * Tests for the property-page dialog: which pages each control offers, and how the sheet's Apply,
 * OK and Cancel buttons drive the page's ApplyChanges. The headless dialog runs a handler queued
 * with WhenShown while its window is open. That handler plays the user, and each test checks the
 * control after Show returns.
 */
#include <gtest/gtest.h>

#include "pages/page_fixture.h"
#include "vantrel/pages/page_dialog.h"
#include "vantrel/pages/pag_general.h"
#include "vantrel/platform/headless/headless_dialog_window.h"

namespace vantrel::pages::testing {
namespace {

class PageDialogTest : public PageFixture {
 protected:
  // Plays the user of the sheet: edits the page, then presses the buttons named.
  void WhenShown(std::function<void(PropertyPageDialog&, headless::HeadlessDialogWindow&)> play) {
    // The handler reads sheet when it runs, so sheet must be set before Show is called.
    platform_.Dialogs().QueueHandler([this, play](headless::HeadlessDialogWindow& window) { play(*sheet, window); });
  }
  static void Press(headless::HeadlessDialogWindow& window, const char* button) {
    // Fails the test when UserClick reports that the button was not pressed.
    ASSERT_TRUE(window.Find<headless::HeadlessButton>(button).UserClick()) << button;
  }
  // Focus must leave the field for the page to check the typed value, so it moves on to the header
  // format field.
  static void TypeDayLength(PropertyPageDialog& dialog, const std::string& text) {
    auto& general = dynamic_cast<pagGeneral&>(dialog.Page());
    general.txtDayLength().SetFocus();
    Headless(general.txtDayLength()).UserReplaceAll(text);
    general.txtHeaderDateFormat().SetFocus();
  }

  std::unique_ptr<PropertyPageDialog> sheet;
};

TEST_F(PageDialogTest, ControlsOfferTheirPages) {
  auto days = Make<Schedule>();
  auto rooms = Make<RoomSchedule>();
  EXPECT_EQ(PagesOf(*days), (std::vector<PageKind>{PageKind::General, PageKind::Categories,
                                                   PageKind::OtherCategories}));
  // A room grid offers a Rooms page right after General.
  EXPECT_EQ(PagesOf(*rooms), (std::vector<PageKind>{PageKind::General, PageKind::Rooms, PageKind::Categories,
                                                    PageKind::OtherCategories}));
  const char* captions[] = {"General", "Rooms", "Categories", "Other Categories"};
  int index = 0;
  for (PageKind kind : PagesOf(*rooms)) {
    // The created pages' captions follow the order PagesOf gives.
    EXPECT_EQ(CreatePage(kind, platform::Current(), nullptr)->Caption(), captions[index++]);
  }
}

TEST_F(PageDialogTest, CancelKeepsNothingAndOKApplies) {
  auto schedule = Make<Schedule>();
  schedule->SetDayLength(10);
  sheet = std::make_unique<PropertyPageDialog>(platform::Current(), PageKind::General);
  WhenShown([](PropertyPageDialog& dialog, headless::HeadlessDialogWindow& window) {
    EXPECT_EQ(window.Caption(), "General");
    EXPECT_FALSE(dialog.cmdApply().Enabled());
    TypeDayLength(dialog, "6");
    EXPECT_TRUE(dialog.cmdApply().Enabled());
    // Cancel closes without applying, so the control keeps 10.
    Press(window, "cmdCancel");
  });
  sheet->Show(*schedule);
  EXPECT_EQ(schedule->DayLength(), 10);

  WhenShown([](PropertyPageDialog& dialog, headless::HeadlessDialogWindow& window) {
    // The second Show fills the page from the control again.
    EXPECT_EQ(dynamic_cast<pagGeneral&>(dialog.Page()).txtDayLength().Text(), "10");
    TypeDayLength(dialog, "6");
    Press(window, "cmdApply");
    // Apply writes and then disables itself but leaves the window open. OK then applies 7 and
    // closes the window.
    EXPECT_FALSE(dialog.cmdApply().Enabled());
    EXPECT_TRUE(window.IsOpen());
    TypeDayLength(dialog, "7");
    Press(window, "cmdOK");
    EXPECT_FALSE(window.IsOpen());
  });
  sheet->Show(*schedule);
  EXPECT_EQ(schedule->DayLength(), 7);
}

TEST_F(PageDialogTest, ARefusedValueIsReportedAndTheSheetStaysOpen) {
  auto schedule = Make<Schedule>();
  sheet = std::make_unique<PropertyPageDialog>(platform::Current(), PageKind::General);
  WhenShown([](PropertyPageDialog& dialog, headless::HeadlessDialogWindow& window) {
    auto& general = dynamic_cast<pagGeneral&>(dialog.Page());
    general.txtStartTime().SetFocus();
    Headless(general.txtStartTime()).UserReplaceAll("9:30 AM");
    general.txtDayLength().SetFocus();
    Press(window, "cmdOK");
    // The control throws on 9:30 during apply, and the sheet reports the error and stays open.
    EXPECT_TRUE(window.IsOpen());
    Press(window, "cmdCancel");
  });
  sheet->Show(*schedule);
  ASSERT_EQ(platform_.MessageBoxes().Shown().size(), 1u);
  const MessageBoxRequest& box = platform_.MessageBoxes().Shown()[0];
  EXPECT_EQ(box.caption, "Error!");
  EXPECT_NE(box.text.find("StartTime must have zero minues and seconds."), std::string::npos);
  // The box names the page procedure that failed as well as the description.
  EXPECT_NE(box.text.find("Proc: pagGeneral.PropertyPage_ApplyChanges"), std::string::npos);
  // The refused value leaves the control's start time unchanged, here 0.0.
  EXPECT_EQ(schedule->StartTime(), 0.0);
}

}  // namespace
}  // namespace vantrel::pages::testing
