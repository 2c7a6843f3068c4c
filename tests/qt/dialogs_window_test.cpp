// The library's dialogs as real Qt windows: the Qt services install them, the
// user types into them and presses OK, and the schedule changes. Every mode of
// every dialog is laid out so that no visible widget reaches outside its parent.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

#include "dialog_user.h"
#include "qt_test_application.h"
#include "support/dialog_schedule.h"
#include "vantrel/grid/control_dialogs.h"
#include "vantrel/platform/scroll_bar.h"
#include "vantrel/qt/qt_services.h"
#include "vantrel/qt/qt_tab_strip.h"
#include "vantrel/qt/qt_text.h"
#include "vantrel/qt/qt_text_box.h"

namespace vantrel::qt {
namespace {

using testing::Child;
using testing::Press;
using testing::SelectAllAndType;
using testing::WhenOpen;

// When set, each dialog checked is also saved there as a PNG for review.
constexpr const char* kShotFolderVariable = "VANTREL_DIALOG_SHOTS";

// Every visible widget of the dialog lies inside its parent: nothing is cut off.
void ExpectNothingCutOff(QWidget* dialog, const std::string& mode) {
  // Walks every descendant, not only direct children, and compares each widget with its own parent
  // rather than with the dialog.
  for (QWidget* child : dialog->findChildren<QWidget*>()) {
    // Hidden and unnamed widgets are skipped, and so are separate windows, whose geometry is given
    // in screen coordinates and so cannot be compared with a parent's rectangle.
    if (!child->isVisibleTo(dialog) || child->objectName().isEmpty() || child->isWindow()) continue;
    QWidget* parent = child->parentWidget();
    // geometry() is in the parent's coordinates and rect() starts at 0,0, so a 100-wide child at x
    // 50 inside a 120-wide parent ends at 150 and fails.
    EXPECT_TRUE(parent->rect().contains(child->geometry()))
        << mode << ": " << child->objectName().toStdString() << " reaches outside "
        << parent->objectName().toStdString();
  }
  // The picture is saved only after the checks and takes the mode's name, so "legend_scrolled" is
  // saved as legend_scrolled.png in that folder.
  if (const char* folder = std::getenv(kShotFolderVariable)) {
    dialog->grab().save(QDir(folder).filePath(ToQString(mode + ".png")));
  }
}

// Every tab is compared with the caption, and the last match wins. With no match, the current tab
// stays where it is.
void SelectTab(QWidget* dialog, const char* caption) {
  auto* strip = dynamic_cast<QtTabStrip*>(PlatformWidgetOf(Child(dialog, "TabStrip1")));
  ASSERT_NE(strip, nullptr);
  for (int32_t i = 0; i < strip->TabCount(); ++i) {
    if (strip->TabCaption(i) == caption) strip->Tabs()->setCurrentIndex(i);
  }
  // Handles the events the tab change posted before the caller inspects the newly shown page.
  testing::ProcessEvents();
}

class DialogWindows : public ::testing::Test, public testing::DialogSchedule {
 protected:
  // The platform services and the installed dialogs are both saved before InstallQtServices runs.
  // The destructor puts both back, so the Qt install made here does not carry into later tests.
  DialogWindows() : previous_(platform::Current()), previousDialogs_(grid::InstalledControlDialogs()) {
    InstallQtServices();
    AddSpeedGroup();
  }
  ~DialogWindows() override {
    grid::InstallControlDialogs(previousDialogs_);
    platform::Install(previous_);
  }

  // Dereferences the installed pointer directly. The first test asserts that it is set before
  // using it.
  grid::ControlDialogs& Dialogs() const { return *grid::InstalledControlDialogs(); }

