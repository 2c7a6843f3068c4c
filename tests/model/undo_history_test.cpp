// The undo history of a schedule: steps that play back exactly, labels,
// limits, the saved point, and what it does with edits made outside a step.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "support/error_expectations.h"
#include "vantrel/core/error_numbers.h"
#include "vantrel/model/categories.h"
#include "vantrel/model/other_categories.h"
#include "vantrel/model/schedule_items.h"
#include "vantrel/model/undo_history.h"

namespace vantrel {
namespace {

// Everything a schedule file would carry of the items, categories and groups, as text.
std::string Dump(const clsScheduleCol& items, const clsCategoryCol& categories) {
  // Writes everything checked here as text, so that two states can be compared with one string
  // equality.
  std::ostringstream out;
  out << items.Title() << '|' << items.Subject() << '|' << items.Creator() << '|' << items.Description() << '\n';
  for (int32_t i = 1; i <= categories.Count(); ++i) {
    const auto category = categories.Item(Variant(i));
    out << "cat " << category->Name() << ' ' << category->Color() << '\n';
  }
  for (int16_t g = 1; g <= items.Categories()->Count(); ++g) {
    const auto group = items.Categories()->Item(Variant(g));
    out << "group " << group->Name() << ':';
    for (int32_t i = 1; i <= group->Count(); ++i) out << ' ' << group->Item(Variant(i))->Name();
    out << '\n';
  }
  for (int32_t i = 1; i <= items.Count(); ++i) {
    const auto& item = items.At(i);
    out << '[' << item->Name() << "] " << item->ItemDate() << ' ' << item->StartTime() << ' ' << item->Length() << ' '
        << item->DisplayText() << ' ' << item->Notes() << ' ' << item->Priority() << ' ' << item->Category().AsText()
        << ' ' << item->Room() << " choices";
    for (int32_t k = 1; k <= item->Categories()->Count(); ++k) out << ' ' << item->Categories()->At(k)->Name();
    out << '\n';
  }
  return out.str();
}

// Each test starts with two categories, one group holding one category, and two items, one of them
// unnamed. Every change batch from the items is passed to the history.
struct Schedule {
  Schedule() {
    categories->Add("Red", 0x0000FF);
    categories->Add("Green", 0x00FF00);
    items->Categories()->Add("Size")->Add("Big", 0);
    items->Add("A", DateSerial(1998, 1, 5), TimeSerial(9, 0, 0), 30, "Dentist", Variant("Red"));
    items->Add("", DateSerial(1998, 1, 6), TimeSerial(10, 0, 0), 45, "Lunch");
    // Connected only after the setup, so building the starting state leaves no trace in the
    // history.
    watch = items->Changes()->Changed.Connect([this](const ChangeBatch& batch) { history.NoteRecords(batch); });
  }
  std::string State() const { return Dump(*items, *categories); }

