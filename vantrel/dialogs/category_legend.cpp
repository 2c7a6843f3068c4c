/*
 * Draws a legend of a category list into an offscreen surface that a picture box shows, eight rows
 * per page. A scroll bar's value selects the first row shown. The constructor builds the widgets
 * at their design sizes. SetCategories redraws at once. Show runs LayOut, which resizes the
 * window, sets the scroll range, places the close button, picture and scroll bar and then redraws,
 * before running the window modally. Scroll changes and arrow keys move the first row, and the
 * legend is redrawn through RefreshForm.
 */
#include "vantrel/dialogs/category_legend.h"

#include <algorithm>
#include <cmath>

#include "vantrel/core/color.h"
#include "vantrel/platform/dialog_runner.h"

namespace vantrel {

namespace {
using platform::TwipsRect;

constexpr const char* kOwner = "frmCategory";
constexpr const char* kCaption = "Categories";
constexpr int32_t kClientWidth = 3990;
constexpr int32_t kMargin = 120;
// Eight rows of 300 twips, a gap and the button with its margin below.
constexpr int32_t kRowsPerPage = 8;
constexpr int32_t kRowHeight = 300;
// The rows take 8 × 300 = 2400 twips, so the window height is 2400 + 240 + 375 + 150 = 3165.
constexpr int32_t kRowsHeight = kRowsPerPage * kRowHeight;
constexpr int32_t kGapBelowRows = 240;
constexpr int32_t kBottomMargin = 150;
constexpr TwipsRect kPicColor{120, 120, 3135, 1215};
constexpr TwipsRect kVScroll{3360, 120, 255, 1215};
constexpr TwipsRect kClose{2520, 1440, 1095, 375};
constexpr int32_t kSquareLeft = 150;
constexpr int32_t kFirstRowTop = 75;
constexpr int32_t kNameGap = 300;
constexpr const char* kLineHeightSample = "A";
constexpr Color kBlack = 0;
constexpr int16_t kKeyLeft = 37;
constexpr int16_t kKeyUp = 38;
constexpr int16_t kKeyRight = 39;
constexpr int16_t kKeyDown = 40;

// Converts twips to whole pixels by flooring any fractional pixel.
int Pixels(int32_t twips) { return static_cast<int>(std::floor(platform::TwipsToPixels(twips))); }

// Every layout step runs even when one before it failed.
template <class Step>
void Attempt(Step step) {
  // Failures are swallowed without any report, so a layout step that cannot be applied leaves its
  // widget as it was.
  try {
    step();
  } catch (...) {
  }
}
}  // namespace

// Key preview lets the window see the arrow keys before the focused child does. The picture box
// shows mSurface, which RefreshForm draws into.
frmCategory::frmCategory(const platform::Services& services) : mServices(services) {
  platform::WidgetFactory& widgets = *mServices.widgets;
  mWindow = widgets.CreateDialogWindow(kOwner, platform::DialogStyle::FixedToolWindow);
  mWindow->SetCaption(kCaption);
  mWindow->SetKeyPreview(true);
  mWindow->Move({0, 0, kClientWidth, kRowsHeight + kGapBelowRows + kClose.height + kBottomMargin});
  picColor = widgets.CreatePictureBox(mWindow.get(), "picColor");
  picColor->Move(kPicColor);
  picColor->SetBackColor(syscolor::kWindowBackground);
  // The surface is sized in pixels from the picture's design size in twips. LayOut resizes it when
  // the picture moves.
  mSurface = mServices.surfaces->CreateSurface(Pixels(kPicColor.width), Pixels(kPicColor.height));
  mSurface->SetBackColor(syscolor::kWindowBackground);
  mSurface->SetDrawColor(syscolor::kWindowText);
  picColor->ShowSurface(mSurface);
  VScroll = widgets.CreateScrollBar(mWindow.get(), "VScroll", platform::Orientation::Vertical);
  VScroll->Move(kVScroll);
  // Min and max are both 1 so the legend starts at row 1 until LayOut sets the real range.
  VScroll->SetMin(1);
  VScroll->SetMax(1);
  VScroll->SetValue(1);
  cmdClose = widgets.CreateButton(mWindow.get(), "cmdClose");
  cmdClose->SetCaption("Close");
  cmdClose->Move(kClose);
  cmdClose->SetDefault(true);
  cmdClose->SetCancel(true);

  mConnections.push_back(VScroll->Change.Connect([this] { OnScrollChange(); }));
  // Focus is pushed back to the picture so the scroll bar never keeps it. The arrow keys still
  // arrive through the window's key preview.
  mConnections.push_back(VScroll->GotFocus.Connect([this] { picColor->SetFocus(); }));
  // The key arrives by reference but OnKey takes a copy, so the key is never consumed or changed.
  mConnections.push_back(mWindow->KeyDown.Connect([this](int16_t& key, int16_t) { OnKey(key); }));
  mConnections.push_back(cmdClose->Click.Connect([this] { mWindow->Close(); }));
}

frmCategory::~frmCategory() { mConnections.clear(); }

void frmCategory::SetCategories(std::shared_ptr<clsCategoryCol> value) {
  mCategories = std::move(value);
  RefreshForm();
}

// Moving re-runs LayOut, which also resets the scroll value to 1 and redraws.
void frmCategory::MoveTo(int32_t xTwips, int32_t yTwips) {
  const TwipsRect at = mWindow->Geometry();
  mWindow->Move({xTwips, yTwips, at.width, at.height});
  LayOut();
}

void frmCategory::LayOut() {
  const TwipsRect window = mWindow->Geometry();
  Attempt([&] {
    mWindow->Move({window.left, window.top, window.width, kRowsHeight + kGapBelowRows + kClose.height + kBottomMargin});
  });
  Attempt([&] {
    const int32_t count = CategoryCount();
    // With 12 categories the maximum is 12 − 7 = 5. At value 5 the legend shows rows 5 to 12, so
    // the last page is a full eight rows.
    if (count > kRowsPerPage) {
      VScroll->SetMin(1);
      VScroll->SetMax(count - (kRowsPerPage - 1));
      VScroll->SetSmallChange(1);
      VScroll->SetLargeChange(kRowsPerPage);
      VScroll->SetValue(1);
      VScroll->SetEnabled(true);
    } else {
      // With eight or fewer categories the scroll bar keeps its old value, and RefreshForm starts
      // from that value.
      VScroll->SetEnabled(false);
    }
  });
  // The window's geometry is read after the resize above, so the close button is placed against
  // the new height.
  const TwipsRect client = mWindow->Geometry();
  Attempt([&] {
    const TwipsRect close = cmdClose->Geometry();
    cmdClose->Move({client.width - close.width - kMargin, client.height - close.height - kMargin, close.width,
                    close.height});
  });
  Attempt([&] {
    const TwipsRect close = cmdClose->Geometry();
    // The picture runs from the origin to the close button's right edge, minus the scroll bar's
    // width, and stops a margin above the button. The surface is then resized in whole pixels to
    // match.
    picColor->Move({0, 0, close.Right() - VScroll->Geometry().width, close.top - kMargin});
    mSurface->Resize(Pixels(picColor->Geometry().width), Pixels(picColor->Geometry().height));
  });
  Attempt([&] {
    const TwipsRect picture = picColor->Geometry();
    // The scroll bar sits at the picture's right edge and takes its height.
    VScroll->Move({picture.Right(), 0, VScroll->Geometry().width, picture.height});
  });
  Attempt([&] { RefreshForm(); });
}

// Clears the surface and draws rows first to last, each 300 twips below the one before, starting
// 75 twips down. With an empty or absent list it only clears and presents. Example: with first = 5
// and 12 categories, last = min(12, 12) = 12. Row 5 is drawn at y = 75 and row 6 at y = 375.
void frmCategory::RefreshForm() {
  platform::Surface& surface = *mSurface;
  surface.Clear();
  const int32_t count = CategoryCount();
  if (count > 0) {
    const int32_t first = VScroll->Value();
    const int32_t last = std::min(first + kRowsPerPage - 1, count);
    // The square is one text line high, so it sits level with the name.
    const int32_t square = platform::PixelsToTwips(surface.TextHeight(kLineHeightSample));
    const Color textColor = surface.DrawColor();
    surface.SetFillMode(platform::FillMode::Solid);
    for (int32_t i = first; i <= last; ++i) {
      const int32_t y = (i - first) * kRowHeight + kFirstRowTop;
      // Categories are fetched by their 1-based position, matching the scroll value.
      const auto category = mCategories->Item(Variant(i));
      surface.SetFillColor(category->Color());
      surface.SetDrawColor(kBlack);
      // Both corners belong to the square, as a drawn box includes its far edge.
      surface.Rectangle(Pixels(kSquareLeft), Pixels(y), Pixels(kSquareLeft + square) + 1, Pixels(y + square) + 1);
      surface.SetDrawColor(textColor);
      // The name starts square + 300 twips from the left edge. Since the square starts at 150,
      // this leaves a 150-twip gap after it.
      const int left = Pixels(square + kNameGap);
      const int top = Pixels(y);
      // The text box runs to the surface's right edge and is one square high, level with its
      // square.
      surface.DrawText(category->Name(), left, top, surface.Width(), top + Pixels(square), platform::DT_LEFT);
    }
  }
  surface.Present();
}

// The flag stops a redraw that raises another Change from redrawing again. It is cleared on both
// the normal and the exception path.
void frmCategory::OnScrollChange() {
  if (mRedrawing) return;
  mRedrawing = true;
  try {
    RefreshForm();
  } catch (...) {
    mRedrawing = false;
    throw;
  }
  mRedrawing = false;
}

// Left or up steps back one row, and right or down steps forward one. Each step is bounded by the
// scroll bar's Min and Max.
void frmCategory::OnKey(int16_t key) {
  const int32_t value = VScroll->Value();
  if ((key == kKeyLeft || key == kKeyUp) && value > VScroll->Min()) VScroll->SetValue(value - 1);
  if ((key == kKeyRight || key == kKeyDown) && value < VScroll->Max()) VScroll->SetValue(value + 1);
}

// LayOut runs first so the scroll range reflects the current list. Pending events are processed
// once the modal loop returns.
void frmCategory::Show() {
  LayOut();
  mServices.dialogs->RunModal(*mWindow);
  mServices.dialogs->ProcessPendingEvents();
}

}  // namespace vantrel
