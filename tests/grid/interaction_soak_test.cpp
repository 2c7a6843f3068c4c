// Seeded random interaction with each grid control: presses, moves, releases
// and double clicks (some with Ctrl), keys, timer ticks, drags and drops,
// random answers to the questions, and the library's own item dialog, where
// the user types valid and invalid values and then takes Ok or Cancel. After every step the grid must
// have shown no error, hold exactly the items that accepted commands left,
// and have drawn its items where a fresh repaint draws them; every so often,
// and at the end, saving and opening must give the same schedule back.
//
// ./run test runs a fixed seed for a bounded number of steps. The seed and the
// number of steps can be set with VANTREL_SOAK_SEED and VANTREL_SOAK_STEPS
// (./run soak does so with random seeds); a failure prints both.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "grid/grid_fixture.h"
#include "support/temp_folder.h"
#include "vantrel/dialogs/item_field_rules.h"
#include "vantrel/dialogs/standard_dialogs.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/key_scroll.h"
#include "vantrel/platform/headless/headless_dialog_window.h"
#include "vantrel/platform/headless/headless_list_controls.h"
#include "vantrel/platform/headless/headless_simple_widgets.h"
#include "vantrel/platform/headless/headless_text_box.h"

namespace vantrel::grid::testing {
namespace {

constexpr uint64_t kDefaultSeed = 20261213;
constexpr int kDefaultSteps = 1500;
constexpr int kStepsBetweenFileChecks = 300;
constexpr int32_t kFewItems = 12;
constexpr int kWidth = 420;
constexpr int kHeight = 300;
// Pointer positions reach a little beyond the control.
constexpr int kOverreach = 30;
constexpr int16_t kLeft = 1;
constexpr int16_t kRight = 2;
constexpr int16_t kCtrl = 2;
// The keys pressed: the navigation keys, Delete twice as often, and a letter.
constexpr int16_t kKeys[] = {keycode::kPageUp, keycode::kPageDown, keycode::kEnd,    keycode::kHome,
                             keycode::kLeft,   keycode::kUp,       keycode::kRight,  keycode::kDown,
                             keycode::kDelete, keycode::kDelete,   int16_t{'A'}};
// A tick is longer than every timer's interval.
constexpr int64_t kTickMilliseconds = 1100;
// Asked about a conflict and answering No, the user tries Ok this many times at most.
constexpr int kOkAttempts = 3;
// Conflicts count an item's minutes in 16 bits: Ok on a longer item is
// refused with the Overflow error, and the dialog stays open.
constexpr int32_t kLongestCountedLength = 32767;

using platform::headless::HeadlessButton;
using platform::headless::HeadlessComboBox;
using platform::headless::HeadlessDialogWindow;
using platform::headless::HeadlessTextBox;

// What the user types into the item dialog's fields: texts the dialog takes
// and texts it refuses, the odd separators, the edges of a whole number and
// the days beyond the schedule's range included.
struct FieldEntries {
  const char* box;
  std::vector<const char*> typed;
};
const FieldEntries kFieldEntries[] = {
    {"txtStartTime", {"9:30", "14.00", "8-45", "12:00 AM", "lunch", "25:99", ""}},
    {"txtLength", {"30", "90", "10.5", "600", "32767", "40000", "2147483647", "0", "-5", "long", "99999999999", ""}},
    {"txtDate", {"5/2/2000", "5-3-2000", "5.4.2000", "12/31/1999", "someday", "13/45/2000", ""}},
    {"txtPriority", {"1", "7", "0", "high", "-1"}},
    {"txtDisplayText", {"Edited", "", "Two words", "\xc3\xa9t\xc3\xa9"}},
};

uint64_t SeedFromEnvironment() {
  const char* text = std::getenv("VANTREL_SOAK_SEED");
  return text ? std::strtoull(text, nullptr, 10) : kDefaultSeed;
}

int StepsFromEnvironment() {
  const char* text = std::getenv("VANTREL_SOAK_STEPS");
  return text ? std::max(1, std::atoi(text)) : kDefaultSteps;
}

// Answers every question at random and keeps the boxes that are not questions.
class RandomAnswers : public MessageBoxService {
 public:
  explicit RandomAnswers(std::mt19937_64& random) : random_(random) {}
  MsgResult Show(const MessageBoxRequest& request) override {
    if (request.buttons != MsgButtons::YesNo) {
      shown.push_back(request);
      return DefaultAnswer(request);
    }
    ++questions;
    return std::bernoulli_distribution(0.5)(random_) ? MsgResult::Yes : MsgResult::No;
  }
  // Boxes other than Yes/No questions.
  std::vector<MessageBoxRequest> shown;
  int questions = 0;

