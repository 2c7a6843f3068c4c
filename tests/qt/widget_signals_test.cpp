// The controls' events as Qt signals and their commands as Qt slots: a click
// on an item is itemClicked with its index, a double click itemDoubleClicked;
// an item command's veto is a bool pointer the slot sets; the slots run the
// control's commands; scroll changes arrive once the control has laid itself out.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <memory>

#include "qt_test_application.h"
#include "sample_week.h"
#include "vantrel/platform/headless/headless_message_box.h"
#include "vantrel/qt/picture_box_widget.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/schedule_widgets.h"
#include "vantrel/qt/week_planner_widget.h"

namespace vantrel::qt {
namespace {

// Into an item's box, clear of its category stripe and edges.
constexpr int kIntoItem = 12;

class WidgetSignals : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = platform::Current();
    InstallQtServices();
    // Boxes the test answers instead of windows that wait for a user.
    platform::Services services = platform::Current();
    services.messageBoxes = boxes_;
    platform::Install(services);
    widget_ = std::make_unique<ScheduleWidget>();
    sample_week::FillSchedule(widget_->Control());
    widget_->resize(sample_week::kWindowWidth, sample_week::kWindowHeight);
    ASSERT_TRUE(testing::ShowAndWait(*widget_));
  }
  void TearDown() override {
    widget_.reset();
    platform::Install(previous_);
  }

  QPoint IntoItem(int index) const {
    const auto item = widget_->Control().ScheduleItems()->Item(Variant(index));
    return {item->DrawLeft() + kIntoItem, item->DrawTop() + kIntoItem};
  }
  void Send(QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, widget_->SurfaceWindow()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget_->SurfaceWindow(), &event);
  }
  void Click(QPoint at) {
    Send(QEvent::MouseButtonPress, at);
    Send(QEvent::MouseButtonRelease, at);
  }

  platform::Services previous_;
  std::shared_ptr<platform::headless::HeadlessMessageBoxes> boxes_ =
      std::make_shared<platform::headless::HeadlessMessageBoxes>();
  std::unique_ptr<ScheduleWidget> widget_;
};

TEST_F(WidgetSignals, ClicksAndDoubleClicksOnAnItemAreSignalledWithItsIndex) {
  QSignalSpy pressed(widget_.get(), &GridSignalWidget::mouseDown);
  QSignalSpy clicked(widget_.get(), &GridSignalWidget::itemClicked);
  QSignalSpy doubleClicked(widget_.get(), &GridSignalWidget::itemDoubleClicked);
  widget_->Control().SetAllowEdit(false);  // a double click opens no dialog
  widget_->Control().SetAllowProperties(false);
  const QPoint review = IntoItem(3);
  Click(review);
  ASSERT_EQ(pressed.count(), 1);
  EXPECT_EQ(pressed.at(0).at(0).toInt(), 1);  // the left button
  EXPECT_EQ(pressed.at(0).at(2).toFloat(), static_cast<float>(review.x()));
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.at(0).at(0).toInt(), 3);
  Send(QEvent::MouseButtonDblClick, review);
  Send(QEvent::MouseButtonRelease, review);
  ASSERT_EQ(doubleClicked.count(), 1);
  EXPECT_EQ(doubleClicked.at(0).at(0).toInt(), 3);
}

TEST_F(WidgetSignals, ASlotVetoesADeleteThroughTheBoolPointer) {
  const int32_t before = widget_->Control().ScheduleItems()->Count();
  QSignalSpy deleted(widget_.get(), &GridSignalWidget::itemDeleted);
  auto veto = QObject::connect(widget_.get(), &GridSignalWidget::aboutToDeleteItem,
                               [](int, bool* cancel) { *cancel = true; });
  EXPECT_FALSE(widget_->deleteItem(2));
  EXPECT_EQ(widget_->Control().ScheduleItems()->Count(), before);
  EXPECT_EQ(deleted.count(), 0);

  QObject::disconnect(veto);
  QSignalSpy asked(widget_.get(), &GridSignalWidget::aboutToDeleteItem);
  boxes_->QueueAnswer(MsgResult::Yes);
  EXPECT_TRUE(widget_->deleteItem(2));
  EXPECT_EQ(widget_->Control().ScheduleItems()->Count(), before - 1);
  ASSERT_EQ(asked.count(), 1);
  EXPECT_EQ(asked.at(0).at(0).toInt(), 2);
  ASSERT_EQ(deleted.count(), 1);
  EXPECT_EQ(deleted.at(0).at(0).toInt(), 2);
}

TEST_F(WidgetSignals, ACommandSlotReportsANonexistentItemInsteadOfThrowing) {
  EXPECT_FALSE(widget_->deleteItem(99));
  ASSERT_EQ(boxes_->Shown().size(), 1u);
  EXPECT_NE(boxes_->Shown()[0].text.find("Proc: Schedule.DeleteItem"), std::string::npos) << boxes_->Shown()[0].text;
}

TEST_F(WidgetSignals, ShowingALaterTimeScrollsAndIsSignalledFromTheEventLoop) {
  widget_->Control().SetStartTime(0);
  widget_->Control().SetDayLength(24);
  testing::ProcessEvents();
  QSignalSpy scrolled(widget_.get(), &GridSignalWidget::scrolled);
  ASSERT_TRUE(widget_->showTime(QTime(20, 0)));
  EXPECT_EQ(scrolled.count(), 0);  // not from inside the control's own layout
  testing::ProcessEvents();
  ASSERT_GE(scrolled.count(), 1);
  EXPECT_EQ(scrolled.last().at(0).toInt(), widget_->VerticalBar()->value());
  EXPECT_GT(widget_->VerticalBar()->value(), 0);
}

TEST_F(WidgetSignals, TheDaySlotBringsTheDayIntoView) {
  EXPECT_TRUE(widget_->showDay(QDate(2026, 3, 4)));
  EXPECT_FALSE(widget_->showDay(QDate(2027, 1, 1)));
}

}  // namespace
}  // namespace vantrel::qt