  std::shared_ptr<clsScheduleCol> items = std::make_shared<clsScheduleCol>();
  std::shared_ptr<clsCategoryCol> categories = std::make_shared<clsCategoryCol>();
  UndoHistory history;
  Connection watch;
};

// The two edits inside one step undo and redo together, and both directions show the step's label.
TEST(UndoHistoryTest, AStepUndoesAndRedoesExactlyUnderItsLabel) {
  Schedule s;
  const std::string before = s.State();
  s.history.OpenStep("Move “Dentist”");
  s.items->Item(Variant(1))->SetItemDate(DateSerial(1998, 1, 9));
  s.items->Item(Variant(1))->SetStartTime(DateSerial(1998, 1, 9) + TimeSerial(14, 0, 0));
  EXPECT_TRUE(s.history.CloseStep());
  const std::string after = s.State();

  EXPECT_TRUE(s.history.CanUndo());
  EXPECT_EQ(s.history.UndoText(), "Move “Dentist”");
  EXPECT_TRUE(s.history.Undo({}));
  EXPECT_EQ(s.State(), before);
  EXPECT_FALSE(s.history.CanUndo());
  EXPECT_EQ(s.history.RedoText(), "Move “Dentist”");
  EXPECT_TRUE(s.history.Redo({}));
  EXPECT_EQ(s.State(), after);
}

// Undo and Redo with nothing to play return false. A step with no changes is discarded when closed
// and raises no HistoryChanged.
TEST(UndoHistoryTest, NothingToUndoReturnsFalseAndAnEmptyStepLeavesNoTrace) {
  Schedule s;
  int changes = 0;
  const Connection c = s.history.HistoryChanged.Connect([&] { ++changes; });
  EXPECT_FALSE(s.history.Undo({}));
  EXPECT_FALSE(s.history.Redo({}));
  s.history.OpenStep("Nothing");
  EXPECT_FALSE(s.history.CloseStep());
  EXPECT_FALSE(s.history.CanUndo());
  EXPECT_EQ(changes, 0);
}

// Changes made outside a step are not recorded. Here, adding an item and changing item 2 leave the
// history alone, but writing item 1, which the step edited, clears it. Removing item 3 outside a
// step cleared it as well.
TEST(UndoHistoryTest, EditsOutsideAStepStayOutAndClearOnlyWhatCouldNoLongerBeExact) {
  Schedule s;
  s.history.OpenStep("Edit “Dentist”");
  s.items->Item(Variant(1))->SetNotes("forms");
  s.history.CloseStep();

  // The host's own loading: neither enters the history nor clears it.
  s.items->Add("", DateSerial(1998, 1, 7), 0, 30, "Host");
  s.items->Item(Variant(2))->SetLength(50);
  EXPECT_TRUE(s.history.CanUndo());
  EXPECT_EQ(s.history.UndoText(), "Edit “Dentist”");

  // A write to the item the step changed would make its undo wrong.
  s.items->Item(Variant(1))->SetNotes("other");
  EXPECT_FALSE(s.history.CanUndo());

  s.history.OpenStep("Edit “Dentist”");
  s.items->Item(Variant(1))->SetNotes("again");
  s.history.CloseStep();
  s.items->Remove(Variant(3));
  EXPECT_FALSE(s.history.CanUndo());
}

// CancelStep reverses every change since OpenStep, across items, categories and groups, and
// records no step.
TEST(UndoHistoryTest, ACancelledStepLeavesTheDataAsBeforeAndNoStep) {
  Schedule s;
  const std::string before = s.State();
  s.history.OpenStep("Add item");
  s.items->Add("", DateSerial(1998, 1, 7), 0, 30, "New");
  s.categories->Add("Blue", 0xFF0000);
  s.items->Categories()->Remove(Variant(1));
  s.history.CancelStep({});
  EXPECT_EQ(s.State(), before);
  EXPECT_FALSE(s.history.CanUndo());
}

// With a limit of 2, only the last two of three steps remain, so undoing goes from 33 back to 31
// and then stops. Leaving the saved point makes AtSavedPoint false, and redoing back to it makes
// it true again. A negative limit is refused.
TEST(UndoHistoryTest, TheLimitDropsTheOldestStepsAndTheSavedPointIsFollowed) {
  Schedule s;
  s.history.SetLimit(2);
  for (int32_t length : {31, 32, 33}) {
    s.history.OpenStep("Edit " + std::to_string(length));
    s.items->Item(Variant(1))->SetLength(length);
    s.history.CloseStep();
  }
  s.history.MarkSaved();
  EXPECT_TRUE(s.history.AtSavedPoint());
  EXPECT_TRUE(s.history.Undo({}));
  EXPECT_FALSE(s.history.AtSavedPoint());
  EXPECT_TRUE(s.history.Undo({}));
  EXPECT_FALSE(s.history.Undo({}));
  EXPECT_EQ(s.items->Item(Variant(1))->Length(), 31);
  EXPECT_TRUE(s.history.Redo({}));
  EXPECT_TRUE(s.history.Redo({}));
  EXPECT_TRUE(s.history.AtSavedPoint());
  testing::ExpectError(errnum::kInvalidPropertyValue, [&] { s.history.SetLimit(-1); });
}

// GoRefresh is raised once during the undo. The handler's attempt to edit there fails with
// kEditDuringUndo, and the step still plays back in full, with redo available afterwards.
TEST(UndoHistoryTest, AHandlerEditingDuringAnUndoIsRefusedAndTheStepStillPlaysWhole) {
  Schedule s;
  const std::string before = s.State();
  s.history.OpenStep("Delete “Lunch”");
  s.items->Remove(Variant(2));
  s.items->Item(Variant(1))->SetNotes("x");
  s.history.CloseStep();

  int refused = 0;
  const Connection meddler = s.items->GoRefresh.Connect([&] {
    try {
      s.items->Item(Variant(1))->SetLength(5);
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), errnum::kEditDuringUndo.number);
      ++refused;
    }
  });
  EXPECT_TRUE(s.history.Undo({}));
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(s.State(), before);
  EXPECT_TRUE(s.history.CanRedo());
}

