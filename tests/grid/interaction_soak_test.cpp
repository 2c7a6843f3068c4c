// Seeded random interaction with each grid control: presses, moves, releases
// and double clicks (some with Ctrl), keys, timer ticks, drags and drops,
// random answers to the questions, and an item dialog that types valid or
// invalid values and then takes Ok or Cancel. After every step the grid must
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
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "grid/grid_fixture.h"
#include "grid/recording_dialogs.h"
#include "support/temp_folder.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/key_scroll.h"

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
    return std::bernoulli_distribution(0.5)(random_) ? MsgResult::Yes : MsgResult::No;
  }
  // Boxes other than Yes/No questions.
  std::vector<MessageBoxRequest> shown;

 private:
  std::mt19937_64& random_;
};

class InteractionSoak : public GridFixture {
 protected:
  InteractionSoak() : seed_(SeedFromEnvironment()), steps_(StepsFromEnvironment()), random_(seed_) {
    services_ = platform::Current();
    answers_ = std::make_shared<RandomAnswers>(random_);
    services_.messageBoxes = answers_;
    dialogs_->playItemDialog = [this](const ItemDialogRequest& request) { PlayItemDialog(request); };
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

  void PlayItemDialog(const ItemDialogRequest& request);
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
  ScopedRecordingDialogs dialogs_;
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
};

void InteractionSoak::PlayItemDialog(const ItemDialogRequest& request) {
  if (request.readOnly || Chance(0.3)) return;  // Cancel
  // Typed values: some a dialog would refuse and not write.
  const int length = Pick(6) * 30 - 30;
  const bool valid = length > 0;
  if (!valid || Chance(0.2)) return;
  request.appt->SetLength(length);
  request.appt->SetStartTime(TimeSerial(8 + Pick(9), Pick(2) * 30, 0));
  request.appt->SetDisplayText("Edited " + std::to_string(Pick(100)));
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
  std::printf("%s: %d items added, %d deleted, %d edited, %d drops\n", rerun.c_str(), added_, deleted_, edited_,
              dropped_);
  // A run long enough meets every command; one that met none tested nothing.
  if (steps_ >= kDefaultSteps) {
    EXPECT_GT(added_, 0);
    EXPECT_GT(deleted_, 0);
    EXPECT_GT(edited_, 0);
    EXPECT_GT(dropped_, 0);
  }
}

TEST_F(InteractionSoak, DaySchedule) { Soak(SmallDaySchedule()); }

TEST_F(InteractionSoak, RoomSchedule) { Soak(SmallRoomSchedule()); }

}  // namespace
}  // namespace vantrel::grid::testing
