/*
 * Tests the item properties dialog against the fixture's dentist item, which starts on 5/5/2000 at
 * 10:00 AM for 45 minutes, with priority 3, category Red, text "Check-up" and notes "bring forms".
 * Each test queues a handler that types, picks and clicks inside the dialog. It then checks the
 * live item and the message boxes the headless platform recorded. The tests cover how typed fields
 * are checked on leaving, when OK writes and when it asks the conflict question, which tabs
 * appear, read-only display, layout, and values the dialog's lists do not contain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "vantrel/dialogs/item_field_rules.h"
#include "vantrel/platform/raster/raster_surface.h"

namespace vantrel::testing {
namespace {

using ItemPropertiesDialogTest = DialogTest;

// The planner's default colour for an item box.
constexpr Color kPlannerItemColor = 0xFF0000;

// Each count is followed by the singular word when it is 1 and the plural otherwise, so 0 gives "0
// hours". There are six spaces between the parts and one trailing space.
TEST(ItemFieldRulesTest, LengthCaptionCountsMinutesAndHours) {
  EXPECT_EQ(dialogs::LengthCaption(90), "90 minutes      1 hour, 30 minutes ");
  EXPECT_EQ(dialogs::LengthCaption(45), "45 minutes      0 hours, 45 minutes ");
  EXPECT_EQ(dialogs::LengthCaption(1), "1 minute      0 hours, 1 minute ");
  EXPECT_EQ(dialogs::LengthCaption(61), "61 minutes      1 hour, 1 minute ");
}

// Each typed field: what it shows after the user typed into it and left it.
TEST_F(ItemPropertiesDialogTest, TypedFieldsAreAcceptedOrRestoredOnLeaving) {
  // Box names the text box, typed is what the user enters, and shown is what the box holds once
  // the focus has left it.
  struct Case {
    std::string box;
    std::string typed;
    std::string shown;
  };
  // Unreadable or out-of-range input restores the item's value: "lunch" gives back 10:00 AM, and
  // "0", "-5" and an overflowing length all give back 45. Readable forms are normalised: "9.30"
  // becomes 9:30 AM and "14-15" becomes 2:15 PM. "10.5" is shown as typed.
  const std::vector<Case> cases = {
      {"txtStartTime", "9.30", "9:30 AM"},     {"txtStartTime", "lunch", "10:00 AM"},
      {"txtStartTime", "14-15", "2:15 PM"},    {"txtDate", "5-6-2000", "5/6/2000"},
      {"txtDate", "someday", "5/5/2000"},      {"txtLength", "0", "45"},
      {"txtLength", "-5", "45"},               {"txtLength", "long", "45"},
      {"txtLength", "99999999999", "45"},      {"txtLength", "10.5", "10.5"},
      {"txtLength", "90", "90"},               {"txtPriority", "0", "3"},
      {"txtPriority", "high", "3"},            {"txtPriority", "7", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box + " <- " + c.typed);
    std::string shown;
    // Each case opens a fresh dialog and cancels it. The text is captured inside the handler, and
    // the item must stay clean.
    OpenItem(ItemRequest(dentist), [&](HeadlessDialogWindow& window) {
      Retype(window, c.box, c.typed);
      shown = window.Find<HeadlessTextBox>(c.box).Text();
      window.Find<HeadlessButton>("cmdCancel").UserClick();
    });
    EXPECT_EQ(shown, c.shown);
    EXPECT_FALSE(dentist->Dirty());
  }
}

TEST_F(ItemPropertiesDialogTest, OkWritesTheTypedValuesIntoTheLiveItem) {
  OpenItem(ItemRequest(dentist), [&](HeadlessDialogWindow& window) {
    Retype(window, "txtStartTime", "8.15");
    Retype(window, "txtLength", "10.5");
    Retype(window, "txtDate", "5/9/2000");
    Retype(window, "txtPriority", "9");
    // Combo index 2 gives "Blue". The length of 10.5 is stored as 10, and the display text and
    // notes the user left alone keep their values.
    window.Find<HeadlessComboBox>("cboCategory").UserSelect(2);
    window.Find<HeadlessButton>("cmdOK").UserClick();
    EXPECT_FALSE(window.IsOpen());
  });
  EXPECT_TRUE(dentist->Dirty());
  EXPECT_DOUBLE_EQ(dentist->StartTime(), TimeSerial(8, 15, 0));
  EXPECT_EQ(dentist->Length(), 10);
  EXPECT_DOUBLE_EQ(dentist->ItemDate(), DateSerial(2000, 5, 9));
  EXPECT_EQ(dentist->Priority(), 9);
  EXPECT_EQ(dentist->Category(), Variant("Blue"));
  EXPECT_EQ(dentist->DisplayText(), "Check-up");
  EXPECT_EQ(dentist->Notes(), "bring forms");
}

TEST_F(ItemPropertiesDialogTest, OkWithoutAnyChangeWritesNothing) {
  OpenItem(ItemRequest(dentist), [&](HeadlessDialogWindow& window) {
    // Visiting a field and leaving it unchanged is no change.
    Retype(window, "txtStartTime", "10:00 AM");
    window.Find<HeadlessButton>("cmdOK").UserClick();
  });
  EXPECT_FALSE(dentist->Dirty());
  // With no real change, OK asks no conflict question.
  EXPECT_TRUE(platform_.MessageBoxes().Shown().empty());
}

TEST_F(ItemPropertiesDialogTest, ChangingOnlyTheTextAsksNoConflictQuestion) {
  // The dentist already overlaps a long item; only its text changes.
  items->Add("Long", DateSerial(2000, 5, 5), TimeSerial(9, 0, 0), 180, "All morning");
  OpenItem(ItemRequest(dentist), [&](HeadlessDialogWindow& window) {
    window.Find<HeadlessTextBox>("txtDisplayText").UserReplaceAll("Filling");
    RetypeNotes(window, "no forms");
    window.Find<HeadlessButton>("cmdOK").UserClick();
  });
  EXPECT_TRUE(platform_.MessageBoxes().Shown().empty());
  EXPECT_EQ(dentist->DisplayText(), "Filling");
  EXPECT_EQ(dentist->Notes(), "no forms");
  EXPECT_DOUBLE_EQ(dentist->StartTime(), TimeSerial(10, 0, 0));
}

TEST_F(ItemPropertiesDialogTest, ConflictQuestionAnsweredNoKeepsTheDialogOpenAndTheItemUnchanged) {
  // One answer is used for each question: No for the first OK, Yes for the second.
  platform_.MessageBoxes().QueueAnswer(MsgResult::No);
  platform_.MessageBoxes().QueueAnswer(MsgResult::Yes);
  OpenItem(ItemRequest(dentist), [&](HeadlessDialogWindow& window) {
    Retype(window, "txtStartTime", "11:30");
    window.Find<HeadlessButton>("cmdOK").UserClick();
    EXPECT_TRUE(window.IsOpen());
    EXPECT_DOUBLE_EQ(dentist->StartTime(), TimeSerial(10, 0, 0));
    EXPECT_FALSE(dentist->Dirty());
    // After No, the typed time stays in the box, normalised, and nothing is written.
    EXPECT_EQ(window.Find<HeadlessTextBox>("txtStartTime").Text(), "11:30 AM");
    // Asked again, the user goes on.
    window.Find<HeadlessButton>("cmdOK").UserClick();
    EXPECT_FALSE(window.IsOpen());
  });
  // There is one question for each OK click, and both have the same text, icon and buttons.
  ASSERT_EQ(platform_.MessageBoxes().Shown().size(), 2u);
  const MessageBoxRequest& asked = platform_.MessageBoxes().Shown()[0];
  EXPECT_EQ(asked.caption, "Continue?");
  EXPECT_EQ(asked.text,
            "Changing this item's information will cause it to conflict with one or more other scheduled items.\r\n"
            "Do you wish to continue?");
  EXPECT_EQ(asked.icon, MsgIcon::Question);
  EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
  EXPECT_DOUBLE_EQ(dentist->StartTime(), TimeSerial(11, 30, 0));
}

// 14:00 overlaps no other item, so the time is written without a question.
TEST_F(ItemPropertiesDialogTest, MovingToAFreeTimeAsksNothing) {
  OpenItem(ItemRequest(dentist), [&](HeadlessDialogWindow& window) {
    Retype(window, "txtStartTime", "14:00");
    window.Find<HeadlessButton>("cmdOK").UserClick();
  });
  EXPECT_TRUE(platform_.MessageBoxes().Shown().empty());
  EXPECT_DOUBLE_EQ(dentist->StartTime(), TimeSerial(14, 0, 0));
}

// Cancel, Esc and the close box all leave the item as it was.
TEST_F(ItemPropertiesDialogTest, EveryWayOutButOkWritesNothing) {
  // The three exits are run in turn against the same item. Each one must discard a changed time,
  // category and notes.
  const std::vector<std::function<void(HeadlessDialogWindow&)>> exits = {
      [](HeadlessDialogWindow& window) { window.Find<HeadlessButton>("cmdCancel").UserClick(); },
      [](HeadlessDialogWindow& window) { window.UserPressKey(platform::headless::kKeyEscape); },
      [](HeadlessDialogWindow& window) { window.UserCloseBox(); },
  };
  for (const auto& leave : exits) {
    OpenItem(ItemRequest(dentist), [&](HeadlessDialogWindow& window) {
      Retype(window, "txtStartTime", "14:00");
      // Index 0 clears the category, which would differ from Red if it were written.
      window.Find<HeadlessComboBox>("cboCategory").UserSelect(0);
      RetypeNotes(window, "changed");
      leave(window);
      EXPECT_FALSE(window.IsOpen());
    });
    EXPECT_FALSE(dentist->Dirty());
    EXPECT_DOUBLE_EQ(dentist->StartTime(), TimeSerial(10, 0, 0));
    EXPECT_EQ(dentist->Notes(), "bring forms");
    EXPECT_EQ(dentist->Category(), Variant("Red"));
  }
}

// Unlike in the category legend, Enter here neither accepts nor closes.
TEST_F(ItemPropertiesDialogTest, EnterPressesNoButton) {
  OpenItem(ItemRequest(dentist), [&](HeadlessDialogWindow& window) {
    RetypeNotes(window, "changed");
    window.UserPressKey(platform::headless::kKeyEnter);
    EXPECT_TRUE(window.IsOpen());
    window.UserCloseBox();
  });
  EXPECT_EQ(dentist->Notes(), "bring forms");
}

TEST_F(ItemPropertiesDialogTest, TabsFollowTheScheduleTypeAndTheOtherCategories) {
  struct Case {
    int32_t type;
    bool otherCategories;
    bool withGroup;
    std::vector<std::string> tabs;
  };
  // Categories appears only when other categories are in use and at least one group exists.
  // Planner appears only for the day schedule type.
  const std::vector<Case> cases = {
      {grid::kDayScheduleType, false, false, {"General", "Notes", "Planner"}},
      {grid::kDayScheduleType, true, true, {"General", "Notes", "Categories", "Planner"}},
      {grid::kDayScheduleType, true, false, {"General", "Notes", "Planner"}},
      {grid::kRoomScheduleType, false, false, {"General", "Notes"}},
      {grid::kRoomScheduleType, true, true, {"General", "Notes", "Categories"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " other " << c.otherCategories);
    properties->SetUseOtherCategories(c.otherCategories);
    items->Categories()->Clear();
    if (c.withGroup) items->Categories()->Add("Speed");
    std::vector<std::string> tabs;
    OpenItem(ItemRequest(dentist, false, c.type), [&](HeadlessDialogWindow& window) { tabs = Tabs(window); });
    EXPECT_EQ(tabs, c.tabs);
  }
}

// In read-only mode the values move from the edit boxes into labels, and the text boxes refuse
// typing: UserReplaceAll returns false.
TEST_F(ItemPropertiesDialogTest, ReadOnlyShowsTheValuesWithCloseAndNoOk) {
  OpenItem(ItemRequest(dentist, true), [&](HeadlessDialogWindow& window) {
    EXPECT_EQ(window.Caption(), "Properties");
    EXPECT_FALSE(window.Find<HeadlessButton>("cmdOK").Visible());
    EXPECT_EQ(window.Find<HeadlessButton>("cmdCancel").Caption(), "Close");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblDateText").Caption(), "Date:");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblDate").Caption(), "5/5/2000");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblStartTime").Caption(), "10:00 AM");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblLength").Caption(), "45 minutes      0 hours, 45 minutes ");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblCategory").Caption(), "Red");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblCategoryText").Caption(), "Category:");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblPriority").Caption(), "3");
    EXPECT_FALSE(window.Find<HeadlessTextBox>("txtStartTime").Visible());
    EXPECT_FALSE(window.Find<HeadlessComboBox>("cboCategory").Visible());
    // The texts show, and the user cannot change them.
    auto& text = window.Find<HeadlessTextBox>("txtDisplayText");
    EXPECT_EQ(text.Text(), "Check-up");
    EXPECT_FALSE(text.UserReplaceAll("new"));
    // Tab index 1 is Notes.
    window.Find<HeadlessTabStrip>("TabStrip1").UserSelectTab(1);
    EXPECT_FALSE(window.Find<HeadlessTextBox>("txtNotes").UserReplaceAll("new"));
    EXPECT_EQ(window.Find<HeadlessTextBox>("txtNotes").Text(), "bring forms");
    window.UserPressKey(platform::headless::kKeyEscape);
  });
  EXPECT_FALSE(dentist->Dirty());
}

TEST_F(ItemPropertiesDialogTest, EditModeLayoutPutsTheLengthBoxBesideItsUnit) {
  OpenItem(ItemRequest(dentist), [&](HeadlessDialogWindow& window) {
    const auto box = window.Find<HeadlessTextBox>("txtLength").Geometry();
    const auto unit = window.Find<HeadlessLabel>("lblLength").Geometry();
    // Length box from 1560 plus 1567 wide, then a 120-twip gap, puts the unit label at 3247.
    EXPECT_EQ(box.left, 1560);
    EXPECT_EQ(box.width, 1567);
    EXPECT_EQ(unit.left, 1560 + 1567 + 120);
    EXPECT_EQ(unit.width, 1507);
    EXPECT_EQ(window.Find<HeadlessLabel>("lblLength").Caption(), "minutes");
    EXPECT_EQ(window.Find<HeadlessButton>("cmdCancel").Caption(), "Cancel");
    // Without other categories the buttons sit 120 below the tab strip, Cancel flush with its right edge.
    EXPECT_EQ(window.Find<HeadlessButton>("cmdCancel").Geometry(), (platform::TwipsRect{4080, 3975, 1095, 375}));
    EXPECT_EQ(window.Find<HeadlessButton>("cmdOK").Geometry(), (platform::TwipsRect{2865, 3975, 1095, 375}));
    EXPECT_EQ(window.Geometry().width, 5295);
    EXPECT_EQ(window.Geometry().height, 4470);
  });
}

// A disabled, empty combo shows "<None>". OK still writes the notes but keeps the category.
TEST_F(ItemPropertiesDialogTest, EmptyCategoryListDisablesTheComboAndOkLeavesTheCategory) {
  categories->Clear();
  OpenItem(ItemRequest(dentist), [&](HeadlessDialogWindow& window) {
    auto& combo = window.Find<HeadlessComboBox>("cboCategory");
    EXPECT_FALSE(combo.Enabled());
    EXPECT_EQ(combo.Text(), "<None>");
    RetypeNotes(window, "changed");
    window.Find<HeadlessButton>("cmdOK").UserClick();
  });
  EXPECT_EQ(dentist->Category(), Variant("Red"));
  EXPECT_EQ(dentist->Notes(), "changed");
}

// An unrelated edit keeps a category, a room and a choice that name nothing in their lists.
TEST_F(ItemPropertiesDialogTest, OkKeepsValuesTheListsDoNotKnowUnlessTheUserChangesThem) {
  // Green, Garden and Warp are in none of the dialog's lists, so the combos show "<None>" for
  // them.
  AddSpeedGroup();
  dentist->SetCategory(Variant("Green"));
  dentist->SetRoom("Garden");
  dentist->Categories()->At(1)->SetName("Warp");
  OpenItem(ItemRequest(dentist, false, grid::kRoomScheduleType), [&](HeadlessDialogWindow& window) {
    EXPECT_EQ(window.Find<HeadlessLabel>("lblDateText").Caption(), "<None>");
    EXPECT_EQ(window.Find<HeadlessComboBox>("cboCategory").Text(), "<None>");
    EXPECT_EQ(window.Find<HeadlessComboBox>("cboCategoryOther").Text(), "<None>");
    RetypeNotes(window, "changed");
    window.Find<HeadlessButton>("cmdOK").UserClick();
  });
  EXPECT_EQ(dentist->Notes(), "changed");
  EXPECT_EQ(dentist->Category(), Variant("Green"));
  EXPECT_EQ(dentist->Room(), "Garden");
  EXPECT_EQ(dentist->Categories()->At(1)->Name(), "Warp");

  // A known category and choice changed to "<None>", and a room picked, are written.
  dentist->SetCategory(Variant("Red"));
  dentist->Categories()->At(1)->SetName("Fast");
  OpenItem(ItemRequest(dentist, false, grid::kRoomScheduleType), [&](HeadlessDialogWindow& window) {
    window.Find<HeadlessComboBox>("cboCategory").UserSelect(0);
    window.Find<HeadlessComboBox>("cboRoom").UserSelect(2);
    SelectTab(window, "Categories");
    window.Find<HeadlessComboBox>("cboCategoryOther").UserSelect(0);
    window.Find<HeadlessButton>("cmdOK").UserClick();
  });
  EXPECT_EQ(dentist->Category().AsText(), "");
  EXPECT_EQ(dentist->Room(), "Studio");
  EXPECT_EQ(dentist->Categories()->At(1)->Name(), "");
}

// With a group present, tab index 2 is Categories. Choice index 1 writes "Slow" into the item's
// category entry at position 1.
TEST_F(ItemPropertiesDialogTest, OtherCategoryChoiceIsShownAndWritten) {
  AddSpeedGroup();
  OpenItem(ItemRequest(dentist), [&](HeadlessDialogWindow& window) {
    window.Find<HeadlessTabStrip>("TabStrip1").UserSelectTab(2);
    EXPECT_TRUE(window.Find<HeadlessFrame>("fraCategories").Visible());
    EXPECT_FALSE(window.Find<HeadlessFrame>("fraGeneral").Visible());
    auto& groups = window.Find<HeadlessListBox>("lstCategory");
    EXPECT_EQ(groups.List(0), "Speed");
    auto& choice = window.Find<HeadlessComboBox>("cboCategoryOther");
    EXPECT_EQ(choice.Text(), "Fast");
    choice.UserSelect(1);
    window.Find<HeadlessButton>("cmdOK").UserClick();
  });
  EXPECT_EQ(dentist->Categories()->At(1)->Name(), "Slow");
}

TEST_F(ItemPropertiesDialogTest, ReadOnlyOtherCategoryShowsTheChoiceAsText) {
  AddSpeedGroup();
  OpenItem(ItemRequest(dentist, true), [&](HeadlessDialogWindow& window) {
    window.Find<HeadlessTabStrip>("TabStrip1").UserSelectTab(2);
    EXPECT_EQ(window.Find<HeadlessLabel>("lblCategoryOther").Caption(), "Fast");
    EXPECT_FALSE(window.Find<HeadlessComboBox>("cboCategoryOther").Visible());
  });
}

TEST_F(ItemPropertiesDialogTest, RoomScheduleShowsAndWritesTheRoom) {
  OpenItem(ItemRequest(dentist, true, grid::kRoomScheduleType), [&](HeadlessDialogWindow& window) {
    EXPECT_EQ(window.Find<HeadlessLabel>("lblDateText").Caption(), "Room:");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblDate").Caption(), "Lab");
  });
  // A room stored as "3" is shown as "Studio". Clearing Dirty keeps this setup step out of what
  // the dialog writes.
  dentist->SetRoom("3");
  dentist->SetDirty(false);
  OpenItem(ItemRequest(dentist, true, grid::kRoomScheduleType), [&](HeadlessDialogWindow& window) {
    EXPECT_EQ(window.Find<HeadlessLabel>("lblDate").Caption(), "Studio");
  });
  OpenItem(ItemRequest(dentist, false, grid::kRoomScheduleType), [&](HeadlessDialogWindow& window) {
    auto& room = window.Find<HeadlessComboBox>("cboRoom");
    EXPECT_TRUE(room.Visible());
    EXPECT_FALSE(window.Find<HeadlessTextBox>("txtDate").Visible());
    EXPECT_EQ(room.Text(), "Studio");
    // Index 0 writes "Hall".
    room.UserSelect(0);
    window.Find<HeadlessButton>("cmdOK").UserClick();
  });
  EXPECT_EQ(dentist->Room(), "Hall");
}

// A move into a busy room is questioned as a move to a busy time is.
TEST_F(ItemPropertiesDialogTest, MovingIntoABusyRoomAsksTheConflictQuestion) {
  // At 11:00 the dentist falls where Hall is busy. With the dirty flag reset, only the room pick
  // counts as a change. The answer No keeps the room as "Lab" and the dialog open.
  dentist->SetStartTime(TimeSerial(11, 0, 0));
  dentist->SetDirty(false);
  platform_.MessageBoxes().QueueAnswer(MsgResult::No);
  OpenItem(ItemRequest(dentist, false, grid::kRoomScheduleType), [&](HeadlessDialogWindow& window) {
    window.Find<HeadlessComboBox>("cboRoom").UserSelect(0);
    window.Find<HeadlessButton>("cmdOK").UserClick();
    EXPECT_TRUE(window.IsOpen());
  });
  ASSERT_EQ(platform_.MessageBoxes().Shown().size(), 1u);
  EXPECT_EQ(platform_.MessageBoxes().Shown()[0].caption, "Continue?");
  EXPECT_EQ(dentist->Room(), "Lab");
}

TEST_F(ItemPropertiesDialogTest, PlannerPageShowsThePlannerOnlyWhenItsTabIsChosen) {
  OpenItem(ItemRequest(dentist), [&](HeadlessDialogWindow& window) {
    auto& planner = window.Find<HeadlessFrame>("fraPlanner");
    EXPECT_FALSE(planner.Visible());
    // Without other categories, tab index 2 is Planner.
    window.Find<HeadlessTabStrip>("TabStrip1").UserSelectTab(2);
    EXPECT_TRUE(planner.Visible());
    EXPECT_FALSE(window.Find<HeadlessFrame>("fraGeneral").Visible());
    EXPECT_EQ(window.Pointer(), platform::MousePointer::Default);
    // The planner draws the schedule's first week, the dentist's box included, in the item colour.
    const auto& picture = planner.Find<platform::headless::HeadlessPictureBox>("picScreen");
    auto* surface = dynamic_cast<platform::raster::RasterSurface*>(picture.ShownSurface().get());
    ASSERT_NE(surface, nullptr);
    EXPECT_LE(platform::PixelsToTwips(surface->Width()), 4815);
    // Counting pixels in the planner's item colour confirms that the dentist's box was drawn. The
    // picture's width must fit within 4815 twips.
    int boxPixels = 0;
    for (int y = 0; y < surface->Height(); ++y) {
      for (int x = 0; x < surface->Width(); ++x) boxPixels += surface->StoredPixel(x, y) == kPlannerItemColor;
    }
    EXPECT_GT(boxPixels, 0);
  });
  EXPECT_TRUE(platform_.MessageBoxes().Shown().empty());
}

// The first handler leaves a draft without pressing a button. The second opening must still show
// the item's notes and start on tab 0.
TEST_F(ItemPropertiesDialogTest, EveryOpeningStartsFresh) {
  OpenItem(ItemRequest(dentist), [&](HeadlessDialogWindow& window) {
    RetypeNotes(window, "draft");
  });
  OpenItem(ItemRequest(dentist), [&](HeadlessDialogWindow& window) {
    EXPECT_EQ(window.Find<HeadlessTabStrip>("TabStrip1").SelectedTab(), 0);
    EXPECT_TRUE(window.Find<HeadlessFrame>("fraGeneral").Visible());
    EXPECT_EQ(window.Find<HeadlessTextBox>("txtNotes").Text(), "bring forms");
  });
  EXPECT_EQ(platform_.Dialogs().Shown(), (std::vector<std::string>{"Properties", "Properties"}));
}

}  // namespace
}  // namespace vantrel::testing
