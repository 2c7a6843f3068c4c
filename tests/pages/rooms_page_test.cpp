/*
 * Drives the rooms property page against a room schedule control through simulated clicks, list
 * selections and queued answers to the headless input and message boxes. Show fills the control's
 * rooms and hands the control to the page, which loads its own copy into the list. Lines reads
 * that copy from the list and ControlRooms reads the control, so the two can be compared. Edits on
 * the page change only the copy until ApplyChanges, and a new SelectionChanged throws the copy
 * away and reloads it from the control.
 */
#include <gtest/gtest.h>

#include "pages/page_fixture.h"
#include "vantrel/pages/pag_rooms.h"

namespace vantrel::pages::testing {
namespace {

class RoomsPageTest : public PageFixture {
 protected:
  // Each test gets a fresh page and a fresh control, and the control gets its default properties
  // through Make before any rooms are added.
  RoomsPageTest() : page(MakePage<pagRooms>()), rooms(Make<RoomSchedule>()) {}

  // Adds to whatever the control already holds, so two calls in one test accumulate rooms;
  // SelectionChanged then reloads the page's list from the control.
  void Show(std::initializer_list<const char*> names) {
    for (const char* name : names) rooms->Rooms()->Add(name);
    page->SelectionChanged({rooms.get()});
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int32_t line = 0; line < page->List().ListCount(); ++line) lines.push_back(page->List().List(line));
    return lines;
  }
  std::vector<std::string> ControlRooms() const {
    std::vector<std::string> names;
    // Walks the control's rooms by 1-based position, from 1 up to Count inclusive, while Lines
    // walks the list from index 0.
    for (int32_t position = 1; position <= rooms->Rooms()->Count(); ++position) {
      names.push_back(rooms->Rooms()->Item(Variant(position))->Name());
    }
    return names;
  }
  using Names = std::vector<std::string>;

