// Deleting, editing and showing items through the grid's commands: the
// delete question, the host's vetoes, what the item dialog is handed, and
// the double click that opens it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/command_event_log.h"
#include "grid/pointer_fixture.h"
#include "grid/recording_dialogs.h"
#include "support/error_expectations.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/key_scroll.h"

namespace vantrel::grid::testing {
namespace {

using vantrel::testing::ExpectError;

// Each test gets recording dialogs for its life, so the item, schedule and legend requests the
// commands make are kept in dialogs_ for the checks, and nothing is shown.
class ItemCommandsTest : public PointerFixture {
 protected:
  // Five items on May 1 to 5, 2000, at 09:30 for 45 minutes.
  std::unique_ptr<Schedule> MakeFiveItems() {
    auto schedule = MakeMay();
    // The items are added in date order, so item n is the one on May n: deleting index 3 asks
    // about 5/3/2000.
    for (int day = 1; day <= 5; ++day) Add(*schedule, day, 9, 30, 45, "Item " + std::to_string(day));
    return schedule;
  }
  // This queues the reply for the next message box. A box with no queued reply takes its default
  // button, which the first test relies on.
  void Answer(MsgResult answer) { platform_.MessageBoxes().QueueAnswer(answer); }

  ScopedRecordingDialogs dialogs_;
};

// No answer is queued here, so each question falls to its default No. Each DeleteItem therefore
// returns false and every item stays.
TEST_F(ItemCommandsTest, TheDeleteQuestionNamesTheDayOrTheRoomTheTimeAndTheLength) {
  auto day = MakeFiveItems();
  auto rooms = MakeThreeRooms();
  // "south" is spelled in lower case, and the question shows the list's "South". "Attic" is in no
  // list, so it is shown as the item names it. The three rooms start empty, as the count of 2 at
  // the end shows.
  rooms->ScheduleItems()->Add("", DateSerial(2000, 5, 3), TimeSerial(14, 0, 0), 90, "Known", Variant(), "south");
  rooms->ScheduleItems()->Add("", DateSerial(2000, 5, 3), TimeSerial(8, 15, 0), 5, "Unknown", Variant(), "Attic");
  struct Case {
    const char* what;
    GridControl& control;
    int32_t index;
    std::string placeLine;
    std::string timeLine;
    std::string lengthLine;
  };
  const std::vector<Case> cases = {
      {"day grid", *day, 3, "Date: 5/3/2000", "Time: 9:30:00 AM", "Length: 45"},
      // The room's own spelling, when the list has the room the item names.
      {"room of the list", *rooms, 1, "Room: South", "Time: 2:00:00 PM", "Length: 90"},
      {"room not in the list", *rooms, 2, "Room: Attic", "Time: 8:15:00 AM", "Length: 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Boxes() then holds only this case's question.
    platform_.MessageBoxes().ClearLog();
    EXPECT_FALSE(c.control.DeleteItem(c.index));
    ASSERT_EQ(Boxes().size(), 1u);
    const MessageBoxRequest& box = Boxes()[0];
    EXPECT_EQ(box.text, "Do you wish to delete the selected item?\r\n\r\n" + c.placeLine + "\r\n" + c.timeLine +
                            "\r\n" + c.lengthLine);
    EXPECT_EQ(box.caption, "Delete?");
    EXPECT_EQ(box.icon, MsgIcon::Question);
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    // No is the default, and the unanswered box took it: nothing was deleted.
    EXPECT_EQ(box.defaultButton, 2);
  }
  EXPECT_EQ(day->ScheduleItems()->Count(), 5);
  EXPECT_EQ(rooms->ScheduleItems()->Count(), 2);
}

TEST_F(ItemCommandsTest, DeletingAnotherItemThanTheSelectedOneAsksAboutAndRemovesThatOne) {
  auto schedule = MakeFiveItems();
  GridEngine& engine = EngineOf(*schedule);
  // The pointer is kept so that, after the delete, GetIndex can show the item is gone: it returns
  // 0 for an item no longer in the collection.
  const auto third = schedule->ScheduleItems()->Item(Variant(3));
  schedule->SetSelectedItem(schedule->ScheduleItems()->Item(Variant(5)));
  CommandEventLog log(engine);
  Screen(engine).ClearLog();
  // Yes lets the delete run through to AfterDelete. The events carry index 3, not the selected
  // item 5.
  Answer(MsgResult::Yes);

  EXPECT_TRUE(schedule->DeleteItem(3));

  EXPECT_NE(Boxes().at(0).text.find("Date: 5/3/2000"), std::string::npos);
  EXPECT_EQ(schedule->ScheduleItems()->Count(), 4);
  EXPECT_EQ(schedule->ScheduleItems()->GetIndex(third), 0);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"BeforeDelete 3", "AfterDelete 3"}));
  EXPECT_GE(RepaintCount(engine), 1u);
}

