// Adding and deleting an item in a real window, the X server's pointer and
// keyboard driven by xdotool as a user drives them: hold Ctrl and drag a band
// down a column (the dotted band shows on the window while the button is
// held), let go to add the item; then hover it, press Delete and answer Yes.
// Needs an X display and xdotool; without them the test skips.
//
// The picture taken mid-drag is written to the temporary folder as
// vantrel_ctrl_drag_band.png for a person to look at.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <memory>
#include <string>

#include "qt_test_application.h"
#include "real_pointer.h"
#include "sample_week.h"
#include "vantrel/grid/detail/engine_access.h"
#include "vantrel/platform/raster/raster_surface.h"
#include "vantrel/qt/picture_box_widget.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/qt_text.h"
#include "vantrel/qt/schedule_widgets.h"

namespace vantrel::qt {
namespace {

constexpr int kWaitMilliseconds = 10000;
constexpr int kPollMilliseconds = 20;
// The band: from a few pixels into the 10:00 row of Friday, three rows down and a little right.
constexpr int kFridayColumn = 4;
constexpr int kTenOClockRow = 4;
constexpr int kIntoCell = 3;
constexpr int kBandRows = 3;
constexpr int kBandWidth = 30;

using vantrel::testing::HaveXServerAndXdotool;
using vantrel::testing::MovePointerTo;
using vantrel::testing::WaitFor;
using vantrel::testing::XdotoolPoint;

bool Xdotool(const QStringList& arguments) { return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0; }

TEST(AddDeleteWindow, CtrlDragShowsTheBandAndAddsTheItemAndDeleteAnsweredYesRemovesIt) {
  if (!HaveXServerAndXdotool()) GTEST_SKIP() << "needs an X display and xdotool";
  const platform::Services previous = platform::Current();
  InstallQtServices();
  auto widget = std::make_unique<ScheduleWidget>();
  Schedule& schedule = widget->Control();
  sample_week::FillSchedule(schedule);
  // The test drives the grid, not the item dialog.
  schedule.SetAllowAddDialog(false);
  widget->resize(sample_week::kWindowWidth, sample_week::kWindowHeight);
  ASSERT_TRUE(testing::ShowAndWait(*widget));
  grid::GridEngine& engine = grid::EngineOf(schedule);
  const auto& surface = dynamic_cast<const platform::raster::RasterSurface&>(engine.picScreen());
  const grid::GridState g = engine.State();
  const int count = schedule.ScheduleItems()->Count();

  const QPoint start(grid::ColumnsLeft(g) + kFridayColumn * g.columnWidth + kIntoCell,
                     engine.GetHeaderHeight() + kTenOClockRow * g.rowHeight + kIntoCell);
  const QPoint end = start + QPoint(kBandWidth, kBandRows * g.rowHeight);
  PictureBoxWidget* window = widget->SurfaceWindow();
  ASSERT_TRUE(MovePointerTo(window->mapToGlobal(start)));
  ASSERT_TRUE(WaitFor([&] { return !engine.MouseIsDown(); }));
  ASSERT_TRUE(Xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl"), QStringLiteral("mousedown"), QStringLiteral("1")}));
  ASSERT_TRUE(WaitFor([&] { return engine.AddingItem(); })) << "the press with Ctrl started no band";
  ASSERT_TRUE(MovePointerTo(window->mapToGlobal(end)));
  ASSERT_TRUE(WaitFor([&] { return engine.BandEndY() == end.y(); }));

  // Mid-drag: the window shows the band over the picture, which itself has none.
  testing::ProcessEvents();
  const QImage shown = window->grab().toImage();
  shown.save(QDir::temp().filePath(QStringLiteral("vantrel_ctrl_drag_band.png")));
  int banded = 0;
  for (int x = start.x(); x < end.x(); ++x) {
    const QRgb pixel = shown.pixel(x, start.y());
    const Color stored = surface.StoredPixel(x, start.y());
    banded += qRed(pixel) != static_cast<int>(stored & 0xFF) || qGreen(pixel) != static_cast<int>((stored >> 8) & 0xFF);
  }
  EXPECT_GT(banded, 0) << "no band on the window";
  EXPECT_LT(banded, end.x() - start.x()) << "the band is not dotted";

  ASSERT_TRUE(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1"), QStringLiteral("keyup"), QStringLiteral("ctrl")}));
  ASSERT_TRUE(WaitFor([&] { return schedule.ScheduleItems()->Count() == count + 1; })) << "no item was added";
  const auto added = schedule.ScheduleItems()->Item(Variant(count + 1));
  EXPECT_EQ(added->ItemDate(), AddDays(schedule.MinDate(), kFridayColumn));
  EXPECT_EQ(MinutesBetween(added->StartTime(), TimeSerial(10, 0, 0)), 0);
  EXPECT_EQ(added->Length(), kBandRows * g.scheduleIncrement);

  // Hover the new item, press Delete, and answer the question Yes with the pointer.
  std::string question;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || !question.empty()) return;
    question = ToStdString(box->text());
    QAbstractButton* yes = box->button(QMessageBox::Yes);
    if (!yes) return;
    const QPoint centre = yes->mapToGlobal(yes->rect().center());
    QProcess::startDetached(QStringLiteral("xdotool"), QStringList{QStringLiteral("mousemove")} + XdotoolPoint(centre) +
                                                           QStringList{QStringLiteral("sleep"), QStringLiteral("0.3"),
                                                                       QStringLiteral("click"), QStringLiteral("1")});
  });
  answerer.start(kPollMilliseconds);
  const QPoint onItem = window->mapToGlobal(QPoint(added->DrawLeft() + kIntoCell * 2, added->DrawTop() + kIntoCell));
  ASSERT_TRUE(MovePointerTo(onItem));
  ASSERT_TRUE(WaitFor([&] { return schedule.SelectedItem() == added; })) << "hovering did not select the new item";
  window->activateWindow();
  ASSERT_TRUE(WaitFor([&] { return window->hasFocus(); }));
  ASSERT_TRUE(Xdotool({QStringLiteral("key"), QStringLiteral("Delete")}));

  const bool deleted = WaitFor([&] { return schedule.ScheduleItems()->Count() == count; }, kWaitMilliseconds);
  answerer.stop();
  EXPECT_TRUE(deleted) << "question seen: " << question;
  EXPECT_EQ(schedule.ScheduleItems()->GetIndex(added), 0);
  EXPECT_NE(question.find("Do you wish to delete the selected item?"), std::string::npos);

  widget.reset();
  platform::Install(previous);
}

}  // namespace
}  // namespace vantrel::qt
