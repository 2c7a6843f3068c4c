// Undo and redo of a grid control: the user commands each make one step with
// a label a person understands, undo restores the saved file byte for byte,
// the keys are opt-in, and a handler may meddle or destroy the control.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "grid/pointer_fixture.h"
#include "support/error_expectations.h"
#include "support/temp_folder.h"
#include "vantrel/core/error_numbers.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/drop_target.h"
#include "vantrel/platform/memory_property_store.h"

namespace vantrel::grid::testing {
namespace {

// Passed as the last argument of every DragOver call made by DragTo.
constexpr int16_t kOver = 2;
// How far DragTo advances the fake clock between the press and the drag, long enough for the drag
// to start.
constexpr int kHoldMilliseconds = 200;
constexpr int16_t kKeyZ = 'Z';
constexpr int16_t kKeyY = 'Y';
// Modifier value that, with Z, redoes in the key test below, where kCtrl with Z undoes.
constexpr int16_t kShiftCtrl = 3;

class UndoRedoTest : public PointerFixture {
 protected:
  // Queues answers that the fake message boxes return in order, for confirmations the control asks
  // later such as a move or a delete.
  void Answer(std::initializer_list<MsgResult> answers) {
    for (MsgResult answer : answers) platform_.MessageBoxes().QueueAnswer(answer);
  }
  // Presses on an item, holds until the drag starts and drops it at the point.
  void DragTo(GridEngine& engine, float fromX, float fromY, float toX, float toY) {
    engine.PointerDown(kLeft, 0, fromX, fromY);
    platform_.Clock().AdvanceMilliseconds(kHoldMilliseconds);
    // DragOver and DragDrop get the same target point, both shifted by kDropPointAbove, so the
    // drop lands on the cell the drag was over.
    engine.DragOver(&engine.picScreenWindow(), toX, toY + kDropPointAbove, kOver);
    engine.DragDrop(&engine.picScreenWindow(), toX, toY + kDropPointAbove);
  }
  // Saves to the same temp file each time and reads it back whole in binary mode, so two results
  // can be compared byte for byte.
  std::string Bytes(GridControl& control) {
    const std::string path = folder_.File("schedule.sch");
    EXPECT_TRUE(control.Save(path));
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  vantrel::testing::TempFolder folder_;
};

TEST_F(UndoRedoTest, ADropIsOneStepThatUndoesToTheSameBytesAndRedoes) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 2, 9, 0, 60, "Dentist");
  const std::string before = Bytes(*schedule);
  int historyChanges = 0;
  // Counts UndoChanged signals: the drop raises one, then the undo and the redo one each, for 3 in
  // all.
  const Connection watch = schedule->UndoChanged.Connect([&] { ++historyChanges; });

  Answer({MsgResult::Yes});
  DragTo(engine, InColumn(1), InRow(2), InColumn(3), InRow(5));
  // Dragging from column 1 to column 3 moves the item from 2 May to 4 May.
  ASSERT_EQ(schedule->ScheduleItems()->Item(Variant(1))->ItemDate(), DateSerial(2000, 5, 4));
  const std::string after = Bytes(*schedule);
  EXPECT_TRUE(schedule->CanUndo());
  EXPECT_EQ(schedule->UndoText(), "Move \u201CDentist\u201D");
  EXPECT_EQ(historyChanges, 1);

  EXPECT_TRUE(schedule->Undo());
  EXPECT_EQ(Bytes(*schedule), before);
  EXPECT_EQ(schedule->RedoText(), "Move \u201CDentist\u201D");
  EXPECT_TRUE(schedule->Redo());
  EXPECT_EQ(Bytes(*schedule), after);
  EXPECT_EQ(historyChanges, 3);
}

// The confirmation is answered No, so nothing changes, no step is recorded and Undo returns false.
TEST_F(UndoRedoTest, AMoveAnsweredNoLeavesNoStep) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  Add(*schedule, 2, 9, 0, 60, "Dentist");
  Answer({MsgResult::No});
  DragTo(engine, InColumn(1), InRow(2), InColumn(3), InRow(5));
  EXPECT_FALSE(schedule->CanUndo());
  EXPECT_FALSE(schedule->Undo());
}

TEST_F(UndoRedoTest, DeleteIsOneStepThatBringsTheItemBackInItsPlace) {
  auto schedule = MakeMay();
  Add(*schedule, 2, 9, 0, 60, "First");
  Add(*schedule, 3, 9, 0, 60, "Dentist");
  Add(*schedule, 4, 9, 0, 60, "Last");
  const std::string before = Bytes(*schedule);
  Answer({MsgResult::Yes});
  // DeleteItem asks for confirmation, which takes the queued Yes.
  ASSERT_TRUE(schedule->DeleteItem(2));
  EXPECT_EQ(schedule->UndoText(), "Delete \u201CDentist\u201D");
  EXPECT_TRUE(schedule->Undo());
  // The restored item is back at position 2, between First and Last, not appended at the end.
  EXPECT_EQ(schedule->ScheduleItems()->Item(Variant(2))->DisplayText(), "Dentist");
  EXPECT_EQ(Bytes(*schedule), before);
}