// All three host events veto. Each command stops at its Before event, before any question or
// dialog.
TEST_F(ItemCommandsTest, AVetoEndsTheCommandBeforeItsBoxOrDialogAndRaisesNoAfterEvent) {
  auto schedule = MakeFiveItems();
  GridEngine& engine = EngineOf(*schedule);
  // This makes item 2 dirty, so the missing AfterEdit comes from the veto alone and not from a
  // clean item (compare the AfterEdit test below).
  schedule->ScheduleItems()->Item(Variant(2))->SetNotes("already changed");
  CommandEventLog log(engine);
  log.cancelDelete = log.cancelEdit = log.cancelProperties = true;

  EXPECT_FALSE(schedule->DeleteItem(2));
  schedule->EditItem(2);
  schedule->ShowApptProperties(Variant(2));

  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"BeforeDelete 2", "BeforeEdit 2", "BeforeProperties 2"}));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(dialogs_->items.empty());
  EXPECT_EQ(schedule->ScheduleItems()->Count(), 5);
}

// Index 0 and count+1 miss the range at both ends, and a key that names nothing fails the same
// way.
TEST_F(ItemCommandsTest, IndexesThatNameNoItemFailWithError9AndLeaveTheCommandsUsable) {
  auto day = MakeFiveItems();
  auto rooms = MakeThreeRooms();
  rooms->ScheduleItems()->Add("", DateSerial(2000, 5, 3), TimeSerial(9, 0, 0), 30, "Only", Variant(), "North");
  for (GridControl* control : std::vector<GridControl*>{day.get(), rooms.get()}) {
    const int32_t count = control->ScheduleItems()->Count();
    ExpectError(9, [&] { control->DeleteItem(0); });
    ExpectError(9, [&] { control->DeleteItem(count + 1); });
    ExpectError(9, [&] { control->EditItem(0); });
    ExpectError(9, [&] { control->EditItem(count + 1); });
    ExpectError(9, [&] { control->ShowApptProperties(Variant(count + 1)); });
    ExpectError(9, [&] { control->ShowApptProperties(Variant("no such key")); });
    // The room grid's guards were cleared on the way out of the failures.
    Answer(MsgResult::Yes);
    EXPECT_TRUE(control->DeleteItem(1));
    EXPECT_EQ(control->ScheduleItems()->Count(), count - 1);
  }
}

// "kickoff" names an existing item. The lookup passes, but the key is not a number, so the call
// fails with error 13 before any Before event or dialog.
TEST_F(ItemCommandsTest, AKeyThatDoesNotReadAsANumberPassesTheCheckAndFailsAsATypeMismatch) {
  auto schedule = MakeMay();
  schedule->ScheduleItems()->Add("kickoff", DateSerial(2000, 5, 2), TimeSerial(9, 0, 0), 30, "Kickoff");
  CommandEventLog log(EngineOf(*schedule));

  ExpectError(13, [&] { schedule->ShowApptProperties(Variant("kickoff")); });

  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(dialogs_->items.empty());
}

// Each Before handler starts the same command again on the same item. The nested delete returns
// false, and the nested edit returns without opening a second dialog. The outer delete still
// returns false, because its question gets no answer and falls to No.
TEST_F(ItemCommandsTest, TheRoomGridRefusesADeleteOrEditStartedWhileOneIsUnderWay) {
  auto rooms = MakeThreeRooms();
  rooms->ScheduleItems()->Add("", DateSerial(2000, 5, 3), TimeSerial(9, 0, 0), 30, "One", Variant(), "North");
  GridEngine& engine = EngineOf(*rooms);
  std::vector<std::string> nested;
  auto deleting = engine.BeforeDelete.Connect([&](int32_t index, bool&) {
    nested.push_back(rooms->DeleteItem(index) ? "nested delete ran" : "nested delete refused");
  });
  auto editing = engine.BeforeEdit.Connect([&](int32_t index, bool&) {
    rooms->EditItem(index);
    nested.push_back("nested edit returned");
  });

  EXPECT_FALSE(rooms->DeleteItem(1));
  rooms->EditItem(1);

  EXPECT_EQ(nested, (std::vector<std::string>{"nested delete refused", "nested edit returned"}));
  EXPECT_EQ(Boxes().size(), 1u) << "one delete question only";
  EXPECT_EQ(dialogs_->items.size(), 1u) << "one item dialog only";
}

