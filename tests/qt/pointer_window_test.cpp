// The pointer in a real window, moved by the X server itself (xdotool), as a
// user moves it: the item under it is highlighted with the very pixels the
// headless platform draws for the same move, and resting on it brings up the
// tool tip with its text. Needs an X display and xdotool; without them there
// is no real pointer to move and the tests skip. The one QApplication of the
// program is set up by the real-window tests.

#include <gtest/gtest.h>

#include <QProcess>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <memory>

#include "qt_test_application.h"
#include "real_pointer.h"
#include "sample_week.h"
#include "vantrel/platform/locale.h"
#include "vantrel/qt/picture_box_widget.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/schedule_widgets.h"
#include "vantrel/grid/detail/engine_access.h"

namespace vantrel::qt {
namespace {


using vantrel::testing::HaveXServerAndXdotool;
using vantrel::testing::MovePointerTo;
using vantrel::testing::WaitFor;

// Where in the item the pointer rests: clear of its category stripe and its edges.
constexpr int kIntoItemX = 30;
constexpr int kIntoItemY = 8;
constexpr int kBesideWindow = 40;

class PointerWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveXServerAndXdotool()) GTEST_SKIP() << "needs an X display and xdotool";
    previous_ = platform::Current();
    installed_ = true;
    InstallQtServices();
    widget_ = std::make_unique<ScheduleWidget>();
    sample_week::FillSchedule(widget_->Control());
    widget_->resize(sample_week::kWindowWidth, sample_week::kWindowHeight);
    ASSERT_TRUE(testing::ShowAndWait(*widget_));
    // Start with the pointer beside the window, so that the move onto the item is a real move.
    ASSERT_TRUE(MovePointerTo(widget_->mapToGlobal(QPoint(widget_->width() + kBesideWindow, kBesideWindow))));
    testing::ProcessEvents();
  }
  void TearDown() override {
    widget_.reset();
    if (installed_) platform::Install(previous_);
  }

  PictureBoxWidget* Grid() const { return widget_->SurfaceWindow(); }
  // A point inside the item's box as the window shows it.
  QPoint InsideItem(const char* key) const {
    const auto item = widget_->Control().ScheduleItems()->Item(Variant(key));
    return {item->DrawLeft() + kIntoItemX, item->DrawTop() + kIntoItemY};
  }

  platform::Services previous_;
  bool installed_ = false;
  std::unique_ptr<ScheduleWidget> widget_;
};

TEST_F(PointerWindow, TheItemUnderThePointerIsHighlightedAsTheHeadlessControlDrawsIt) {
  const QPoint point = InsideItem("review");
  const auto review = widget_->Control().ScheduleItems()->Item(Variant("review"));
  ASSERT_TRUE(MovePointerTo(Grid()->mapToGlobal(point)));
  ASSERT_TRUE(WaitFor([&] { return widget_->Control().SelectedItem() == review; }));
  EXPECT_EQ(grid::EngineOf(widget_->Control()).HilitedIndex(), 3);

  const QImage shown = Grid()->grab().toImage();
  const auto expected = sample_week::HeadlessPicture([&](Schedule& schedule) {
    EngineOf(schedule).PointerMove(0, 0, static_cast<float>(point.x()), static_cast<float>(point.y()));
  });
  EXPECT_EQ(sample_week::Differences(shown, expected), std::vector<std::string>{});
  EXPECT_NE(sample_week::Differences(shown, sample_week::HeadlessPicture([](Schedule&) {})),
            std::vector<std::string>{})
      << "the highlight must show";
}

TEST_F(PointerWindow, RestingOnAnItemShowsItsTextAsTheToolTip) {
  ASSERT_TRUE(MovePointerTo(Grid()->mapToGlobal(InsideItem("lunch"))));
  EXPECT_TRUE(WaitFor([] { return QToolTip::isVisible() && QToolTip::text() == QStringLiteral("Lunch with Dana"); }))
      << "tool tip: " << QToolTip::text().toStdString();
}

TEST_F(PointerWindow, DraggingTheThumbShowsTheFloatingTipWithTheFirstTimeInView) {
  QScrollBar* bar = widget_->VerticalBar();
  ASSERT_TRUE(bar->isEnabled()) << "the day must not fit, so that the bar scrolls";
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = Qt::Vertical;
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.pageStep = bar->pageStep();
  const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  const QPoint grab = bar->mapToGlobal(thumb.center());
  ASSERT_TRUE(MovePointerTo(grab));
  ASSERT_TRUE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")}) == 0);
  ASSERT_TRUE(MovePointerTo(grab + QPoint(0, thumb.height())));
  const platform::TipWindow* tip = grid::EngineOf(widget_->Control()).picToolTip();
  ASSERT_NE(tip, nullptr);
  const bool shown = WaitFor([&] { return tip->Visible(); });
  const std::string text = tip->Text();
  QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
  ASSERT_TRUE(shown);
  // The grid follows on the release; the tip said which row would come first.
  const int firstRow = grid::EngineOf(widget_->Control()).VScroll().Value();
  EXPECT_GT(firstRow, 0);
  const Schedule& schedule = widget_->Control();
  EXPECT_EQ(text, platform::Current().locale->ShortTime(
                      AddMinutes(schedule.StartTime(), static_cast<double>(schedule.ScheduleIncrement()) * firstRow)));
}

}  // namespace
}  // namespace vantrel::qt