TEST_F(UndoRedoTest, TheKeysUndoOnlyWhenTurnedOnAndKeyDownIsRaisedEitherWay) {
  auto schedule = MakeMay();
  GridEngine& engine = EngineOf(*schedule);
  std::vector<int> keys;
  const Connection watch = schedule->KeyDown.Connect([&](int16_t& key, int16_t&) { keys.push_back(key); });
  schedule->BeginUndoStep("Add item");
  Add(*schedule, 2, 9, 0, 60);
  schedule->EndUndoStep();

  // UndoKeys is off by default: Ctrl+Z leaves the item in place, yet KeyDown still sees the key.
  engine.HandleKeyDown(kKeyZ, kCtrl);
  EXPECT_EQ(schedule->ScheduleItems()->Count(), 1);
  EXPECT_FALSE(schedule->UndoKeys());

  schedule->SetUndoKeys(true);
  engine.HandleKeyDown(kKeyZ, kCtrl);
  EXPECT_EQ(schedule->ScheduleItems()->Count(), 0);
  // With the keys on, Shift+Ctrl+Z redoes the add; the Ctrl+Z then Ctrl+Y that follow undo and
  // redo again, leaving one item.
  engine.HandleKeyDown(kKeyZ, kShiftCtrl);
  EXPECT_EQ(schedule->ScheduleItems()->Count(), 1);
  engine.HandleKeyDown(kKeyZ, kCtrl);
  engine.HandleKeyDown(kKeyY, kCtrl);
  EXPECT_EQ(schedule->ScheduleItems()->Count(), 1);
  // KeyDown was raised for all five presses, whether or not undo acted on them.
  EXPECT_EQ(keys, (std::vector<int>{kKeyZ, kKeyZ, kKeyZ, kKeyZ, kKeyY}));
}

TEST_F(UndoRedoTest, OpeningAFileAndClosingTheScheduleClearTheHistory) {
  auto schedule = MakeMay();
  Add(*schedule, 2, 9, 0, 60);
  const std::string path = folder_.File("a.sch");
  ASSERT_TRUE(schedule->Save(path));
  // Each call records one step by changing the first item's notes.
  const auto stepOnce = [&] {
    schedule->BeginUndoStep("Edit");
    schedule->ScheduleItems()->Item(Variant(1))->SetNotes("x");
    schedule->EndUndoStep();
  };
  stepOnce();
  ASSERT_TRUE(schedule->CanUndo());
  // Opening the file saved above empties the history even though a step was pending.
  ASSERT_TRUE(schedule->OpenFile(path));
  EXPECT_FALSE(schedule->CanUndo());
  stepOnce();
  schedule->CloseSchedule();
  EXPECT_FALSE(schedule->CanUndo());
}

TEST_F(UndoRedoTest, EditsOutsideAStepStayOutOfTheHistory) {
  auto schedule = MakeMay();
  Add(*schedule, 2, 9, 0, 60);
  // SetLength outside BeginUndoStep/EndUndoStep records nothing.
  schedule->ScheduleItems()->Item(Variant(1))->SetLength(90);
  EXPECT_FALSE(schedule->CanUndo());
}

TEST_F(UndoRedoTest, UndoLimitIsStoredLikeTheOtherPropertiesAndKeepsThatManySteps) {
  auto schedule = MakeMay();
  EXPECT_EQ(schedule->UndoLimit(), 0);
  // A negative limit raises kInvalidPropertyValue.
  vantrel::testing::ExpectError(errnum::kInvalidPropertyValue, [&] { schedule->SetUndoLimit(-1); });
  schedule->SetUndoLimit(2);
  schedule->SetUndoKeys(true);
  platform::MemoryPropertyStore store;
  // Both undo properties go through the store and are read back onto a fresh Schedule.
  schedule->WriteProperties(store);
  EXPECT_TRUE(store.Contains("UndoLimit"));
  EXPECT_TRUE(store.Contains("UndoKeys"));
  auto copy = std::make_unique<Schedule>();
  copy->ReadProperties(store);
  EXPECT_EQ(copy->UndoLimit(), 2);
  EXPECT_TRUE(copy->UndoKeys());

  Add(*copy, 2, 9, 0, 60);
  // Three steps under a limit of 2: only the last two (to 20 and to 30) can be undone, so the
  // length ends at 10 and a third Undo fails.
  for (int32_t length : {10, 20, 30}) {
    copy->BeginUndoStep("Edit");
    copy->ScheduleItems()->Item(Variant(1))->SetLength(length);
    copy->EndUndoStep();
  }
  EXPECT_TRUE(copy->Undo());
  EXPECT_TRUE(copy->Undo());
  EXPECT_FALSE(copy->Undo());
  EXPECT_EQ(copy->ScheduleItems()->Item(Variant(1))->Length(), 10);
}