TEST_F(ItemCommandsTest, TheItemDialogIsHandedTheControlsObjectsAndTheLiveItem) {
  auto day = MakeFiveItems();
  auto rooms = MakeThreeRooms();
  rooms->ScheduleItems()->Add("", DateSerial(2000, 5, 3), TimeSerial(9, 0, 0), 30, "One", Variant(), "North");
  // The day grid's warning is turned off, so the requests are checked against a value set on the
  // control.
  day->SetConflictWarn(false);
  struct Case {
    GridControl& control;
    int32_t type;
    std::shared_ptr<clsRoomCol> rooms;
  };
  // The day grid has no room list, so its requests carry nullptr. EditItem hands the dialog
  // readOnly false, and ShowApptProperties hands it readOnly true. Both are handed the control's
  // own item, not a copy.
  for (const Case& c : {Case{*day, kDayScheduleType, nullptr}, Case{*rooms, kRoomScheduleType, rooms->Rooms()}}) {
    SCOPED_TRACE(c.type);
    dialogs_->items.clear();
    GridEngine& engine = EngineOf(c.control);
    c.control.EditItem(1);
    c.control.ShowApptProperties(Variant(1));
    ASSERT_EQ(dialogs_->items.size(), 2u);
    for (const ItemDialogRequest& request : dialogs_->items) {
      EXPECT_EQ(request.properties, engine.Settings());
      EXPECT_EQ(request.scheduleType, c.type);
      EXPECT_EQ(request.rooms, c.rooms);
      EXPECT_EQ(request.scheduleItems, c.control.ScheduleItems());
      EXPECT_EQ(request.categories, c.control.Categories());
      EXPECT_EQ(request.appt, c.control.ScheduleItems()->Item(Variant(1)));
      EXPECT_EQ(request.conflictWarn, c.control.ConflictWarn());
    }
    EXPECT_FALSE(dialogs_->items[0].readOnly);
    EXPECT_TRUE(dialogs_->items[1].readOnly);
  }
}

// AfterEdit follows exactly when item 4 is dirty once the dialog returns. It does not matter
// whether the dialog changed it or an earlier SetNotes did.
TEST_F(ItemCommandsTest, AfterEditFollowsWhenTheItemIsDirtyAfterTheDialogWhoeverMadeItSo) {
  struct Case {
    const char* what;
    bool dirtyBefore;
    bool dialogChanges;
    bool afterEdit;
  };
  const std::vector<Case> cases = {
      {"clean item, dialog cancelled", false, false, false},
      {"clean item, dialog changes it", false, true, true},
      {"item already dirty, dialog cancelled", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto schedule = MakeFiveItems();
    GridEngine& engine = EngineOf(*schedule);
    // Every item is made clean first, so only the case's own change can make item 4 dirty.
    schedule->SetDirty(false);
    if (c.dirtyBefore) schedule->ScheduleItems()->Item(Variant(4))->SetNotes("changed earlier");
    // The lambda plays the user. It captures c by reference and changes the text only in the case
    // that asks for it.
    dialogs_->playItemDialog = [&](const ItemDialogRequest& request) {
      if (c.dialogChanges) request.appt->SetDisplayText("Edited");
    };
    // Conflicts are marked current and the mouse is marked down before the edit. The checks can
    // then see that EditItem always clears the mouse state, and marks conflicts out of date and
    // repaints only when AfterEdit is raised.
    engine.Conflicts()->Internal().SetIsCurrent(true);
    engine.SetMouseDown(true);
    CommandEventLog log(engine);
    Screen(engine).ClearLog();

    schedule->EditItem(4);

    EXPECT_FALSE(engine.MouseIsDown());
    const std::vector<std::string> expected =
        c.afterEdit ? std::vector<std::string>{"BeforeEdit 4", "AfterEdit 4"} : std::vector<std::string>{"BeforeEdit 4"};
    EXPECT_EQ(log.Lines(), expected);
    EXPECT_EQ(RepaintCount(engine) > 0, c.afterEdit);
    EXPECT_EQ(engine.Conflicts()->Internal().IsCurrent(), !c.afterEdit);
  }
}

// Viewing cannot change the item, so AfterProperties is always raised and nothing is repainted.
TEST_F(ItemCommandsTest, TheReadOnlyViewRaisesAfterPropertiesAndRedrawsNothing) {
  auto schedule = MakeFiveItems();
  GridEngine& engine = EngineOf(*schedule);
  CommandEventLog log(engine);
  Screen(engine).ClearLog();

  schedule->ShowApptProperties(Variant(2));

  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"BeforeProperties 2", "AfterProperties 2"}));
  EXPECT_EQ(RepaintCount(engine), 0u);
}

