#pragma once
// A row of tabs over the pages of a dialog. The strip only reports which tab is
// selected; the dialog shows and hides its pages. Tab positions are 0-based.

#include <cstdint>
#include <string>

#include "vantrel/platform/list_controls.h"
#include "vantrel/platform/widget.h"

namespace vantrel::platform {

class TabStrip : public Widget {
 public:
  // The first tab added becomes the selected one.
  virtual void AddTab(const std::string& caption) = 0;
  // A position outside the tabs raises 380. Removing the selected tab selects
  // the one now at its place (or the last one); Click is not raised for that.
  virtual void RemoveTab(int32_t position) = 0;
  virtual int32_t TabCount() const = 0;
  virtual std::string TabCaption(int32_t position) const = 0;

  // kNoSelection only when there are no tabs.
  virtual int32_t SelectedTab() const = 0;
  // Click is raised when the selection changes, from code as from the user.
  virtual void SetSelectedTab(int32_t position) = 0;

  Event<> Click;
};

}  // namespace vantrel::platform
