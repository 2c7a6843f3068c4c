/*
 * Tests the schedule properties dialog for day and room schedules. A helper turns the fixture's
 * schedule request into a day request, and tests change its type, rooms and visible range as
 * needed. Handlers read the visible range labels, edit the four schedule texts, and walk the
 * category tree. In that tree, each category node lists its items and each item node's tag is the
 * item's position. Item nodes open the item dialog read-only, or the host-installed dialogs when a
 * test installs recording ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "grid/recording_dialogs.h"

namespace vantrel::testing {
namespace {

class SchedulePropertiesDialogTest : public DialogTest {
 protected:
  grid::SchedulePropertiesRequest DayRequest(bool readOnly = false) const { return ScheduleRequest(readOnly); }

  void Open(const grid::SchedulePropertiesRequest& request, std::function<void(HeadlessDialogWindow&)> user) {
    platform_.Dialogs().QueueHandler(std::move(user));
    dialogs.ShowScheduleProperties(request);
  }

  // The texts of the nodes under parent, in order.
  static std::vector<std::string> Texts(const HeadlessTreeView& tree, platform::TreeNode parent) {
    std::vector<std::string> texts;
    for (platform::TreeNode node : tree.NodeChildren(parent)) texts.push_back(tree.NodeText(node));
    return texts;
  }
};

TEST_F(SchedulePropertiesDialogTest, DayScheduleShowsTheVisibleDays) {
  Open(DayRequest(), [](HeadlessDialogWindow& window) {
    EXPECT_EQ(window.Caption(), "Properties");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblFirstText").Caption(), "First Visible  Day:");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblLastText").Caption(), "Last Visible  Day:");
    // The fixture request shows 3/1/2000 to 3/7/2000, which is seven days.
    EXPECT_EQ(window.Find<HeadlessLabel>("lblFirst").Caption(), "3/1/2000");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblLast").Caption(), "3/7/2000");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblCountText").Caption(), "Visible Day Count:");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblCount").Caption(), "7");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblFirst").Alignment(), platform::LabelAlignment::Right);
  });
}

TEST_F(SchedulePropertiesDialogTest, RoomScheduleShowsTheVisibleRooms) {
  rooms->Add("Office");
  grid::SchedulePropertiesRequest request = DayRequest();
  request.scheduleType = grid::kRoomScheduleType;
  request.rooms = rooms;
  // With Office added there are four rooms, so starting at 2 and showing 3 ends at 2 + 3 - 1 = 4.
  request.firstVisibleRoom = 2;
  request.visibleRoomCount = 3;
  Open(request, [](HeadlessDialogWindow& window) {
    EXPECT_EQ(window.Find<HeadlessLabel>("lblFirstText").Caption(), "First Visible  Room:");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblFirst").Caption(), "2");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblLast").Caption(), "4");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblCountText").Caption(), "Visible Room Count:");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblCount").Caption(), "3");
  });
}

TEST_F(SchedulePropertiesDialogTest, OkWritesTheFourTextsAndCancelNone) {
  items->SetTitle("Clinic");
  // Clearing the flag after setting the title means Dirty afterwards reflects only what the dialog
  // wrote.
  items->Internal().SetDirty(false);
  Open(DayRequest(), [](HeadlessDialogWindow& window) {
    EXPECT_EQ(window.Find<HeadlessTextBox>("txtTitle").Text(), "Clinic");
    window.Find<HeadlessTextBox>("txtSubject").UserReplaceAll("Teeth");
    window.Find<HeadlessButton>("cmdCancel").UserClick();
  });
  EXPECT_EQ(items->Subject(), "");
  EXPECT_FALSE(items->Dirty());

  Open(DayRequest(), [](HeadlessDialogWindow& window) {
    window.Find<HeadlessTextBox>("txtSubject").UserReplaceAll("Teeth");
    window.Find<HeadlessTextBox>("txtCreator").UserReplaceAll("Dr. Who");
    window.Find<HeadlessTextBox>("txtDescription").UserReplaceAll("line one\r\nline two");
    window.Find<HeadlessButton>("cmdOK").UserClick();
    EXPECT_FALSE(window.IsOpen());
  });
  // The title was left alone and keeps its value. The CRLF in the description is stored as typed.
  EXPECT_EQ(items->Title(), "Clinic");
  EXPECT_EQ(items->Subject(), "Teeth");
  EXPECT_EQ(items->Creator(), "Dr. Who");
  EXPECT_EQ(items->Description(), "line one\r\nline two");
  EXPECT_TRUE(items->Dirty());
}

TEST_F(SchedulePropertiesDialogTest, ReadOnlyLocksTheTextsAndShowsOnlyClose) {
  Open(DayRequest(true), [](HeadlessDialogWindow& window) {
    EXPECT_FALSE(window.Find<HeadlessButton>("cmdOK").Visible());
    EXPECT_EQ(window.Find<HeadlessButton>("cmdCancel").Caption(), "Close");
    for (const char* box : {"txtTitle", "txtSubject", "txtCreator", "txtDescription"}) {
      EXPECT_FALSE(window.Find<HeadlessTextBox>(box).UserReplaceAll("x")) << box;
    }
    window.UserPressKey(platform::headless::kKeyEscape);
    EXPECT_FALSE(window.IsOpen());
  });
}

TEST_F(SchedulePropertiesDialogTest, EmptyScheduleListsEveryCategoryWithNoItems) {
  items->Clear();
  Open(DayRequest(), [&](HeadlessDialogWindow& window) {
    SelectTab(window, "ScheduleItems");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblItemCount").Caption(), "0");
    const auto& tree = window.Find<HeadlessTreeView>("tvwCategory");
    // Each category is listed with a count of 0, followed by "<Unassigned>". There are two spaces
    // before the parenthesis.
    EXPECT_EQ(Texts(tree, platform::kNoNode),
              (std::vector<std::string>{"Red  (0)", "Blue  (0)", "<Unassigned>  (0)"}));
  });
}

TEST_F(SchedulePropertiesDialogTest, TreeGroupsItemsByCategory) {
  // With the fixture's two items this makes 7. Variant(2) is taken as the second category, Blue,
  // and "blue" matches Blue despite its case. Positions 0 and 3 are outside the list and "Purple"
  // is unknown, so those items join the fixture's 11:00 item under "<Unassigned>".
  items->Add("", DateSerial(1998, 12, 25), TimeSerial(10, 30, 0), 30, "Position", Variant(2));
  items->Add("", DateSerial(1998, 12, 26), TimeSerial(9, 0, 0), 30, "Zero", Variant(0));
  items->Add("", DateSerial(1998, 12, 27), TimeSerial(9, 0, 0), 30, "Beyond", Variant(3));
  items->Add("", DateSerial(1998, 12, 28), TimeSerial(9, 0, 0), 30, "Unknown", Variant("Purple"));
  items->Add("", DateSerial(1998, 12, 29), TimeSerial(9, 0, 0), 30, "Lower case", Variant("blue"));
  Open(DayRequest(), [&](HeadlessDialogWindow& window) {
    SelectTab(window, "ScheduleItems");
    EXPECT_EQ(window.Find<HeadlessLabel>("lblItemCount").Caption(), "7");
    const auto& tree = window.Find<HeadlessTreeView>("tvwCategory");
    EXPECT_EQ(Texts(tree, platform::kNoNode), (std::vector<std::string>{"Red  (1)", "Blue  (2)", "<Unassigned>  (4)"}));
    EXPECT_EQ(Texts(tree, tree.FindKey("Blue")),
              (std::vector<std::string>{"12/25/1998  (10:30 AM)", "12/29/1998  (9:00 AM)"}));
    EXPECT_EQ(Texts(tree, tree.FindKey("Red")), (std::vector<std::string>{"5/5/2000  (10:00 AM)"}));
    // Tags are the items' positions.
    const auto unassigned = tree.NodeChildren(tree.FindText("<Unassigned>  (4)"));
    // The unassigned items sit at positions 2, 4, 5 and 6, so the first child's tag is 2 and the
    // last is 6. Category nodes carry no tag.
    ASSERT_EQ(unassigned.size(), 4u);
    EXPECT_EQ(tree.NodeTag(unassigned[0]), 2);
    EXPECT_EQ(tree.NodeTag(unassigned[3]), 6);
    EXPECT_EQ(tree.NodeTag(tree.FindKey("Red")), std::nullopt);
  });
}

TEST_F(SchedulePropertiesDialogTest, RoomScheduleTreeNamesTheRooms) {
  grid::SchedulePropertiesRequest request = DayRequest();
  request.scheduleType = grid::kRoomScheduleType;
  request.rooms = rooms;
  Open(request, [&](HeadlessDialogWindow& window) {
    const auto& tree = window.Find<HeadlessTreeView>("tvwCategory");
    // In a room schedule, an item's text names its room instead of its date.
    EXPECT_EQ(Texts(tree, tree.FindKey("Red")), (std::vector<std::string>{"Room: Lab  (10:00 AM)"}));
  });
}

TEST_F(SchedulePropertiesDialogTest, OpeningAnItemShowsItReadOnlyAndCategoriesOpenNothing) {
  std::vector<std::string> seen;
  Open(DayRequest(), [&](HeadlessDialogWindow& window) {
    SelectTab(window, "ScheduleItems");
    auto& tree = window.Find<HeadlessTreeView>("tvwCategory");
    // Double-clicking a category node opens no further dialog.
    tree.UserDoubleClickNode(tree.FindKey("Red"));
    EXPECT_EQ(platform_.Dialogs().Shown().size(), 1u);
    platform_.Dialogs().QueueHandler([&](HeadlessDialogWindow& item) {
      seen.push_back(item.Find<HeadlessButton>("cmdCancel").Caption());
      seen.push_back(item.Find<HeadlessLabel>("lblStartTime").Caption());
      seen.push_back(item.Find<HeadlessButton>("cmdOK").Visible() ? "Ok shown" : "no Ok");
    });
    // The item dialog opens read-only: Cancel reads "Close" and OK is hidden.
    tree.UserDoubleClickNode(tree.NodeChildren(tree.FindKey("Red"))[0]);
    // Enter on the selected node opens it too; the schedule dialog stays open behind.
    platform_.Dialogs().QueueHandler([&](HeadlessDialogWindow& item) {
      seen.push_back(item.Find<HeadlessLabel>("lblStartTime").Caption());
    });
    tree.UserClickNode(tree.NodeChildren(tree.FindText("<Unassigned>  (1)"))[0]);
    tree.SetFocus();
    window.UserPressKey(platform::headless::kKeyEnter);
    EXPECT_TRUE(window.IsOpen());
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"Close", "10:00 AM", "no Ok", "11:00 AM"}));
  EXPECT_EQ(platform_.Dialogs().Shown(), (std::vector<std::string>{"Properties", "Properties", "Properties"}));
  EXPECT_FALSE(dentist->Dirty());
}

TEST_F(SchedulePropertiesDialogTest, AnItemOpensThroughTheDialogsTheHostInstalled) {
  // While the recording dialogs are installed, the item request goes to them with every field
  // passed on and readOnly set. The built-in item dialog does not open.
  grid::testing::ScopedRecordingDialogs installed;
  grid::SchedulePropertiesRequest request = DayRequest();
  request.scheduleType = grid::kRoomScheduleType;
  request.rooms = rooms;
  Open(request, [&](HeadlessDialogWindow& window) {
    SelectTab(window, "ScheduleItems");
    auto& tree = window.Find<HeadlessTreeView>("tvwCategory");
    tree.UserDoubleClickNode(tree.NodeChildren(tree.FindKey("Red"))[0]);
    EXPECT_TRUE(window.IsOpen());
  });
  // No built-in item dialog came up behind the schedule dialog.
  EXPECT_EQ(platform_.Dialogs().Shown(), std::vector<std::string>{"Properties"});
  ASSERT_EQ(installed->items.size(), 1u);
  const grid::ItemDialogRequest& item = installed->items[0];
  EXPECT_EQ(item.appt, dentist);
  EXPECT_TRUE(item.readOnly);
  EXPECT_EQ(item.scheduleType, grid::kRoomScheduleType);
  EXPECT_EQ(item.properties, properties);
  EXPECT_EQ(item.rooms, rooms);
  EXPECT_EQ(item.scheduleItems, items);
  EXPECT_EQ(item.categories, categories);
}

// Scrolled to the end, the room grid shows an empty column after the last of
// its rooms (Hall, Lab, Studio); the dialog's range ends with that room.
TEST_F(SchedulePropertiesDialogTest, TheLastVisibleRoomStopsAtTheLastRoom) {
  struct Case {
    int32_t first, count;
    const char* last;
    const char* shownCount;
  };
  // With three rooms, the last room shown is the smaller of first + count - 1 and 3. The count is
  // recomputed from that, so starting at 2 with 3 shows rooms 2 to 3, a count of 2.
  const Case cases[] = {{2, 3, "3", "2"}, {1, 3, "3", "3"}, {1, 2, "2", "2"}};
  for (const Case& c : cases) {
    grid::SchedulePropertiesRequest request = DayRequest();
    request.scheduleType = grid::kRoomScheduleType;
    request.rooms = rooms;
    request.firstVisibleRoom = c.first;
    request.visibleRoomCount = c.count;
    Open(request, [&](HeadlessDialogWindow& window) {
      EXPECT_EQ(window.Find<HeadlessLabel>("lblLast").Caption(), c.last) << c.first << "+" << c.count;
      EXPECT_EQ(window.Find<HeadlessLabel>("lblCount").Caption(), c.shownCount) << c.first << "+" << c.count;
    });
  }
}

// The control counts a partly shown column and caps the count by the span
// only; the dialog shows the days the user sees, never one past MaxDate (31 May).
TEST_F(SchedulePropertiesDialogTest, TheLastVisibleDayStopsAtMaxDate) {
  struct Case {
    Date first;
    int32_t count;
    const char* last;
    const char* shownCount;
  };
  // The last day is capped at 5/31. Starting 5/22 for 11 days would end on 6/1, so it stops at
  // 5/31 with 10 days. Starting 5/31 for 2 days shows 1.
  const Case cases[] = {
      {DateSerial(2000, 5, 22), 11, "5/31/2000", "10"},
      {DateSerial(2000, 5, 21), 11, "5/31/2000", "11"},
      {DateSerial(2000, 5, 20), 11, "5/30/2000", "11"},
      {DateSerial(2000, 5, 31), 2, "5/31/2000", "1"},
  };
  for (const Case& c : cases) {
    grid::SchedulePropertiesRequest request = DayRequest();
    request.firstVisibleDay = c.first;
    request.visibleDayCount = c.count;
    Open(request, [&](HeadlessDialogWindow& window) {
      EXPECT_EQ(window.Find<HeadlessLabel>("lblLast").Caption(), c.last) << c.first;
      EXPECT_EQ(window.Find<HeadlessLabel>("lblCount").Caption(), c.shownCount) << c.first;
    });
  }
}

}  // namespace
}  // namespace vantrel::testing