TEST_F(ItemCommandsTest, TheScheduleDialogsAreHandedWhatTheGridShows) {
  auto day = MakeFiveItems();
  auto rooms = MakeThreeRooms();
  // Scrolling 3 days moves the first visible day from May 1 to May 4, which the request must
  // carry.
  EngineOf(*day).HScroll().SetValue(3);

  day->ShowPropertyWindow();
  // Passing true asks for the read-only window. The day grid's call without it gives readOnly
  // false.
  rooms->ShowPropertyWindow(true);
  // The legend request keeps the position as given, in twips, along with the control's categories.
  day->ShowCategories(1500, 3000);

  ASSERT_EQ(dialogs_->schedules.size(), 2u);
  const SchedulePropertiesRequest& days = dialogs_->schedules[0];
  EXPECT_EQ(days.properties, EngineOf(*day).Settings());
  EXPECT_EQ(days.scheduleType, kDayScheduleType);
  EXPECT_EQ(days.rooms, nullptr);
  EXPECT_EQ(days.firstVisibleDay, DateSerial(2000, 5, 4));
  EXPECT_EQ(days.visibleDayCount, EngineOf(*day).GetVisibleDayCount());
  EXPECT_FALSE(days.readOnly);
  EXPECT_EQ(days.categories, day->Categories());
  EXPECT_EQ(days.scheduleItems, day->ScheduleItems());
  const SchedulePropertiesRequest& roomRequest = dialogs_->schedules[1];
  EXPECT_EQ(roomRequest.scheduleType, kRoomScheduleType);
  EXPECT_EQ(roomRequest.rooms, rooms->Rooms());
  EXPECT_EQ(roomRequest.firstVisibleRoom, 1);
  EXPECT_EQ(roomRequest.visibleRoomCount, 3);
  EXPECT_TRUE(roomRequest.readOnly);
  ASSERT_EQ(dialogs_->legends.size(), 1u);
  EXPECT_EQ(dialogs_->legends[0].xTwips, 1500);
  EXPECT_EQ(dialogs_->legends[0].yTwips, 3000);
  EXPECT_EQ(dialogs_->legends[0].categories, day->Categories());
}

TEST_F(ItemCommandsTest, WithoutInstalledDialogsTheDialogStepsShowNothingAndTheCommandsCarryOn) {
  const std::shared_ptr<ControlDialogs> recording = InstalledControlDialogs();
  // With no dialogs installed, EditItem raises BeforeEdit only, because the unchanged item stays
  // clean. ShowApptProperties still raises both of its events.
  InstallControlDialogs(nullptr);
  auto schedule = MakeFiveItems();
  CommandEventLog log(EngineOf(*schedule));

  schedule->EditItem(1);
  schedule->ShowApptProperties(Variant(1));
  schedule->ShowPropertyWindow();
  schedule->ShowCategories();
  // The recording dialogs are put back before the checks, so dialogs_ reads the same object it
  // installed.
  InstallControlDialogs(recording);

  // The item is as it was: no dialog changed it.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"BeforeEdit 1", "BeforeProperties 1", "AfterProperties 1"}));
  EXPECT_TRUE(dialogs_->items.empty());
  EXPECT_TRUE(Boxes().empty());
}