  platform::Services previous_;
  std::shared_ptr<grid::ControlDialogs> previousDialogs_;
};

TEST_F(DialogWindows, ItemDialogTypedValuesReachTheItemOnOk) {
  ASSERT_NE(grid::InstalledControlDialogs(), nullptr);
  // Registered before the Show call because that call blocks in the dialog's modal loop. The
  // callback runs from inside that loop.
  WhenOpen([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Properties");
    ExpectNothingCutOff(dialog, "item_day_edit_general");
    // Typed key by key into a selected box. "2.30 pm" is expected to come back as 14:30 on the
    // item.
    SelectAllAndType(Child(dialog, "txtStartTime"), "2.30 pm");
    SelectAllAndType(Child(dialog, "txtDisplayText"), "Filling");
    SelectTab(dialog, "Categories");
    ExpectNothingCutOff(dialog, "item_day_edit_categories");
    SelectTab(dialog, "Planner");
    ExpectNothingCutOff(dialog, "item_day_edit_planner");
    SelectTab(dialog, "Notes");
    ExpectNothingCutOff(dialog, "item_day_edit_notes");
    Press(dialog, "cmdOK");
  });
  // Returns only after OK has closed the dialog, so the checks below see what the dialog wrote to
  // the item.
  Dialogs().ShowItemProperties(ItemRequest(dentist, false, grid::kDayScheduleType));
  EXPECT_TRUE(dentist->Dirty());
  EXPECT_DOUBLE_EQ(dentist->StartTime(), TimeSerial(14, 30, 0));
  EXPECT_EQ(dentist->DisplayText(), "Filling");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DialogWindows, ItemDialogModesFitTheirWindow) {
  struct Mode {
    const char* name;
    bool readOnly;
    int32_t type;
  };
  // Each read-only mode expects its cancel button to say "Close" instead of "Cancel".
  for (const Mode& mode : {Mode{"item_day_readonly", true, grid::kDayScheduleType},
                           Mode{"item_room_edit", false, grid::kRoomScheduleType},
                           Mode{"item_room_readonly", true, grid::kRoomScheduleType}}) {
    std::string cancelCaption;
    WhenOpen([&](QWidget* dialog) {
      ExpectNothingCutOff(dialog, mode.name);
      SelectTab(dialog, "Categories");
      ExpectNothingCutOff(dialog, std::string(mode.name) + "_categories");
      // The caption is read before the press, because pressing closes the dialog.
      cancelCaption = ToStdString(qobject_cast<QPushButton*>(Child(dialog, "cmdCancel"))->text());
      Press(dialog, "cmdCancel");
    });
    Dialogs().ShowItemProperties(ItemRequest(dentist, mode.readOnly, mode.type));
    EXPECT_EQ(cancelCaption, mode.readOnly ? "Close" : "Cancel") << mode.name;
  }
  // Cancelling in every mode must leave the item unchanged.
  EXPECT_FALSE(dentist->Dirty());
}

// Layouts are in twips: a window is as many inches wide as its layout says,
// at the screen's logical resolution.
TEST_F(DialogWindows, WindowsKeepTheirSizeInInches) {
  const double dotsPerInch = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
  WhenOpen([&](QWidget* dialog) {
    const platform::Widget* window = PlatformWidgetOf(dialog);
    ASSERT_NE(window, nullptr);
    // The platform geometry is in twips, at 1440 per inch. A 7200-twip window is 5 inches, so at
    // 96 dots per inch it should be 480 pixels, within one pixel.
    const double inches = window->Geometry().width / 1440.0;
    EXPECT_NEAR(dialog->width(), inches * dotsPerInch, 1.0);
    Press(dialog, "cmdClose");
  });
  grid::CategoryLegendRequest request;
  request.categories = categories;
  Dialogs().ShowCategoryLegend(request);
}

TEST_F(DialogWindows, ScheduleDialogTypedTitleReachesTheCollectionOnOk) {
  WhenOpen([&](QWidget* dialog) {
    ExpectNothingCutOff(dialog, "schedule_general");
    SelectAllAndType(Child(dialog, "txtTitle"), "Clinic");
    SelectAllAndType(Child(dialog, "txtDescription"), "Weekly");
    SelectTab(dialog, "ScheduleItems");
    ExpectNothingCutOff(dialog, "schedule_items");
    Press(dialog, "cmdOK");
  });
  Dialogs().ShowScheduleProperties(ScheduleRequest(false));
  EXPECT_EQ(items->Title(), "Clinic");
  EXPECT_EQ(items->Description(), "Weekly");
}

TEST_F(DialogWindows, LegendClosesWithItsButtonAndFits) {
  for (int i = 3; i <= 10; ++i) categories->Add("Category number " + std::to_string(i), static_cast<Color>(i * 0x1400));
  // Set only inside the callback, so the test fails if the legend returns without ever opening
  // while the timer is still pending.
  bool seen = false;
  WhenOpen([&](QWidget* dialog) {
    seen = true;
    EXPECT_EQ(dialog->windowTitle(), "Categories");
    ExpectNothingCutOff(dialog, "legend");
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Sent to the focused widget when there is one, where a real arrow key would go.
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, &down);
    testing::ProcessEvents();
    // Ten categories scroll over three positions; the arrow key moved the legend one row down.
    auto* bar = dynamic_cast<platform::ScrollBar*>(PlatformWidgetOf(Child(dialog, "VScroll")));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Max(), 3);
    EXPECT_EQ(bar->Value(), 2);
    ExpectNothingCutOff(dialog, "legend_scrolled");
    Press(dialog, "cmdClose");
  });
  grid::CategoryLegendRequest request;
  // Places the legend 1500 twips from the origin on each axis, away from the corner.
  request.xTwips = 1500;
  request.yTwips = 1500;
  request.categories = categories;
  Dialogs().ShowCategoryLegend(request);
  EXPECT_TRUE(seen);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace vantrel::qt