 private:
  std::mt19937_64& random_;
};

// The library's own dialogs, with the user of each item dialog played by the test.
class PlayedDialogs : public dialogs::StandardDialogs {
 public:
  using Player = std::function<void(HeadlessDialogWindow&, const ItemDialogRequest&)>;
  PlayedDialogs(platform::headless::HeadlessDialogRunner& runner, Player player)
      : runner_(runner), player_(std::move(player)) {}
  void ShowItemProperties(const ItemDialogRequest& request) override {
    runner_.QueueHandler([player = player_, request](HeadlessDialogWindow& window) { player(window, request); });
    StandardDialogs::ShowItemProperties(request);
  }

 private:
  platform::headless::HeadlessDialogRunner& runner_;
  Player player_;
};

// Installs dialogs for every control for its life and puts back what was installed before.
class ScopedControlDialogs {
 public:
  explicit ScopedControlDialogs(std::shared_ptr<ControlDialogs> dialogs) : previous_(InstalledControlDialogs()) {
    InstallControlDialogs(std::move(dialogs));
  }
  ~ScopedControlDialogs() { InstallControlDialogs(previous_); }
  ScopedControlDialogs(const ScopedControlDialogs&) = delete;
  ScopedControlDialogs& operator=(const ScopedControlDialogs&) = delete;

 private:
  std::shared_ptr<ControlDialogs> previous_;
};

// What the item dialog can change, to tell that a way out other than Ok wrote nothing.
struct ItemFields {
  explicit ItemFields(const clsScheduleEl& item)
      : date(item.ItemDate()), start(item.StartTime()), length(item.Length()), priority(item.Priority()),
        text(item.DisplayText()), notes(item.Notes()), room(item.Room()), category(item.Category().AsText()) {}
  bool operator==(const ItemFields&) const = default;
  Date date;
  Date start;
  int32_t length;
  int32_t priority;
  std::string text, notes, room, category;
};

class InteractionSoak : public GridFixture {
 protected:
  InteractionSoak() : seed_(SeedFromEnvironment()), steps_(StepsFromEnvironment()), random_(seed_) {
    services_ = platform::Current();
    answers_ = std::make_shared<RandomAnswers>(random_);
    services_.messageBoxes = answers_;
    // The dialogs ask their questions through the services in force.
    platform::Current().messageBoxes = answers_;
  }

  template <class Control>
  std::unique_ptr<Control> MakeControl() {
    auto control = std::make_unique<Control>(services_);
    control->SetFont(TestFont());
    control->InitProperties();
    control->SetStartTime(TimeSerial(8, 0, 0));
    control->SetDayLength(10);
    control->SetAllowAddDialog(false);
    return control;
  }