TEST_F(UndoRedoTest, AHandlerEditingDuringAnUndoGetsAClearErrorAndTheUndoCompletes) {
  auto schedule = MakeMay();
  Add(*schedule, 2, 9, 0, 60);
  schedule->BeginUndoStep("Add item");
  Add(*schedule, 3, 9, 0, 60);
  schedule->EndUndoStep();
  std::vector<int32_t> refusals;
  // GoRefresh fires while the undo is applied; an Add from inside it throws kEditDuringUndo, the
  // handler records it, and the undo still finishes with only the first item left.
  const Connection meddler = schedule->ScheduleItems()->GoRefresh.Connect([&] {
    try {
      Add(*schedule, 4, 9, 0, 60);
    } catch (const Error& e) {
      refusals.push_back(e.Number());
    }
  });
  EXPECT_TRUE(schedule->Undo());
  EXPECT_EQ(refusals, (std::vector<int32_t>{errnum::kEditDuringUndo.number}));
  EXPECT_EQ(schedule->ScheduleItems()->Count(), 1);
}

TEST_F(UndoRedoTest, AHandlerDestroyingTheControlDuringAnUndoCrashesNothing) {
  auto schedule = MakeMay();
  // The test holds its own shared_ptr to the item collection so the collection outlives the
  // control.
  const std::shared_ptr<clsScheduleCol> items = schedule->ScheduleItems();
  schedule->BeginUndoStep("Delete");
  Add(*schedule, 2, 9, 0, 60);
  items->Remove(Variant(1));
  schedule->EndUndoStep();
  // Destroys the control from inside the refresh raised by the undo.
  const Connection killer = items->GoRefresh.Connect([&] { schedule.reset(); });
  // Taken before the undo because schedule is reset while Undo is still running.
  Schedule* raw = schedule.get();
  EXPECT_TRUE(raw->Undo());
  EXPECT_EQ(schedule, nullptr);
  // The step played whole on the collection the host still holds.
  EXPECT_EQ(items->Count(), 0);
}

// Random user and host edits, each a step; undoing all of them writes the
// first file again, redoing all of them the last.
TEST_F(UndoRedoTest, RandomEditsUndoneAllSaveTheStartAndRedoneAllTheEnd) {
  // Each seed gives a fixed random sequence, so a failure repeats exactly under the traced seed.
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    auto schedule = MakeMay();
    GridEngine& engine = EngineOf(*schedule);
    schedule->SetConflictWarn(false);
    schedule->Categories()->Add("Red", 0x0000FF);
    for (int day = 1; day <= 5; ++day) Add(*schedule, day, 8 + day, 0, 60, "Item " + std::to_string(day));
    const std::string start = Bytes(*schedule);
    std::mt19937 random(seed);
    // Returns 0..n-1 from the seeded generator.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    int steps = 0;
    // Every question is answered Yes; an answer a drop onto its own cell did not use waits for the next one.
    for (int round = 0; round < 25; ++round) {
      const int count = schedule->ScheduleItems()->Count();
      // 0 drags, 1 deletes, and 2 to 4 make a host step, so host steps are picked three times in
      // five.
      switch (pick(5)) {
        case 0: {
          if (count == 0) break;
          // Drag the first item from where it is drawn onto a cell of the first week.
          engine.Refresh();
          const auto item = schedule->ScheduleItems()->Item(Variant(1));
          // An item that is not drawn on the visible grid cannot be grabbed, so this round does
          // nothing.
          if (item->DrawLeft() == clsScheduleEl::kNotDrawn) break;
          Answer({MsgResult::Yes});
          DragTo(engine, static_cast<float>(item->DrawLeft() + 4), static_cast<float>(item->DrawTop() + 4),
                 InColumn(pick(6)), InRow(pick(20)));
          break;
        }
        case 1:
          if (count == 0) break;
          Answer({MsgResult::Yes});
          // Deletes a random position in 1..count.
          schedule->DeleteItem(1 + pick(count));
          break;
        default:
          schedule->BeginUndoStep("Host");
          // Adds a new item when the coin says so or when there is nothing to edit; otherwise it
          // changes the notes of a random item.
          if (pick(2) || count == 0)
            Add(*schedule, 1 + pick(10), 8 + pick(8), 0, 30 + pick(60), "New " + std::to_string(round));
          else
            schedule->ScheduleItems()->Item(Variant(1 + pick(count)))->SetNotes("n" + std::to_string(round));
          // About one host step in three also adds a category, so category changes are part of the
          // undone state.
          if (pick(3) == 0) schedule->Categories()->Add("C" + std::to_string(round), 0x00FF00);
          schedule->EndUndoStep();
          break;
      }
    }
    const std::string end = Bytes(*schedule);
    while (schedule->Undo()) ++steps;
    // At least one step was recorded and undone over the 25 rounds.
    EXPECT_GT(steps, 0);
    EXPECT_EQ(Bytes(*schedule), start);
    // Redoes every step, which must write the same bytes as the state saved before undoing.
    while (schedule->Redo()) {
    }
    EXPECT_EQ(Bytes(*schedule), end);
  }
}

}  // namespace
}  // namespace vantrel::grid::testing
