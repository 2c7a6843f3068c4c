// Qt must never run a modal loop inside a paint or resize event: a box that
// the library asks for there is shown once the event has returned, in order,
// with the same texts. A grid with more rooms than its scroll bar can reach
// reports an error on every repaint, so resizing it raises a box each time.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "message_box_answerer.h"
#include "qt_test_application.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/grid/room_schedule.h"
#include "vantrel/model/globals.h"
#include "vantrel/qt/no_modal_loop_scope.h"
#include "vantrel/qt/qt_message_boxes.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/schedule_widgets.h"

namespace vantrel::qt {
namespace {

using platform::MessageBoxRequest;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

constexpr int kFirstWidth = 600;
constexpr int kFirstHeight = 380;
constexpr int kSecondWidth = 700;
constexpr int kSecondHeight = 420;

// Every repaint of a room grid with more rooms than a 16-bit bar can reach.
const std::string kScrollOverflowBox = ErrorBoxText(6, "Overflow", "RoomSchedule.SetupScroll");
constexpr int32_t kTooManyRooms = 33000;

// Loaded silently: the boxes come from the repaints that follow.
void AddTooManyRooms(RoomSchedule& control) {
  control.Rooms()->Internal().SetNoRefresh(true);
  for (int32_t i = 1; i <= kTooManyRooms; ++i) control.Rooms()->Add("R" + std::to_string(i));
  control.Rooms()->Internal().SetNoRefresh(false);
}

MessageBoxRequest OkBox(const std::string& text) { return {text, "Note", MsgIcon::Information, MsgButtons::OK, 1}; }

class OutOfRangeGrid : public ::testing::Test {
 protected:
  OutOfRangeGrid() : previous_(platform::Current()) {
    InstallQtServices();
    // The grid is a child of the window, so that resizing it is one resize event, handled at once.
    grid_ = new RoomScheduleWidget(&window_);
    grid_->resize(kFirstWidth, kFirstHeight);
    AddTooManyRooms(grid_->Control());
    window_.resize(kSecondWidth + kFirstWidth, kSecondHeight + kFirstHeight);
    shown_ = testing::ShowAndWait(window_);
    testing::ProcessEvents();
    answerer_.Clear();
  }
  ~OutOfRangeGrid() override { platform::Install(previous_); }

  platform::Services previous_;
  testing::MessageBoxAnswerer answerer_;
  QWidget window_;
  RoomScheduleWidget* grid_ = nullptr;
  bool shown_ = false;
};

TEST_F(OutOfRangeGrid, BoxesOfResizesAppearAfterTheEventsOncePerRepaint) {
  ASSERT_TRUE(shown_);
  grid_->resize(kSecondWidth, kSecondHeight);
  EXPECT_TRUE(answerer_.Boxes().empty()) << "a box opened inside the resize event";
  grid_->resize(kFirstWidth, kFirstHeight);
  EXPECT_TRUE(answerer_.Boxes().empty()) << "a box opened inside the resize event";

  testing::ProcessEvents();
  EXPECT_EQ(answerer_.Texts(), (std::vector<std::string>{kScrollOverflowBox, kScrollOverflowBox}));
  ASSERT_EQ(answerer_.Boxes().size(), 2u);
  EXPECT_EQ(answerer_.Boxes()[0].caption, "Error!");

  // The grid lived through it and was laid out at the last size.
  EXPECT_EQ(grid::EngineOf(grid_->Control()).picScreen().Width() + grid_->VerticalBar()->width(), kFirstWidth);
}

TEST_F(OutOfRangeGrid, ABoxOfTheFirstShowingWaitsForTheShowEvent) {
  ASSERT_TRUE(shown_);
  auto* second = new RoomScheduleWidget(&window_);
  second->Control().SetAutoRedraw(false);
  AddTooManyRooms(second->Control());
  second->Control().SetAutoRedraw(true);
  testing::ProcessEvents();
  answerer_.Clear();

  second->show();
  EXPECT_TRUE(answerer_.Boxes().empty()) << "a box opened inside the show event";
  testing::ProcessEvents();
  EXPECT_EQ(answerer_.Texts(), std::vector<std::string>{kScrollOverflowBox});
}

class QtMessageBoxQueue : public ::testing::Test {
 protected:
  testing::MessageBoxAnswerer answerer_;
  QtMessageBoxes boxes_;
};

TEST_F(QtMessageBoxQueue, BoxesAskedInsideAnEventWaitAndAnswerWithTheirDefault) {
  {
    NoModalLoopScope resizing;
    const MessageBoxRequest question{"Save first?", "Question", MsgIcon::Question, MsgButtons::YesNoCancel, 2};
    EXPECT_EQ(boxes_.Show(question), MsgResult::No);
    EXPECT_EQ(boxes_.Show(OkBox("second")), MsgResult::OK);
    testing::ProcessEvents();
    EXPECT_TRUE(answerer_.Boxes().empty()) << "shown while the event was still running";
  }
  testing::ProcessEvents();
  EXPECT_EQ(answerer_.Texts(), (std::vector<std::string>{"Save first?", "second"}));
}

TEST_F(QtMessageBoxQueue, ABoxAskedOutsideShowsAtOnceAfterTheWaitingOnes) {
  {
    NoModalLoopScope painting;
    boxes_.Show(OkBox("held back"));
  }
  EXPECT_EQ(boxes_.Show(OkBox("asked now")), MsgResult::OK);
  EXPECT_EQ(answerer_.Texts(), (std::vector<std::string>{"held back", "asked now"}));
  testing::ProcessEvents();
  EXPECT_EQ(answerer_.Boxes().size(), 2u) << "a waiting box was shown twice";
}

TEST_F(QtMessageBoxQueue, WaitingBoxesGoWithTheirService) {
  {
    auto boxes = std::make_unique<QtMessageBoxes>();
    NoModalLoopScope resizing;
    boxes->Show(OkBox("never shown"));
  }
  testing::ProcessEvents();
  EXPECT_TRUE(answerer_.Boxes().empty());
}

}  // namespace
}  // namespace vantrel::qt