  // Four days of May 2000 with three items; or three rooms with three items.
  std::unique_ptr<Schedule> SmallDaySchedule() {
    auto schedule = MakeControl<Schedule>();
    schedule->SetMinMaxDate(DateSerial(2000, 5, 1), DateSerial(2000, 5, 4));
    schedule->Categories()->Add("Client", 0x0031DDED);
    schedule->ScheduleItems()->Add("", DateSerial(2000, 5, 1), TimeSerial(9, 0, 0), 60, "One", Variant("Client"));
    schedule->ScheduleItems()->Add("", DateSerial(2000, 5, 2), TimeSerial(10, 30, 0), 30, "Two");
    schedule->ScheduleItems()->Add("", DateSerial(2000, 5, 2), TimeSerial(10, 0, 0), 90, "Three");
    schedule->Resize(kWidth, kHeight);
    return schedule;
  }
  std::unique_ptr<RoomSchedule> SmallRoomSchedule() {
    auto rooms = MakeControl<RoomSchedule>();
    for (const char* name : {"North", "South", "East"}) rooms->Rooms()->Add(name);
    rooms->ScheduleItems()->Add("", DateSerial(2000, 5, 1), TimeSerial(9, 0, 0), 60, "One", Variant(), "North");
    rooms->ScheduleItems()->Add("", DateSerial(2000, 5, 1), TimeSerial(9, 30, 0), 30, "Two", Variant(), "North");
    rooms->ScheduleItems()->Add("", DateSerial(2000, 5, 2), TimeSerial(13, 0, 0), 45, "Three", Variant(), "East");
    rooms->Resize(kWidth, kHeight);
    return rooms;
  }

  template <class Control>
  void Soak(std::unique_ptr<Control> control);

  void PlayItemDialog(HeadlessDialogWindow& window, const ItemDialogRequest& request);
  void TypeIntoFields(HeadlessDialogWindow& window);
  void LeaveWithoutOk(HeadlessDialogWindow& window);
  void PressOk(HeadlessDialogWindow& window);
  std::string Step(GridControl& control, GridEngine& engine);
  void CheckDrawnPositions(GridEngine& engine);
  template <class Control>
  void CheckSaveAndOpen(Control& control);

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  float AnyX() { return static_cast<float>(Pick(kWidth + kOverreach)); }
  float AnyY() { return static_cast<float>(Pick(kHeight + kOverreach)); }

