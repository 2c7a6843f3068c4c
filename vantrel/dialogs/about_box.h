#pragma once
// frmAbout: the library's about box. It shows the library's title, version,
// legal notice, contact and web address with the calling control's icon, can
// start the system-information tool and open the web address, and doubles as
// the splash a grid control shows when it appears (QuickUnload).

#include <memory>
#include <string>
#include <vector>

#include "vantrel/core/event.h"
#include "vantrel/grid/about_window.h"
#include "vantrel/platform/button.h"
#include "vantrel/platform/dialog_window.h"
#include "vantrel/platform/label.h"
#include "vantrel/platform/services.h"
#include "vantrel/platform/simple_widgets.h"
#include "vantrel/platform/timer.h"

namespace vantrel::dialogs {

// The library's version record and the maker's addresses.
struct AboutIdentity {
  std::string title;
  std::string companyName;
  int major = 0;
  int minor = 0;
  int revision = 0;
  std::string legalNotice;
  std::string contactAddress;
  std::string webAddress;
};

AboutIdentity LibraryIdentity();

// The system-information tool the "System Info" button starts: a program (a
// path, or a name looked up on the search path) and its arguments. An empty
// program means there is none on this system.
struct SystemInfoCommand {
  std::string program;
  std::vector<std::string> arguments;
};

inline constexpr const char* kSystemInfoUnavailable = "System Information Is Unavailable At This Time";
inline constexpr const char* kBrowserFailed = "There was an error when trying to start your browswer.";

class frmAbout {
 public:
  // Builds and loads the window: the icon slot, the texts and the layout.
  frmAbout(const platform::Services& services, const AboutIdentity& identity, SystemInfoCommand systemInfo,
           grid::ControlIcon icon);
  ~frmAbout();
  frmAbout(const frmAbout&) = delete;
  frmAbout& operator=(const frmAbout&) = delete;

  // Shows the window modally; returns when it has been unloaded.
  void Show();
  bool QuickUnload() const { return mQuickUnload; }
  // Stores the value; when the window is not showing, shows it modally (it
  // then closes itself about a second after it became active, if the value is
  // true). A failure to show unloads the window and is raised.
  void SetQuickUnload(bool value);
  // Closes the window; Unloaded is raised once, whichever way it closed.
  void Unload();
  bool IsLoaded() const { return mLoaded; }

  platform::DialogWindow& Window() const { return *mWindow; }
  platform::PictureBox& picIcon() const { return *mPicIcon; }
  platform::Label& lblTitle() const { return *mLblTitle; }
  platform::Label& lblVersion() const { return *mLblVersion; }
  platform::Label& lblComments() const { return *mLblComments; }
  platform::Label& lblWebAddress() const { return *mLblWebAddress; }
  platform::Label& lblDisclaimer() const { return *mLblDisclaimer; }
  platform::Line& Line1(int index) const { return index == 0 ? *mLine0 : *mLine1; }
  platform::Button& cmdOK() const { return *mCmdOK; }
  platform::Button& cmdSysInfo() const { return *mCmdSysInfo; }

  Event<> Unloaded;

 private:
  void CreateChildren();
  void Form_Load(const AboutIdentity& identity, grid::ControlIcon icon);
  void LayOut();
  void Form_Activate();
  void QuickUnloadTimer_Tick();
  void cmdSysInfo_Click();
  void lblWebAddress_Click();
  int32_t TextHeightTwips(const std::string& text) const;

  platform::Services mServices;
  SystemInfoCommand mSystemInfo;
  bool mQuickUnload = false;
  bool mLoaded = true;
  // The whole second of the clock at which the splash became active.
  int64_t mShownAt = 0;

  std::unique_ptr<platform::DialogWindow> mWindow;
  std::unique_ptr<platform::PictureBox> mPicIcon;
  std::unique_ptr<platform::Label> mLblTitle;
  std::unique_ptr<platform::Label> mLblVersion;
  std::unique_ptr<platform::Label> mLblComments;
  std::unique_ptr<platform::Label> mLblWebAddress;
  std::unique_ptr<platform::Label> mLblDisclaimer;
  std::unique_ptr<platform::Line> mLine0;
  std::unique_ptr<platform::Line> mLine1;
  std::unique_ptr<platform::Button> mCmdOK;
  std::unique_ptr<platform::Button> mCmdSysInfo;
  std::unique_ptr<platform::Timer> mQuickUnloadTimer;

  // Declared after the widgets they listen to.
  std::vector<Connection> mConnections;
};

// The about box the controls open: one shared window, created on first use
// and released when it is unloaded.
class AboutBoxOpener : public grid::AboutWindowOpener {
 public:
  explicit AboutBoxOpener(SystemInfoCommand systemInfo, AboutIdentity identity = LibraryIdentity());

  void ShowAbout(const grid::AboutRequest& request) override;

  // The window while it is loaded, for front ends and tests.
  std::shared_ptr<frmAbout> Instance() const { return mInstance; }
  const SystemInfoCommand& SystemInfo() const { return mSystemInfo; }
  void SetSystemInfo(SystemInfoCommand command) { mSystemInfo = std::move(command); }

 private:
  AboutIdentity mIdentity;
  SystemInfoCommand mSystemInfo;
  std::shared_ptr<frmAbout> mInstance;
};

// Installs an about box for every control of the process and returns it.
std::shared_ptr<AboutBoxOpener> InstallAboutBox(SystemInfoCommand systemInfo);

}  // namespace vantrel::dialogs