// The GoRefresh handler destroys the history in the middle of Undo. The call still returns true,
// and the removed item is back.
TEST(UndoHistoryTest, AnOwnerDestroyedDuringAnUndoCrashesNothing) {
  auto items = std::make_shared<clsScheduleCol>();
  items->Add("", DateSerial(1998, 1, 5), 0, 30, "A");
  auto history = std::make_unique<UndoHistory>();
  history->OpenStep("Delete");
  items->Remove(Variant(1));
  history->CloseStep();
  const Connection killer = items->GoRefresh.Connect([&] { history.reset(); });
  // Kept because the unique_ptr is reset from inside the call.
  UndoHistory* raw = history.get();
  EXPECT_TRUE(raw->Undo({}));
  EXPECT_EQ(history, nullptr);
  EXPECT_EQ(items->Count(), 1);
}

// Random edits, each a step; undoing them all gives the start back, redoing them all the end.
TEST(UndoHistoryTest, RandomEditsUndoneAllGiveTheStartAndRedoneAllTheEnd) {
  // Twenty seeds of forty random steps each. pick(n) returns a value from 0 to n-1. Steps that
  // change nothing close as false and are not counted.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    Schedule s;
    std::mt19937 random(seed);
    const auto pick = [&](int32_t n) { return static_cast<int32_t>(random() % static_cast<uint32_t>(n)); };
    const std::string start = s.State();
    int32_t steps = 0;
    for (int32_t round = 0; round < 40; ++round) {
      s.history.OpenStep("step");
      const int32_t count = s.items->Count();
      switch (pick(9)) {
        case 0:
          s.items->Add(pick(2) ? "" : "K" + std::to_string(round), DateSerial(1998, 1, 1 + pick(20)),
                       TimeSerial(pick(20), 0, 0), 10 + pick(90), "T" + std::to_string(round));
          break;
        case 1:
          if (count > 0) s.items->Remove(Variant(1 + pick(count)));
          break;
        case 2:
          if (count > 0) s.items->At(1 + pick(count))->SetItemDate(DateSerial(1998, 2, 1 + pick(20)));
          break;
        case 3:
          if (count > 0) s.items->At(1 + pick(count))->SetStartTime(TimeSerial(pick(23), 30 * pick(2), 0) + 3);
          break;
        case 4:
          if (count > 0) s.items->At(1 + pick(count))->SetNotes("n" + std::to_string(round));
          break;
        case 5:
          if (s.items->Categories()->Count() > 0 && pick(2))
            s.items->Categories()->Remove(Variant(1 + pick(s.items->Categories()->Count())));
          else
            s.items->Categories()->Add("G" + std::to_string(round));
          break;
        case 6:
          if (count > 0 && s.items->At(1)->Categories()->Count() > 0)
            s.items->At(1 + pick(count))->Categories()->At(1)->SetName("c" + std::to_string(round));
          break;
        case 7:
          if (s.categories->Count() > 1 && pick(2))
            s.categories->SetIndex(Variant(1 + pick(s.categories->Count())), 1);
          else
            s.categories->Add("C" + std::to_string(round), static_cast<Color>(round));
          break;
        default:
          if (s.categories->Count() > 0)
            s.categories->Rename(Variant(1 + pick(s.categories->Count())), "R" + std::to_string(round));
          s.items->SetTitle("title " + std::to_string(round));
          break;
      }
      if (s.history.CloseStep()) ++steps;
    }
    const std::string end = s.State();
    int32_t undone = 0;
    while (s.history.Undo({})) ++undone;
    EXPECT_EQ(undone, steps);
    EXPECT_EQ(s.State(), start);
    while (s.history.Redo({})) {
    }
    EXPECT_EQ(s.State(), end);
  }
}

}  // namespace
}  // namespace vantrel