  uint64_t seed_;
  int steps_;
  std::mt19937_64 random_;
  platform::Services services_;
  std::shared_ptr<RandomAnswers> answers_;
  ScopedControlDialogs dialogs_{std::make_shared<PlayedDialogs>(
      platform_.Dialogs(),
      [this](HeadlessDialogWindow& window, const ItemDialogRequest& request) { PlayItemDialog(window, request); })};
  vantrel::testing::TempFolder folder_;
  // The items the accepted commands left, in collection order.
  std::vector<std::shared_ptr<clsScheduleEl>> expected_;
  std::shared_ptr<clsScheduleEl> deleting_;
  bool buttonHeld_ = false;
  bool dragging_ = false;
  // What the accepted commands did, so that a run can show it did something.
  int added_ = 0;
  int deleted_ = 0;
  int edited_ = 0;
  int dropped_ = 0;
  int dialogsPlayed_ = 0;
  int okTaken_ = 0;
};

void InteractionSoak::TypeIntoFields(HeadlessDialogWindow& window) {
  for (const FieldEntries& field : kFieldEntries) {
    if (Chance(0.5)) continue;
    auto& box = window.Find<HeadlessTextBox>(field.box);
    // A read-only dialog, or a field this schedule's dialog does not show.
    if (!box.TakesUserInput()) continue;
    box.SetFocus();
    box.UserReplaceAll(field.typed[static_cast<size_t>(Pick(static_cast<int>(field.typed.size())))]);
  }
  for (const char* name : {"cboCategory", "cboRoom"}) {
    auto& list = window.Find<HeadlessComboBox>(name);
    if (Chance(0.2) && list.TakesUserInput() && list.ListCount() > 0) list.UserSelect(Pick(list.ListCount()));
  }
}

void InteractionSoak::LeaveWithoutOk(HeadlessDialogWindow& window) {
  switch (Pick(3)) {
    case 0:
      window.Find<HeadlessButton>("cmdCancel").UserClick();
      break;
    case 1:
      window.UserPressKey(platform::headless::kKeyEscape);
      break;
    default:
      window.UserCloseBox();
      break;
  }
  EXPECT_FALSE(window.IsOpen());
}

void InteractionSoak::PressOk(HeadlessDialogWindow& window) {
  auto& ok = window.Find<HeadlessButton>("cmdOK");
  // A click takes the focus first, so the field typed into is left.
  ok.SetFocus();
  ok.UserClick();
  if (dialogs::WholeNumberOfText(window.Find<HeadlessTextBox>("txtLength").Text()) <= kLongestCountedLength) return;
  std::erase_if(answers_->shown, [](const MessageBoxRequest& box) {
    return box.caption == "Error!" && box.text.find("Overflow") != std::string::npos;
  });
}

void InteractionSoak::PlayItemDialog(HeadlessDialogWindow& window, const ItemDialogRequest& request) {
  ++dialogsPlayed_;
  const clsScheduleEl& item = *request.appt;
  const ItemFields opening(item);
  TypeIntoFields(window);
  if (request.readOnly || Chance(0.3)) {
    LeaveWithoutOk(window);
    EXPECT_TRUE(ItemFields(item) == opening) << "a way out other than Ok changed the item";
    return;
  }
  // Told of a conflict, the user may answer No and try again.
  for (int attempt = 0; attempt < kOkAttempts && window.IsOpen(); ++attempt) PressOk(window);
  if (window.IsOpen()) {
    LeaveWithoutOk(window);
    EXPECT_TRUE(ItemFields(item) == opening) << "Ok answered No, then Cancel, changed the item";
    return;
  }
  ++okTaken_;
  // Ok leaves the item as the fields show it; a refused text was put back on leaving its field.
  EXPECT_EQ(item.DisplayText(), window.Find<HeadlessTextBox>("txtDisplayText").Text());
  EXPECT_EQ(item.Length(), dialogs::WholeNumberOfText(window.Find<HeadlessTextBox>("txtLength").Text()));
  EXPECT_EQ(item.Priority(), dialogs::WholeNumberOfText(window.Find<HeadlessTextBox>("txtPriority").Text()));
  EXPECT_GT(item.Length(), 0);
}

std::string InteractionSoak::Step(GridControl& control, GridEngine& engine) {
  std::ostringstream what;
  const int16_t shift = Chance(0.4) ? kCtrl : 0;
  switch (Pick(11)) {
    case 0: {
      const int16_t button = Chance(0.85) ? kLeft : kRight;
      const float x = AnyX(), y = AnyY();
      what << "press " << button << " shift " << shift << " at " << x << "," << y;
      buttonHeld_ = true;
      engine.PointerDown(button, shift, x, y);
      break;
    }
    case 1: {
      const float x = AnyX(), y = AnyY();
      const int16_t buttons = buttonHeld_ && Chance(0.9) ? kLeft : 0;
      what << "move " << buttons << " shift " << shift << " to " << x << "," << y;
      engine.PointerMove(buttons, shift, x, y);
      break;
    }
    case 2: {
      const float x = AnyX(), y = AnyY();
      what << "release shift " << shift << " at " << x << "," << y;
      buttonHeld_ = false;
      engine.PointerUp(kLeft, shift, x, y);
      break;
    }
    case 3: {
      const float x = AnyX(), y = AnyY();
      what << "double click at " << x << "," << y;
      engine.PointerMove(0, 0, x, y);
      engine.PointerDown(kLeft, 0, x, y);
      engine.PointerUp(kLeft, 0, x, y);
      buttonHeld_ = false;
      engine.PointerDoubleClick();
      break;
    }
    case 4: {
      const int16_t key = kKeys[Pick(static_cast<int>(std::size(kKeys)))];
      what << "key " << key << " shift " << shift;
      engine.HandleKeyDown(key, shift);
      engine.HandleKeyPress(key);
      engine.HandleKeyUp(key, shift);
      break;
    }
    case 5:
      what << "tick";
      platform_.Clock().AdvanceMilliseconds(kTickMilliseconds);
      break;
    case 6:
    case 7: {
      // Ctrl and a band: mostly down and within a column, Ctrl mostly kept.
      const float x = AnyX(), y = AnyY();
      const float x2 = x + static_cast<float>(Pick(40)) - 10, y2 = y + static_cast<float>(Pick(120)) - 20;
      const int16_t atRelease = Chance(0.9) ? kCtrl : 0;
      what << "Ctrl+drag " << x << "," << y << " to " << x2 << "," << y2 << " released with shift " << atRelease;
      engine.PointerDown(kLeft, kCtrl, x, y);
      engine.PointerMove(kLeft, Chance(0.95) ? kCtrl : 0, (x + x2) / 2, (y + y2) / 2);
      engine.PointerMove(kLeft, kCtrl, x2, y2);
      engine.PointerUp(kLeft, atRelease, x2, y2);
      engine.PointerMove(0, 0, x2, y2);
      buttonHeld_ = false;
      break;
    }
    case 8: {
      // Hold a press on an item until its drag starts, then drop it somewhere.
      const clsScheduleCol& items = *control.ScheduleItems();
      if (items.Count() == 0) return "no item to move";
      const clsScheduleEl& item = *items.At(1 + Pick(items.Count()));
      if (item.DrawLeft() == clsScheduleEl::kNotDrawn) return "item not in view";
      const float x = static_cast<float>(item.DrawLeft() + 3), y = static_cast<float>(item.DrawTop() + 3);
      what << "press on the item at " << x << "," << y << " and hold";
      engine.PointerMove(0, 0, x, y);
      engine.PointerDown(kLeft, 0, x, y);
      buttonHeld_ = true;
      platform_.Clock().AdvanceMilliseconds(kTickMilliseconds);
      if (!dragging_) break;
      const float x2 = AnyX(), y2 = AnyY();
      what << ", drop at " << x2 << "," << y2;
      dragging_ = buttonHeld_ = false;
      engine.DragOver(&engine.picScreenWindow(), x2, y2, 2);
      engine.DragDrop(&engine.picScreenWindow(), x2, y2);
      engine.PointerMove(0, 0, x2, y2);
      ++dropped_;
      break;
    }
    case 9:
    case 10: {
      what << "command";
      const int32_t count = control.ScheduleItems()->Count();
      if (count == 0) break;
      const int32_t index = 1 + Pick(count);
      // A small schedule stays small: the more items, the more deletes.
      if (Chance(count > kFewItems ? 0.8 : 0.3)) {
        what << " delete " << index;
        control.DeleteItem(index);
      } else {
        what << " edit " << index;
        control.EditItem(index);
      }
      break;
    }
  }
  return what.str();
}

void InteractionSoak::CheckDrawnPositions(GridEngine& engine) {
  // While a press or a band is pending the picture is allowed to be stale.
  if (engine.MouseIsDown() || engine.AddingItem()) return;
  const clsScheduleCol& items = *engine.ScheduleItems();
  std::vector<std::pair<int32_t, int32_t>> drawn;
  for (int32_t i = 1; i <= items.Count(); ++i) drawn.emplace_back(items.At(i)->DrawLeft(), items.At(i)->DrawTop());
  engine.Refresh();
  for (int32_t i = 1; i <= items.Count(); ++i) {
    EXPECT_EQ(drawn[i - 1], std::make_pair(items.At(i)->DrawLeft(), items.At(i)->DrawTop())) << "item " << i;
  }
}

template <class Control>
void InteractionSoak::CheckSaveAndOpen(Control& control) {
  const std::string path = folder_.File("soak.sch");
  ASSERT_TRUE(control.Save(path));
  auto reopened = MakeControl<Control>();
  ASSERT_TRUE(reopened->OpenFile(path));
  const clsScheduleCol& saved = *control.ScheduleItems();
  const clsScheduleCol& opened = *reopened->ScheduleItems();
  ASSERT_EQ(opened.Count(), saved.Count());
  for (int32_t i = 1; i <= saved.Count(); ++i) {
    const clsScheduleEl& a = *saved.At(i);
    const clsScheduleEl& b = *opened.At(i);
    EXPECT_EQ(b.Name(), a.Name());
    EXPECT_EQ(b.ItemDate(), a.ItemDate());
    EXPECT_EQ(MinutesBetween(a.StartTime(), b.StartTime()), 0);
    EXPECT_EQ(b.Length(), a.Length());
    EXPECT_EQ(b.DisplayText(), a.DisplayText());
    EXPECT_EQ(b.Room(), a.Room());
    // The file keeps a category as text: an omitted one comes back empty.
    EXPECT_EQ(b.Category().AsText(), a.Category().AsText());
  }
  EXPECT_EQ(reopened->Categories()->Count(), control.Categories()->Count());
}

template <class Control>
void InteractionSoak::Soak(std::unique_ptr<Control> control) {
  const std::string rerun = "VANTREL_SOAK_SEED=" + std::to_string(seed_) + " VANTREL_SOAK_STEPS=" +
                            std::to_string(steps_);
  SCOPED_TRACE(rerun);
  GridEngine& engine = EngineOf(*control);
  // A new item opens in the item dialog, as a user adding with the mouse sees it.
  control->SetAllowAddDialog(true);
  for (int32_t i = 1; i <= control->ScheduleItems()->Count(); ++i) expected_.push_back(control->ScheduleItems()->At(i));
  std::vector<Connection> host;
  host.push_back(engine.BeforeDelete.Connect([&](int32_t index, bool& cancel) {
    cancel = Chance(0.1);
    deleting_ = control->ScheduleItems()->Item(Variant(index));
  }));
  host.push_back(engine.AfterDelete.Connect([&](int32_t) {
    std::erase(expected_, deleting_);
    ++deleted_;
  }));
  host.push_back(engine.BeforeAdd.Connect([&](bool& cancel) { cancel = Chance(0.1); }));
  host.push_back(engine.AfterAdd.Connect([&](int32_t index) {
    expected_.push_back(control->ScheduleItems()->At(index));
    ++added_;
  }));
  host.push_back(engine.AfterEdit.Connect([&](int32_t) { ++edited_; }));
  host.push_back(engine.BeforeEdit.Connect([&](int32_t, bool& cancel) { cancel = Chance(0.1); }));
  host.push_back(engine.GridDragRequested.Connect([&] { dragging_ = true; }));

  std::string last;
  for (int step = 1; step <= steps_; ++step) {
    last = Step(*control, engine);
    SCOPED_TRACE("step " + std::to_string(step) + ": " + last);
    for (const MessageBoxRequest& box : answers_->shown)
      EXPECT_NE(box.caption, "Error!") << box.text;
    answers_->shown.clear();
    EXPECT_EQ(platform_.Dialogs().PendingHandlers(), 0u) << "an item dialog was asked for and not shown";
    std::vector<std::shared_ptr<clsScheduleEl>> actual;
    for (int32_t i = 1; i <= control->ScheduleItems()->Count(); ++i) actual.push_back(control->ScheduleItems()->At(i));
    EXPECT_TRUE(actual == expected_) << "the collection holds " << actual.size() << " items, the commands left "
                                      << expected_.size();
    CheckDrawnPositions(engine);
    if (step % kStepsBetweenFileChecks == 0 || step == steps_) CheckSaveAndOpen(*control);
    if (HasFailure()) {
      ADD_FAILURE() << "stopped at step " << step << "; rerun with " << rerun;
      return;
    }
  }
  std::printf("%s: %d items added, %d deleted, %d edited, %d drops, %d item dialogs (%d closed by Ok), %d questions\n",
              rerun.c_str(), added_, deleted_, edited_, dropped_, dialogsPlayed_, okTaken_, answers_->questions);
  // A run long enough meets every command; one that met none tested nothing.
  if (steps_ >= kDefaultSteps) {
    EXPECT_GT(added_, 0);
    EXPECT_GT(deleted_, 0);
    EXPECT_GT(edited_, 0);
    EXPECT_GT(dropped_, 0);
    EXPECT_GT(okTaken_, 0);
  }
}

TEST_F(InteractionSoak, DaySchedule) { Soak(SmallDaySchedule()); }

TEST_F(InteractionSoak, RoomSchedule) { Soak(SmallRoomSchedule()); }

}  // namespace
}  // namespace vantrel::grid::testing
