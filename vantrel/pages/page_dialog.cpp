/*
 * Builds the modal property sheet: picks the pages a control offers, creates a page by kind, and
 * sets it in a dialog window with a row of three buttons under it. Apply is enabled only through
 * the page's ChangedSet signal. OK and Apply both go through ApplyPage, which turns any exception
 * from the page into an error box and a false result. Show hands the page its control before the
 * window runs and clears the selection once it returns.
 */
#include "vantrel/pages/page_dialog.h"

#include "vantrel/grid/room_schedule.h"
#include "vantrel/model/globals.h"
#include "vantrel/pages/pag_categories.h"
#include "vantrel/pages/pag_general.h"
#include "vantrel/pages/pag_other_categories.h"
#include "vantrel/pages/pag_rooms.h"
#include "vantrel/pages/page_widgets.h"
#include "vantrel/platform/dialog_runner.h"
#include "vantrel/platform/widget_factory.h"

namespace vantrel::pages {
namespace {

constexpr int32_t kButtonWidth = 1095;
constexpr int32_t kButtonHeight = 345;
constexpr int32_t kButtonGap = 120;
// The button row starts one gap below the page, and the sheet ends one gap below the row:
// kPageHeight + 120 + 345 + 120.
constexpr int32_t kButtonRowTop = kPageHeight + kButtonGap;
constexpr int32_t kSheetHeight = kButtonRowTop + kButtonHeight + kButtonGap;

platform::TwipsRect ButtonPlace(int fromRight) {
  // Slots are counted from the right, each 1095 + 120 = 1215 wide: 0 gives kPageWidth − 1215, 1
  // gives − 2430, 2 gives − 3645, so Apply is rightmost, then Cancel, then OK.
  const int32_t left = kPageWidth - (fromRight + 1) * (kButtonWidth + kButtonGap);
  return {left, kButtonRowTop, kButtonWidth, kButtonHeight};
}

}  // namespace

std::vector<PageKind> PagesOf(const grid::GridControl& control) {
  if (dynamic_cast<const RoomSchedule*>(&control)) {
    return {PageKind::General, PageKind::Rooms, PageKind::Categories, PageKind::OtherCategories};
  }
  return {PageKind::General, PageKind::Categories, PageKind::OtherCategories};
}

std::unique_ptr<PropertyPage> CreatePage(PageKind kind, const platform::Services& services,
                                         platform::Container* parent) {
  switch (kind) {
    case PageKind::Rooms:
      return std::make_unique<pagRooms>(services, parent);
    case PageKind::Categories:
      return std::make_unique<pagCategories>(services, parent);
    case PageKind::OtherCategories:
      return std::make_unique<pagOtherCategories>(services, parent);
    case PageKind::General:
      break;
  }
  // General, and any value the switch does not list, gets the General page.
  return std::make_unique<pagGeneral>(services, parent);
}

PropertyPageDialog::PropertyPageDialog(const platform::Services& services, PageKind kind) : mServices(services) {
  platform::WidgetFactory& widgets = *services.widgets;
  mWindow = widgets.CreateDialogWindow("PropertyPageDialog", platform::DialogStyle::FixedDialog);
  mPage = CreatePage(kind, services, mWindow.get());
  mWindow->SetCaption(mPage->Caption());
  const platform::TwipsRect window = mWindow->Geometry();
  // The window keeps its position and takes the page's width and the sheet's height.
  mWindow->Move({window.left, window.top, kPageWidth, kSheetHeight});
  mApply = MakeButton(widgets, mWindow.get(), "cmdApply", "&Apply", ButtonPlace(0));
  mCancel = MakeButton(widgets, mWindow.get(), "cmdCancel", "Cancel", ButtonPlace(1));
  mOK = MakeButton(widgets, mWindow.get(), "cmdOK", "OK", ButtonPlace(2));
  mCancel->SetCancel(true);
  mApply->SetEnabled(false);

  mConnections.push_back(mPage->ChangedSet.Connect([this](bool changed) { mApply->SetEnabled(changed); }));
  mConnections.push_back(mOK->Click.Connect([this] {
    // An unchanged page closes without applying; a failed apply keeps the window open.
    if (!mPage->Changed() || ApplyPage()) mWindow->Close();
  }));
  mConnections.push_back(mCancel->Click.Connect([this] { mWindow->Close(); }));
  mConnections.push_back(mApply->Click.Connect([this] { ApplyPage(); }));
}

PropertyPageDialog::~PropertyPageDialog() = default;

void PropertyPageDialog::Show(grid::GridControl& control) {
  mPage->SelectionChanged({&control});
  mWindow->CenterOnScreen();
  mServices.dialogs->RunModal(*mWindow);
  // Nothing of the control is kept once the sheet has closed.
  mPage->SelectionChanged({});
}

bool PropertyPageDialog::ApplyPage() {
  try {
    mPage->ApplyChanges();
  } catch (...) {
    // The error is reported under the page frame's name, so the box names the page whose apply
    // failed.
    ReportCaught(*mServices.messageBoxes, mPage->PageFrame().Name() + ".PropertyPage_ApplyChanges");
    return false;
  }
  return true;
}

}  // namespace vantrel::pages
