/*
 * Builds and runs an about window that can also serve as a brief splash. The constructor creates
 * the child widgets, wires their events, writes the texts from an AboutIdentity and stacks the
 * blocks top to bottom, measuring the comment text so the window grows to fit it. Show runs the
 * window modally. Unload either closes the window, whose Closed handler raises Unloaded, or raises
 * Unloaded itself; mLoaded makes sure it is raised once. In quick-unload mode, activation starts a
 * timer that polls the clock and unloads once the whole second has changed. AboutBoxOpener keeps
 * one shared window, creates it on demand and drops it when that window raises Unloaded.
 */
#include "vantrel/dialogs/about_box.h"

#include <cmath>
#include <filesystem>
#include <utility>

#include "vantrel/core/color.h"
#include "vantrel/core/message_box.h"
#include "vantrel/platform/clock.h"
#include "vantrel/platform/dialog_runner.h"
#include "vantrel/platform/timer.h"
#include "vantrel/platform/font.h"
#include "vantrel/platform/launcher.h"
#include "vantrel/platform/placement.h"
#include "vantrel/platform/surface.h"
#include "vantrel/platform/widget_factory.h"

namespace vantrel::dialogs {
namespace {

// The window's fixed layout, in twips; the heights that depend on the texts
// are set when it loads.
constexpr int32_t kClientWidth = 6600;
constexpr platform::TwipsRect kIconPlace{240, 240, 480, 480};
constexpr int32_t kTextLeft = 1050;
constexpr int32_t kTextWidth = 5310;
constexpr platform::TwipsRect kTitlePlace{kTextLeft, 240, kTextWidth, 480};
constexpr platform::TwipsRect kVersionPlace{kTextLeft, 780, kTextWidth, 225};
constexpr int32_t kWebAddressHeight = 255;
constexpr int32_t kLineLeft = 225;
constexpr int32_t kLineRight = 6375;
constexpr int32_t kDisclaimerLeft = 255;
constexpr int32_t kDisclaimerWidth = 4650;
constexpr int32_t kDisclaimerHeight = 825;
constexpr int32_t kButtonLeft = 5115;
constexpr int32_t kButtonWidth = 1245;
constexpr int32_t kButtonHeight = 345;

// The gaps the layout keeps between its blocks.
constexpr int32_t kCommentsGap = 60;
constexpr int32_t kBlockGap = 120;
constexpr int32_t kEtchedLineGap = 10;
constexpr int32_t kDisclaimerGap = 360;

constexpr Color kLinkColor = 0x00FF0000;  // blue

// How often the splash looks whether its second is over.
constexpr int32_t kQuickUnloadCheckMilliseconds = 100;

// Scales a Date by kSecondsPerDay and floors it to a whole second. The 1e-6 nudge makes a product
// such as 42.9999999, which should be an exact second, floor to 43 rather than 42.
int64_t WholeSecondsOf(Date value) {
  return static_cast<int64_t>(std::floor(value * kSecondsPerDay + 1e-6));
}

// Gives the widget's lower edge in its parent's twips. LayOut uses it to place each block under
// the one above.
int32_t Bottom(const platform::Widget& widget) {
  const platform::TwipsRect place = widget.Geometry();
  return place.top + place.height;
}

}  // namespace

// The identity the opener falls back on when it is given none. Form_Load turns these numbers into
// "Version 3.1.0".
AboutIdentity LibraryIdentity() {
  AboutIdentity identity;
  identity.title = "Schedule Controls";
  identity.companyName = "Vantrel";
  identity.major = 3;
  identity.minor = 1;
  identity.revision = 0;
  identity.legalNotice =
      "Warning: this library is protected by copyright law. Copying or distributing it, or any part of it, "
      "without the maker's permission is not allowed.";
  identity.contactAddress = "support@vantrel.example";
  identity.webAddress = "https://www.vantrel.example/";
  return identity;
}

// CreateChildren must run before Form_Load, because Form_Load captions and moves the widgets it
// creates. The form counts as loaded from construction, since mLoaded starts true.
frmAbout::frmAbout(const platform::Services& services, const AboutIdentity& identity, SystemInfoCommand systemInfo,
                   grid::ControlIcon icon)
    : mServices(services), mSystemInfo(std::move(systemInfo)) {
  CreateChildren();
  Form_Load(identity, icon);
}

frmAbout::~frmAbout() = default;

void frmAbout::CreateChildren() {
  platform::WidgetFactory& widgets = *mServices.widgets;
  mWindow = widgets.CreateDialogWindow("frmAbout", platform::DialogStyle::FixedDialog);
  platform::Container* parent = mWindow.get();
  mPicIcon = widgets.CreatePictureBox(parent, "picIcon");
  mLblTitle = widgets.CreateLabel(parent, "lblTitle");
  mLblVersion = widgets.CreateLabel(parent, "lblVersion");
  mLblComments = widgets.CreateLabel(parent, "lblComments");
  mLblWebAddress = widgets.CreateLabel(parent, "lblWebAddress");
  mLblDisclaimer = widgets.CreateLabel(parent, "lblDisclaimer");
  mLine0 = widgets.CreateLine(parent, "Line1(0)");
  mLine1 = widgets.CreateLine(parent, "Line1(1)");
  mCmdOK = widgets.CreateButton(parent, "cmdOK");
  mCmdSysInfo = widgets.CreateButton(parent, "cmdSysInfo");

  // OK is both the default and the cancel button, so Enter and Escape both reach Unload.
  mCmdOK->SetCaption("OK");
  mCmdOK->SetDefault(true);
  mCmdOK->SetCancel(true);
  mCmdSysInfo->SetCaption("&System Info...");
  mLblWebAddress->SetForeColor(kLinkColor);
  mLblWebAddress->SetPointer(platform::MousePointer::Hand);
  mLine0->SetLineColor(syscolor::kHighlight3D);
  mLine1->SetLineColor(syscolor::kButtonShadow);

  // The connections are kept in mConnections so each handler stays attached for the life of the
  // form.
  mConnections.push_back(mCmdOK->Click.Connect([this] { Unload(); }));
  mConnections.push_back(mCmdSysInfo->Click.Connect([this] { cmdSysInfo_Click(); }));
  mConnections.push_back(mLblWebAddress->Click.Connect([this] { lblWebAddress_Click(); }));
  // The timer only gets its interval here. Form_Activate enables it in quick-unload mode, and
  // Unload or a tick disables it.
  mQuickUnloadTimer = widgets.CreateTimer();
  mQuickUnloadTimer->SetInterval(kQuickUnloadCheckMilliseconds);
  mConnections.push_back(mWindow->Activated.Connect([this] { Form_Activate(); }));
  mConnections.push_back(mQuickUnloadTimer->Tick.Connect([this] { QuickUnloadTimer_Tick(); }));
  // Every way of closing ends here, whether the close box or Close called from Unload. The mLoaded
  // check keeps Unloaded to a single raise even when Unload's own path also runs.
  mConnections.push_back(mWindow->Closed.Connect([this] {
    if (!mLoaded) return;
    mLoaded = false;
    Unloaded.Raise();
  }));
}

// The captions must be set before LayOut, because LayOut measures the comments caption to size
// that label.
void frmAbout::Form_Load(const AboutIdentity& identity, grid::ControlIcon icon) {
  mPicIcon->SetBackColor(icon.color);
  mWindow->SetCaption("About " + identity.companyName + " " + identity.title);
  mLblVersion->SetCaption("Version " + std::to_string(identity.major) + "." + std::to_string(identity.minor) + "." +
                          std::to_string(identity.revision));
  mLblTitle->SetCaption(identity.companyName + " " + identity.title);
  mLblDisclaimer->SetCaption(identity.legalNotice);
  // The comments caption spans two lines, so its measured height covers both and the web address
  // lands below the second.
  mLblComments->SetCaption("Please send questions, comments, and suggestions to:\n" + identity.contactAddress);
  mLblWebAddress->SetCaption(identity.webAddress);
  LayOut();
}

// With the fixed title and version, the version bottom is 780 + 225 = 1005, so the comments start
// at 1065. Every later block is placed relative to the bottom of the one before it.
void frmAbout::LayOut() {
  mPicIcon->Move(kIconPlace);
  mLblTitle->Move(kTitlePlace);
  mLblVersion->Move(kVersionPlace);

  const int32_t commentsTop = Bottom(*mLblVersion) + kCommentsGap;
  mLblComments->Move({kTextLeft, commentsTop, kTextWidth, TextHeightTwips(mLblComments->Caption())});
  const platform::TwipsRect comments = mLblComments->Geometry();
  mLblWebAddress->Move({comments.left, Bottom(*mLblComments) + kBlockGap, comments.width, kWebAddressHeight});

  // Two rules 10 twips apart, the shadow-coloured one above the highlight one, draw as a single
  // etched line.
  const int32_t lineY = Bottom(*mLblWebAddress) + kBlockGap;
  mLine1->SetEndpoints({kLineLeft, lineY, kLineRight, lineY});
  mLine0->SetEndpoints({kLineLeft, lineY + kEtchedLineGap, kLineRight, lineY + kEtchedLineGap});

  const platform::TwipsRect web = mLblWebAddress->Geometry();
  // The disclaimer is measured from the web address rather than from the lines. Its 360-twip gap
  // therefore spans the 120 twips down to the lines as well.
  mLblDisclaimer->Move({kDisclaimerLeft, web.top + web.height + kDisclaimerGap, kDisclaimerWidth, kDisclaimerHeight});

  const int32_t clientHeight = Bottom(*mLblDisclaimer) + kBlockGap;
  const platform::TwipsRect window = mWindow->Geometry();
  // Left and top are kept, and only the size changes. The resize must happen before
  // CenterOnScreen, which centres the window using its final size.
  mWindow->Move({window.left, window.top, kClientWidth, clientHeight});

  // The buttons are anchored upward from the bottom edge: System Info sits 120 + 345 twips above
  // it, and OK another 120 + 345 above that.
  const int32_t sysInfoTop = clientHeight - kBlockGap - kButtonHeight;
  mCmdSysInfo->Move({kButtonLeft, sysInfoTop, kButtonWidth, kButtonHeight});
  mCmdOK->Move({kButtonLeft, sysInfoTop - kBlockGap - kButtonHeight, kButtonWidth, kButtonHeight});
  mWindow->CenterOnScreen();
}

// The height comes from a throwaway 1×1 surface that uses the ambient font. The pixel result is
// converted to twips so it matches the layout units.
int32_t frmAbout::TextHeightTwips(const std::string& text) const {
  // Measured in the window's font, as the label will draw it.
  const std::shared_ptr<platform::Surface> measure = mServices.surfaces->CreateSurface(1, 1);
  measure->SetFont(platform::MakeAmbientFont());
  return platform::PixelsToTwips(measure->TextHeight(text));
}

// Does nothing once the form is unloaded, so a form that has raised Unloaded cannot be shown
// again. RunModal returns only when the window closes.
void frmAbout::Show() {
  if (!mLoaded) return;
  mServices.dialogs->RunModal(*mWindow);
}

// The value is stored before Show, so Form_Activate, which runs inside the modal loop, already
// sees it. A window that is already open only takes the new value. If showing throws, Unload still
// raises Unloaded before the exception propagates.
void frmAbout::SetQuickUnload(bool value) {
  mQuickUnload = value;
  if (mWindow->IsOpen()) return;
  try {
    Show();
  } catch (...) {
    Unload();
    throw;
  }
}

// The timer is stopped first so a tick that is still pending cannot unload a second time. An open
// window is closed and its Closed handler raises the event; otherwise the event is raised here.
// Both paths are guarded by mLoaded.
void frmAbout::Unload() {
  mQuickUnloadTimer->SetEnabled(false);
  if (mWindow->IsOpen()) {
    mWindow->Close();  // Closed marks the window unloaded
    return;
  }
  if (!mLoaded) return;
  mLoaded = false;
  Unloaded.Raise();
}

// Only the splash mode records the start second and starts polling. A normal about box ignores
// activation.
void frmAbout::Form_Activate() {
  if (!mQuickUnload) return;
  // The splash stays while the window's events go on being processed, until
  // the clock's whole seconds have moved on. A timer looks at the clock, so
  // that nothing waits inside the activation itself; a clock set back ends
  // the wait as well, rather than holding the window until it catches up.
  mShownAt = WholeSecondsOf(mServices.clock->Now());
  mQuickUnloadTimer->SetEnabled(true);
}

// Any change in the whole second ends the splash, whether the clock moved forward or was set back.
// Example: activated at 100.95 s, the tick at 101.0 s unloads. Activated at 100.05 s, the ticks up
// to 100.95 s return early. The splash therefore lasts from a moment up to about one second plus
// one tick.
void frmAbout::QuickUnloadTimer_Tick() {
  if (WholeSecondsOf(mServices.clock->Now()) == mShownAt) return;
  mQuickUnloadTimer->SetEnabled(false);
  Unload();
}

// A program containing '/' is treated as a path and must exist. A bare name goes straight to the
// launcher. An empty program, a missing path and a failed start all end in the same message. The
// error_code overload of exists keeps a filesystem failure from throwing.
void frmAbout::cmdSysInfo_Click() {
  bool started = false;
  const std::string& program = mSystemInfo.program;
  const bool isPath = program.find('/') != std::string::npos;
  std::error_code ignored;
  if (!program.empty() && (!isPath || std::filesystem::exists(program, ignored))) {
    started = mServices.launcher->StartProgram(program, mSystemInfo.arguments);
  }
  if (started) return;
  MessageBoxRequest box;
  box.text = kSystemInfoUnavailable;
  box.buttons = MsgButtons::OK;
  mServices.messageBoxes->Show(box);
}

// Opens the label's own caption, which is the web address Form_Load wrote there.
void frmAbout::lblWebAddress_Click() {
  if (mServices.launcher->OpenWebAddress(mLblWebAddress->Caption())) return;
  MessageBoxRequest box;
  box.text = kBrowserFailed;
  box.icon = MsgIcon::Information;
  box.buttons = MsgButtons::OK;
  mServices.messageBoxes->Show(box);
}

AboutBoxOpener::AboutBoxOpener(SystemInfoCommand systemInfo, AboutIdentity identity)
    : mIdentity(std::move(identity)), mSystemInfo(std::move(systemInfo)) {}

// A loaded window is reused. On first use, the Unloaded handler clears mInstance only while it
// still points at the same window, compared through the weak pointer, so an older window's event
// cannot drop a newer one. The connection is released rather than stored here.
void AboutBoxOpener::ShowAbout(const grid::AboutRequest& request) {
  if (!mInstance) {
    mInstance = std::make_shared<frmAbout>(request.services, mIdentity, mSystemInfo, request.icon);
    std::weak_ptr<frmAbout> loaded = mInstance;
    mInstance->Unloaded.Connect([this, loaded] {
      if (mInstance == loaded.lock()) mInstance.reset();
    }).Release();
  }
  // Held here for the whole showing: unloading releases the shared instance.
  const std::shared_ptr<frmAbout> window = mInstance;
  // In quick mode, SetQuickUnload both sets the flag and shows the window, so Show is not called
  // again.
  if (request.quickUnload) {
    window->SetQuickUnload(true);
  } else {
    window->Show();
  }
  // A window closed by its close box, or never shown, is unloaded all the same.
  window->Unload();
}

// Registers the opener with the grid and returns the same pointer, so the caller can still change
// its SystemInfo command.
std::shared_ptr<AboutBoxOpener> InstallAboutBox(SystemInfoCommand systemInfo) {
  auto opener = std::make_shared<AboutBoxOpener>(std::move(systemInfo));
  grid::InstallAboutWindow(opener);
  return opener;
}

}  // namespace vantrel::dialogs
