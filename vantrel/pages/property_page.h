#pragma once
// What the design-time property pages share with the host's property sheet:
// the page's own frame of widgets, its caption, the selection it is shown
// for and the changed flag by which the sheet knows to offer Apply.
//
// A page works on the first selected control only. The host keeps the
// selected controls alive while they are selected, as a form designer does;
// it selects again (or selects nothing) before it destroys one.

#include <memory>
#include <string>
#include <vector>

#include "vantrel/core/event.h"
#include "vantrel/grid/grid_control.h"
#include "vantrel/platform/services.h"
#include "vantrel/platform/simple_widgets.h"

namespace vantrel::pages {

// The page size every page is laid out for, in twips.
inline constexpr int32_t kPageWidth = 6885;
inline constexpr int32_t kPageHeight = 3495;

class PropertyPage {
 public:
  virtual ~PropertyPage();
  PropertyPage(const PropertyPage&) = delete;
  PropertyPage& operator=(const PropertyPage&) = delete;

  const std::string& Caption() const { return mCaption; }
  platform::Frame& PageFrame() const { return *mFrame; }

  // The host's selection changed: the page fills itself from the first
  // control (and empties nothing when there is none).
  void SelectionChanged(const std::vector<grid::GridControl*>& selected);
  // The host applies the page: the page writes itself into the first selected
  // control and is no longer changed. An error a control raises goes to the
  // host, and the page stays changed.
  void ApplyChanges();

  bool Changed() const { return mChanged; }
  // Raised whenever the changed flag is set or cleared.
  Event<bool> ChangedSet;

 protected:
  PropertyPage(const platform::Services& services, platform::Container* parent, const std::string& name,
               std::string caption);

  virtual void Fill(grid::GridControl& control) = 0;
  virtual void Apply(grid::GridControl& control) = 0;

  void SetChanged(bool changed);
  const platform::Services& Services() const { return mServices; }
  platform::Container* Parent() const { return mFrame.get(); }

 private:
  platform::Services mServices;
  std::string mCaption;
  std::unique_ptr<platform::Frame> mFrame;
  grid::GridControl* mSelected = nullptr;
  bool mChanged = false;
};

}  // namespace vantrel::pages
