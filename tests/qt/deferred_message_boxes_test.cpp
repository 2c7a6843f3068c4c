// Qt must never run a modal loop inside a paint or resize event: a report box
// the library asks for there is shown once the event has returned, in order,
// with the same texts, and a question there is declined, never answered for the user.
// A grid with an item whose category lies past the end of the category list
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

// Every repaint of a room grid whose category bar cannot colour an item's mark.
const std::string kBarsErrorBox = ErrorBoxText(9, "Subscript out of range", "DrawCategoryBars");
constexpr int32_t kPastTheCategories = 5;

// Loaded silently: the boxes come from the repaints that follow.
void AddItemPastTheCategories(RoomSchedule& control) {
  control.ScheduleItems()->Internal().SetNoRefresh(true);
  control.ScheduleItems()->Add("", DateSerial(1998, 1, 1), TimeSerial(9, 0, 0), 60, "", Variant(kPastTheCategories));
  control.ScheduleItems()->Internal().SetNoRefresh(false);
}

MessageBoxRequest OkBox(const std::string& text) { return {text, "Note", MsgIcon::Information, MsgButtons::OK, 1}; }

class OutOfRangeGrid : public ::testing::Test {
 protected:
  OutOfRangeGrid() : previous_(platform::Current()) {
    InstallQtServices();
    // The grid is a child of the window, so that resizing it is one resize event, handled at once.
    grid_ = new RoomScheduleWidget(&window_);
    grid_->resize(kFirstWidth, kFirstHeight);
    AddItemPastTheCategories(grid_->Control());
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
  EXPECT_EQ(answerer_.Texts(), (std::vector<std::string>{kBarsErrorBox, kBarsErrorBox}));
  ASSERT_EQ(answerer_.Boxes().size(), 2u);
  EXPECT_EQ(answerer_.Boxes()[0].caption, "Error!");

  // The grid lived through it and was laid out at the last size.
  EXPECT_EQ(grid::EngineOf(grid_->Control()).picScreen().Width() + grid_->VerticalBar()->width(), kFirstWidth);
}

TEST_F(OutOfRangeGrid, ABoxOfTheFirstShowingWaitsForTheShowEvent) {
  ASSERT_TRUE(shown_);
  auto* second = new RoomScheduleWidget(&window_);
  second->Control().SetAutoRedraw(false);
  AddItemPastTheCategories(second->Control());
  second->Control().SetAutoRedraw(true);
  testing::ProcessEvents();
  answerer_.Clear();

  second->show();
  EXPECT_TRUE(answerer_.Boxes().empty()) << "a box opened inside the show event";
  testing::ProcessEvents();
  EXPECT_EQ(answerer_.Texts(), std::vector<std::string>{kBarsErrorBox});
}

class QtMessageBoxQueue : public ::testing::Test {
 protected:
  testing::MessageBoxAnswerer answerer_;
  QtMessageBoxes boxes_;
};

TEST_F(QtMessageBoxQueue, ReportsAskedInsideAnEventWaitAndAnswerOk) {
  {
    NoModalLoopScope resizing;
    EXPECT_EQ(boxes_.Show(OkBox("first")), MsgResult::OK);
    EXPECT_EQ(boxes_.Show(OkBox("second")), MsgResult::OK);
    testing::ProcessEvents();
    EXPECT_TRUE(answerer_.Boxes().empty()) << "shown while the event was still running";
  }
  testing::ProcessEvents();
  EXPECT_EQ(answerer_.Texts(), (std::vector<std::string>{"first", "second"}));
}

struct QuestionCase {
  MsgButtons buttons;
  int defaultButton;
  MsgResult declined;
};

// The default button of each question is the one that acts: taking it would
// delete or move an item the user never saw asked about.
TEST_F(QtMessageBoxQueue, AQuestionInsideAnEventIsDeclinedNeverAnsweredWithItsDefault) {
  const std::vector<QuestionCase> cases = {{MsgButtons::YesNo, 1, MsgResult::No},
                                           {MsgButtons::YesNoCancel, 1, MsgResult::Cancel},
                                           {MsgButtons::OKCancel, 1, MsgResult::Cancel},
                                           {MsgButtons::RetryCancel, 1, MsgResult::Cancel}};
  for (const QuestionCase& c : cases) {
    {
      NoModalLoopScope resizing;
      const MessageBoxRequest question{"Delete?", "Question", MsgIcon::Question, c.buttons, c.defaultButton};
      EXPECT_EQ(boxes_.Show(question), c.declined);
    }
    testing::ProcessEvents();
  }
  EXPECT_TRUE(answerer_.Boxes().empty()) << "a declined question was shown later, out of its context";
  // Outside such an event it is shown and the user answers it (here with its default).
  EXPECT_EQ(boxes_.Show({"Delete?", "Question", MsgIcon::Question, MsgButtons::YesNo, 1}), MsgResult::Yes);
  EXPECT_EQ(answerer_.Texts(), std::vector<std::string>{"Delete?"});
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
