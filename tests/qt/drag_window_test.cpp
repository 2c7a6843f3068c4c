// Moving an item in a real window, the X server's pointer driven by xdotool as
// a user drives it: press on the item and hold, drag it two columns right and
// an hour down, drop, and answer the question with the Enter key. The item
// takes its new day and time, and a saved file holds them. Needs an X display
// and xdotool; without them the test skips.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "qt_test_application.h"
#include "real_pointer.h"
#include "sample_week.h"
#include "vantrel/files/file_ops.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/qt/picture_box_widget.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/qt_text.h"
#include "vantrel/qt/schedule_widgets.h"

namespace vantrel::qt {
namespace {

// The drag, the question and its answer take a few seconds of real time.
constexpr int kWaitMilliseconds = 15000;
constexpr int kPollMilliseconds = 20;
constexpr int kIntoItemX = 30;
// Pressed this far into the item, the drop point above the pointer starts in its first row.
constexpr int kIntoItemY = 20;
constexpr int kMinutesPerHour = 60;

using vantrel::testing::HaveXServerAndXdotool;
using vantrel::testing::WaitFor;
using vantrel::testing::XdotoolPoint;

TEST(DragWindow, AnItemDraggedTwoColumnsRightAndAnHourDownMovesThereAndIsSaved) {
  if (!HaveXServerAndXdotool()) GTEST_SKIP() << "needs an X display and xdotool";
  const platform::Services previous = platform::Current();
  InstallQtServices();
  auto widget = std::make_unique<ScheduleWidget>();
  sample_week::FillSchedule(widget->Control());
  widget->resize(sample_week::kWindowWidth, sample_week::kWindowHeight);
  ASSERT_TRUE(testing::ShowAndWait(*widget));
  Schedule& schedule = widget->Control();
  const auto item = schedule.ScheduleItems()->Item(Variant("review"));
  const Date oldDate = item->ItemDate();

  const grid::GridState g = grid::EngineOf(schedule).State();
  const QPoint press = widget->SurfaceWindow()->mapToGlobal(
      QPoint(item->DrawLeft() + kIntoItemX, item->DrawTop() + kIntoItemY));
  const QPoint drop = press + QPoint(2 * g.columnWidth, kMinutesPerHour / g.scheduleIncrement * g.rowHeight);

  // The box is answered with the Enter key pressed over it, as a user would.
  std::string question;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || !question.empty()) return;
    question = ToStdString(box->text());
    box->activateWindow();
    const QPoint centre = box->mapToGlobal(box->rect().center());
    QProcess::startDetached(QStringLiteral("xdotool"), QStringList{QStringLiteral("mousemove")} + XdotoolPoint(centre) +
                                                           QStringList{QStringLiteral("sleep"), QStringLiteral("0.3"),
                                                                       QStringLiteral("key"), QStringLiteral("Return")});
  });
  answerer.start(kPollMilliseconds);

  // The drag runs its own event loop from the held press on: the whole
  // gesture is one xdotool script that runs on while the test waits.
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), QStringList{QStringLiteral("mousemove"),
                                                                       QStringLiteral("--sync")} + XdotoolPoint(press)),
            0);
  testing::ProcessEvents();
  const QPoint halfway = (press + drop) / 2;
  ASSERT_TRUE(QProcess::startDetached(
      QStringLiteral("xdotool"),
      QStringList{QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.6"),
                  QStringLiteral("mousemove")} +
          XdotoolPoint(halfway) + QStringList{QStringLiteral("sleep"), QStringLiteral("0.3"), QStringLiteral("mousemove")} +
          XdotoolPoint(drop) + QStringList{QStringLiteral("sleep"), QStringLiteral("0.3"), QStringLiteral("mousemove")} +
          XdotoolPoint(drop + QPoint(1, 0)) +
          QStringList{QStringLiteral("sleep"), QStringLiteral("0.3"), QStringLiteral("mouseup"), QStringLiteral("1")}));

  const bool moved = WaitFor([&] { return item->ItemDate() != oldDate; }, kWaitMilliseconds);
  answerer.stop();
  ASSERT_TRUE(moved) << "question seen: " << question;
  EXPECT_EQ(item->ItemDate(), AddDays(oldDate, 2));
  EXPECT_EQ(MinutesBetween(item->StartTime(), TimeSerial(12, 0, 0)), 0);
  EXPECT_NE(question.find("Do you wish to move the scheduled item from "), std::string::npos);

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string path = ToStdString(folder.filePath(QStringLiteral("moved.sch")));
  ASSERT_TRUE(schedule.Save(path));
  auto items = std::make_shared<clsScheduleCol>();
  ASSERT_TRUE(FileOps::LoadFile(path, items, std::make_shared<clsCategoryCol>(), std::make_shared<clsProperties>()));
  const auto saved = items->Item(Variant("review"));
  EXPECT_EQ(saved->ItemDate(), AddDays(oldDate, 2));
  EXPECT_EQ(MinutesBetween(saved->StartTime(), TimeSerial(12, 0, 0)), 0);

  widget.reset();
  platform::Install(previous);
}

}  // namespace
}  // namespace vantrel::qt
