#pragma once
// Creates the window elements, so that each front end supplies its own kind:
// plain models in the headless backend, real widgets in the Qt backend.
// Children are created inside a parent container (nullptr: none, which suits
// top-level sites and tests); the name identifies the widget to front ends and tests.

#include <memory>
#include <string>

#include "vantrel/platform/button.h"
#include "vantrel/platform/check_box.h"
#include "vantrel/platform/dialog_window.h"
#include "vantrel/platform/host_container.h"
#include "vantrel/platform/label.h"
#include "vantrel/platform/list_controls.h"
#include "vantrel/platform/scroll_bar.h"
#include "vantrel/platform/simple_widgets.h"
#include "vantrel/platform/tab_strip.h"
#include "vantrel/platform/text_box.h"
#include "vantrel/platform/timer.h"
#include "vantrel/platform/tree_view.h"

namespace vantrel::platform {

class WidgetFactory {
 public:
  virtual ~WidgetFactory() = default;

  // A site for an embedded control (a host's form, or a dialog page holding a week planner).
  virtual std::unique_ptr<HostContainer> CreateControlSite(Container* parent, const std::string& name) = 0;
  virtual std::unique_ptr<DialogWindow> CreateDialogWindow(const std::string& name, DialogStyle style) = 0;

  virtual std::unique_ptr<Frame> CreateFrame(Container* parent, const std::string& name) = 0;
  virtual std::unique_ptr<Label> CreateLabel(Container* parent, const std::string& name) = 0;
  virtual std::unique_ptr<TextBox> CreateTextBox(Container* parent, const std::string& name) = 0;
  virtual std::unique_ptr<ComboBox> CreateComboBox(Container* parent, const std::string& name) = 0;
  virtual std::unique_ptr<ListBox> CreateListBox(Container* parent, const std::string& name) = 0;
  virtual std::unique_ptr<CheckBox> CreateCheckBox(Container* parent, const std::string& name) = 0;
  virtual std::unique_ptr<Button> CreateButton(Container* parent, const std::string& name) = 0;
  virtual std::unique_ptr<TabStrip> CreateTabStrip(Container* parent, const std::string& name) = 0;
  virtual std::unique_ptr<TreeView> CreateTreeView(Container* parent, const std::string& name) = 0;
  virtual std::unique_ptr<PictureBox> CreatePictureBox(Container* parent, const std::string& name) = 0;
  virtual std::unique_ptr<Line> CreateLine(Container* parent, const std::string& name) = 0;

  // New scroll bars start with the limits 0 to 32767, position 0, small and
  // large change 1. Plain bars are the standard thickness
  // (kScrollBarThicknessTwips); a captioned bar is 13 pixels high, its design height.
  virtual std::unique_ptr<ScrollBar> CreateScrollBar(Container* parent, const std::string& name,
                                                     Orientation orientation) = 0;
  virtual std::unique_ptr<CaptionedScrollBar> CreateCaptionedScrollBar(Container* parent,
                                                                       const std::string& name) = 0;

  virtual std::unique_ptr<Timer> CreateTimer() = 0;
};

}  // namespace vantrel::platform
