#pragma once
// A property sheet for one page: the page in a dialog window with OK, Cancel
// and Apply, as a form designer shows it. OK applies a changed page and
// closes, Apply applies and stays, Cancel (or the close box) closes and keeps
// nothing. A control's refusal of an applied value is reported in the error
// box, and the sheet stays open.

#include <memory>
#include <vector>

#include "vantrel/grid/grid_control.h"
#include "vantrel/pages/property_page.h"
#include "vantrel/platform/button.h"
#include "vantrel/platform/dialog_window.h"
#include "vantrel/platform/services.h"

namespace vantrel::pages {

enum class PageKind { General, Rooms, Categories, OtherCategories };

// The pages a control offers, in order: the room grid also has Rooms.
std::vector<PageKind> PagesOf(const grid::GridControl& control);
std::unique_ptr<PropertyPage> CreatePage(PageKind kind, const platform::Services& services,
                                         platform::Container* parent);

class PropertyPageDialog {
 public:
  PropertyPageDialog(const platform::Services& services, PageKind kind);
  ~PropertyPageDialog();
  PropertyPageDialog(const PropertyPageDialog&) = delete;
  PropertyPageDialog& operator=(const PropertyPageDialog&) = delete;

  // Fills the page from the control and shows the sheet modally. The control
  // must outlive the call.
  void Show(grid::GridControl& control);

  platform::DialogWindow& Window() const { return *mWindow; }
  PropertyPage& Page() const { return *mPage; }
  platform::Button& cmdOK() const { return *mOK; }
  platform::Button& cmdCancel() const { return *mCancel; }
  platform::Button& cmdApply() const { return *mApply; }

 private:
  // False when the control refused a value.
  bool ApplyPage();

  platform::Services mServices;
  std::unique_ptr<platform::DialogWindow> mWindow;
  std::unique_ptr<PropertyPage> mPage;
  std::unique_ptr<platform::Button> mOK;
  std::unique_ptr<platform::Button> mCancel;
  std::unique_ptr<platform::Button> mApply;
  std::vector<Connection> mConnections;
};

}  // namespace vantrel::pages