// In each case one item runs from 8:00 to 9:00 on May 1. Row 0 of column 0 lands on it, and row 10
// is used as a point with no item, where DblClick reports 0. The edit or view events always come
// before DblClick.
TEST_F(ItemCommandsTest, ADoubleClickEditsOrShowsTheItemUnderItBeforeDblClick) {
  struct Case {
    const char* what;
    bool allowEdit;
    bool allowProperties;
    bool onItem;
    std::vector<std::string> events;
    size_t dialogs;
    bool readOnly;
  };
  const std::vector<Case> cases = {
      {"edit", true, true, true, {"BeforeEdit 1", "DblClick 1"}, 1, false},
      {"read-only view", false, true, true, {"BeforeProperties 1", "AfterProperties 1", "DblClick 1"}, 1, true},
      {"neither allowed", false, false, true, {"DblClick 1"}, 0, false},
      {"empty grid", true, true, false, {"DblClick 0"}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs_->items.clear();
    auto schedule = MakeMay();
    Add(*schedule, 1, 8, 0, 60);
    schedule->SetAllowEdit(c.allowEdit);
    schedule->SetAllowProperties(c.allowProperties);
    GridEngine& engine = EngineOf(*schedule);
    const float y = c.onItem ? InRow(0) : InRow(10);
    // A move and a click come first, so the double click has a position and an item under it.
    engine.PointerMove(0, 0, InColumn(0), y);
    Click(engine, kLeft, InColumn(0), y);
    CommandEventLog log(engine);

    engine.PointerDoubleClick();

    EXPECT_EQ(log.Lines(), c.events);
    ASSERT_EQ(dialogs_->items.size(), c.dialogs);
    if (c.dialogs > 0) EXPECT_EQ(dialogs_->items[0].readOnly, c.readOnly);
  }
}

// engine is a reference into the schedule. Once a handler resets the schedule, the test only
// checks the pointer and never touches engine again.
TEST_F(ItemCommandsTest, AHostThatDestroysTheControlFromAnEventEndsTheCommandSafely) {
  // Run under the address sanitizer: a command that touched the control after
  // the event would fail here.
  struct Case {
    const char* what;
    std::function<Connection(GridEngine&, std::function<void()>)> destroyOn;
    std::function<void(GridEngine&)> act;
  };
  // Ctrl is held from press to release to draw a band in column 2, from row 2 down to row 5. That
  // band adds an item and raises BeforeAdd, then AfterAdd.
  const auto ctrlDrag = [](GridEngine& engine) {
    engine.PointerDown(kLeft, kCtrl, InColumn(2), InRow(2));
    engine.PointerMove(kLeft, kCtrl, InColumn(2) + 10, InRow(5));
    engine.PointerUp(kLeft, kCtrl, InColumn(2) + 10, InRow(5));
  };
  const std::vector<Case> cases = {
      {"BeforeDelete, from the Delete key",
       [](GridEngine& e, std::function<void()> destroy) {
         return e.BeforeDelete.Connect([destroy](int32_t, bool&) { destroy(); });
       },
       [](GridEngine& e) { e.HandleKeyDown(keycode::kDelete, 0); }},
      {"AfterDelete",
       [](GridEngine& e, std::function<void()> destroy) {
         return e.AfterDelete.Connect([destroy](int32_t) { destroy(); });
       },
       [](GridEngine& e) { e.HandleKeyDown(keycode::kDelete, 0); }},
      {"BeforeEdit, from a double click",
       [](GridEngine& e, std::function<void()> destroy) {
         return e.BeforeEdit.Connect([destroy](int32_t, bool&) { destroy(); });
       },
       [](GridEngine& e) { e.PointerDoubleClick(); }},
      {"BeforeAdd", [](GridEngine& e, std::function<void()> destroy) {
         return e.BeforeAdd.Connect([destroy](bool&) { destroy(); });
       }, ctrlDrag},
      {"AfterAdd", [](GridEngine& e, std::function<void()> destroy) {
         return e.AfterAdd.Connect([destroy](int32_t) { destroy(); });
       }, ctrlDrag},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto schedule = MakeFiveItems();
    // With the add dialog off, the band adds its item straight away. Item 1 is selected so the
    // Delete key has something to delete, and Yes lets that delete go on to AfterDelete.
    schedule->SetAllowAddDialog(false);
    schedule->SetSelectedItem(schedule->ScheduleItems()->Item(Variant(1)));
    Answer(MsgResult::Yes);
    GridEngine& engine = EngineOf(*schedule);
    // The handler captures the unique_ptr by reference, so reset destroys the schedule and engine
    // from inside the event being raised.
    Connection connection = c.destroyOn(engine, [&] { schedule.reset(); });
    connection.Release();

    c.act(engine);

    EXPECT_EQ(schedule, nullptr);
  }
}

}  // namespace
}  // namespace vantrel::grid::testing