  std::unique_ptr<pagRooms> page;
  std::unique_ptr<RoomSchedule> rooms;
};

TEST_F(RoomsPageTest, AddTakesTheFirstFreeNumber) {
  // With no rooms, edit and move are disabled; adding Room1 selects it at index 0, marks the page
  // changed and enables remove.
  Show({});
  EXPECT_FALSE(page->cmdButton(1).Enabled());
  EXPECT_FALSE(page->cmdDirection(0).Enabled());
  Click(page->cmdButton(0));
  EXPECT_EQ(Lines(), Names{"Room1"});
  EXPECT_TRUE(page->Changed());
  EXPECT_EQ(page->List().ListIndex(), 0);
  EXPECT_TRUE(page->cmdButton(2).Enabled());

  // The earlier add was never applied, so the control holds only Room1 and Room3 here; the new
  // room takes the lowest unused number, 2, and is appended after Room3.
  Show({"Room1", "Room3"});
  Click(page->cmdButton(0));
  EXPECT_EQ(Lines(), (Names{"Room1", "Room3", "Room2"}));
}

TEST_F(RoomsPageTest, RenameMoveAndRemoveWorkOnTheCopyOnly) {
  Show({"Room1", "Room2", "Room3"});
  Select(page->List(), 1);
  // The first edit only checks the prompt: the box carries the text, the caption and the selected
  // room's current name as its default.
  platform_.InputBoxes().QueueAnswer("  Lobby ");
  Click(page->cmdButton(1));
  ASSERT_EQ(platform_.InputBoxes().Shown().size(), 1u);
  EXPECT_EQ(platform_.InputBoxes().Shown()[0],
            (platform::InputBoxRequest{"Enter the new name of the room.", "Edit Room", "Room2"}));
  platform_.InputBoxes().QueueAnswer("Hall");
  Click(page->cmdButton(1));
  EXPECT_EQ(Lines(), (Names{"Room1", "Hall", "Room3"}));

  // Moving Hall up carries the selection with it to index 0, so the next move up finds it already
  // first and changes nothing.
  Click(page->cmdDirection(0));
  EXPECT_EQ(Lines(), (Names{"Hall", "Room1", "Room3"}));
  EXPECT_EQ(page->List().ListIndex(), 0);
  Click(page->cmdDirection(0));  // already first
  EXPECT_EQ(Lines(), (Names{"Hall", "Room1", "Room3"}));

  // Remove asks before acting; the queued Yes lets it go, and the removal leaves Room1 and Room3.
  platform_.MessageBoxes().QueueAnswer(MsgResult::Yes);
  Click(page->cmdButton(2));
  ASSERT_EQ(platform_.MessageBoxes().Shown().size(), 1u);
  const MessageBoxRequest& question = platform_.MessageBoxes().Shown()[0];
  EXPECT_EQ(question.text, "Do you wish to permanently remove this room from the schedule?");
  EXPECT_EQ(question.caption, "Remove?");
  EXPECT_EQ(question.icon, MsgIcon::Question);
  EXPECT_EQ(question.buttons, MsgButtons::YesNo);
  EXPECT_EQ(Lines(), (Names{"Room1", "Room3"}));

  // Room3 at index 1 is now the last line, so moving it down changes nothing.
  Select(page->List(), 1);
  Click(page->cmdDirection(1));  // already last
  EXPECT_EQ(Lines(), (Names{"Room1", "Room3"}));

  // Nothing reached the control.
  EXPECT_EQ(ControlRooms(), (Names{"Room1", "Room2", "Room3"}));
}

TEST_F(RoomsPageTest, EditRefusesNamesTheCopyAlreadyHas) {
  Show({"Room1", "Room2"});
  Select(page->List(), 0);
  struct Case {
    const char* answer;
    bool refused;
  };
  // "room1" is its own name in other letter case; "2" is a position that exists.
  for (const Case c : {Case{"room1", true}, Case{"ROOM2", true}, Case{"2", true}, Case{"", false}}) {
    // The log is cleared for each case, so each count covers a single click; every answer is tried
    // on Room1, and the empty one shows no error yet also leaves the list as it was.
    platform_.MessageBoxes().ClearLog();
    platform_.InputBoxes().QueueAnswer(c.answer);
    Click(page->cmdButton(1));
    EXPECT_EQ(platform_.MessageBoxes().Shown().size(), c.refused ? 1u : 0u) << c.answer;
    if (c.refused) {
      EXPECT_EQ(platform_.MessageBoxes().Shown()[0].text,
                "The specified room name already exists. Room names must be unique.");
      EXPECT_EQ(platform_.MessageBoxes().Shown()[0].caption, "Error!");
    }
    EXPECT_EQ(Lines(), (Names{"Room1", "Room2"})) << c.answer;
  }
  // None of the four answers counted as a change.
  EXPECT_FALSE(page->Changed());

  // A number past the end is no room, but the list refuses it as a name: the
  // error box reports it and the copy stays.
  platform_.InputBoxes().QueueAnswer("12");
  Click(page->cmdButton(1));
  // The log was last cleared for the empty answer, which showed nothing, so this single box
  // belongs to "12".
  ASSERT_EQ(platform_.MessageBoxes().Shown().size(), 1u);
  EXPECT_EQ(platform_.MessageBoxes().Shown()[0].caption, "Error!");
  EXPECT_EQ(Lines(), (Names{"Room1", "Room2"}));
}

TEST_F(RoomsPageTest, ApplyReplacesTheControlsRoomsAndCancelKeepsNothing) {
  Show({"Room1", "Room2"});
  int removed = 0;
  int added = 0;
  // Counting the control's own add and remove events shows how ApplyChanges writes the copy back.
  auto removals = rooms->Rooms()->ItemRemoved.Connect([&] { ++removed; });
  auto additions = rooms->Rooms()->ItemAdded.Connect([&] { ++added; });

  platform_.MessageBoxes().QueueAnswer(MsgResult::No);
  Click(page->cmdButton(2));  // answered No: still two
  EXPECT_EQ(Lines().size(), 2u);
  Click(page->cmdButton(0));
  page->ApplyChanges();
  EXPECT_EQ(ControlRooms(), (Names{"Room1", "Room2", "Room3"}));
  // Applying removed both old rooms and added all three rooms of the copy, instead of adding just
  // the new Room3.
  EXPECT_EQ(removed, 2);
  EXPECT_EQ(added, 3);
  EXPECT_FALSE(page->Changed());

  // Removing every room and applying leaves the control without rooms.
  for (int i = 0; i < 3; ++i) {
    platform_.MessageBoxes().QueueAnswer(MsgResult::Yes);
    Click(page->cmdButton(2));
  }
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(page->cmdButton(2).Enabled());
  page->ApplyChanges();
  EXPECT_EQ(rooms->Rooms()->Count(), 0);
}

TEST_F(RoomsPageTest, AReselectedPageStartsAgainFromTheControl) {
  Show({"Room1"});
  Click(page->cmdButton(0));
  // Handing the same control to the page again drops the unapplied Room2 from the list, and the
  // control never saw it.
  page->SelectionChanged({rooms.get()});  // the sheet was cancelled and opened again
  EXPECT_EQ(Lines(), Names{"Room1"});
  EXPECT_EQ(ControlRooms(), Names{"Room1"});
}

}  // namespace
}  // namespace vantrel::pages::testing
