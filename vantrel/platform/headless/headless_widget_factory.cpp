/*
 * Builds each headless widget kind against the desktop given at construction, and each timer
 * against the clock, returning them through their platform interfaces. Callers own what is
 * returned. Destroying a widget takes it out of its parent's child list, and destroying a timer
 * unregisters it from the clock. Control sites, frames and the other plain widgets are attached to
 * the given parent through their constructors. Dialog windows and timers take no parent. Scroll
 * bars are the only widgets given a starting size here.
 */
#include "vantrel/platform/headless/headless_widget_factory.h"

#include "vantrel/platform/headless/headless_dialog_window.h"
#include "vantrel/platform/headless/headless_host_container.h"
#include "vantrel/platform/headless/headless_list_controls.h"
#include "vantrel/platform/headless/headless_scroll_bar.h"
#include "vantrel/platform/headless/headless_simple_widgets.h"
#include "vantrel/platform/headless/headless_tab_strip.h"
#include "vantrel/platform/headless/headless_text_box.h"
#include "vantrel/platform/headless/headless_timer.h"
#include "vantrel/platform/headless/headless_tree_view.h"

namespace vantrel::platform::headless {

HeadlessWidgetFactory::HeadlessWidgetFactory(std::shared_ptr<HeadlessDesktop> desktop,
                                             std::shared_ptr<ManualClock> clock)
    : desktop_(std::move(desktop)), clock_(std::move(clock)) {}

std::unique_ptr<HostContainer> HeadlessWidgetFactory::CreateControlSite(Container* parent, const std::string& name) {
  // Parent may be any Container, but a child registers only under a headless container that
  // accepts children.
  return std::make_unique<HeadlessHostContainer>(desktop_, parent, name);
}

std::unique_ptr<DialogWindow> HeadlessWidgetFactory::CreateDialogWindow(const std::string& name, DialogStyle style) {
  // A dialog window starts without a parent and is told its style at construction.
  return std::make_unique<HeadlessDialogWindow>(desktop_, name, style);
}

std::unique_ptr<Frame> HeadlessWidgetFactory::CreateFrame(Container* parent, const std::string& name) {
  return std::make_unique<HeadlessFrame>(desktop_, parent, name);
}

std::unique_ptr<Label> HeadlessWidgetFactory::CreateLabel(Container* parent, const std::string& name) {
  return std::make_unique<HeadlessLabel>(desktop_, parent, name);
}

std::unique_ptr<TextBox> HeadlessWidgetFactory::CreateTextBox(Container* parent, const std::string& name) {
  return std::make_unique<HeadlessTextBox>(desktop_, parent, name);
}

std::unique_ptr<ComboBox> HeadlessWidgetFactory::CreateComboBox(Container* parent, const std::string& name) {
  // Combo and list boxes follow the same pattern: desktop, parent and name, with no extra setup.
  return std::make_unique<HeadlessComboBox>(desktop_, parent, name);
}

std::unique_ptr<ListBox> HeadlessWidgetFactory::CreateListBox(Container* parent, const std::string& name) {
  return std::make_unique<HeadlessListBox>(desktop_, parent, name);
}

std::unique_ptr<CheckBox> HeadlessWidgetFactory::CreateCheckBox(Container* parent, const std::string& name) {
  return std::make_unique<HeadlessCheckBox>(desktop_, parent, name);
}

std::unique_ptr<Button> HeadlessWidgetFactory::CreateButton(Container* parent, const std::string& name) {
  return std::make_unique<HeadlessButton>(desktop_, parent, name);
}

std::unique_ptr<TabStrip> HeadlessWidgetFactory::CreateTabStrip(Container* parent, const std::string& name) {
  return std::make_unique<HeadlessTabStrip>(desktop_, parent, name);
}

std::unique_ptr<TreeView> HeadlessWidgetFactory::CreateTreeView(Container* parent, const std::string& name) {
  return std::make_unique<HeadlessTreeView>(desktop_, parent, name);
}

std::unique_ptr<PictureBox> HeadlessWidgetFactory::CreatePictureBox(Container* parent, const std::string& name) {
  return std::make_unique<HeadlessPictureBox>(desktop_, parent, name);
}

std::unique_ptr<Line> HeadlessWidgetFactory::CreateLine(Container* parent, const std::string& name) {
  return std::make_unique<HeadlessLine>(desktop_, parent, name);
}

std::unique_ptr<ScrollBar> HeadlessWidgetFactory::CreateScrollBar(Container* parent, const std::string& name,
                                                                  Orientation orientation) {
  // The orientation is passed to the bar and also picks which side gets the thickness.
  auto bar = std::make_unique<HeadlessScrollBar>(desktop_, parent, name, orientation);
  if (orientation == Orientation::Vertical) {
    // A vertical bar is the standard thickness wide and the headless length tall; the horizontal
    // case swaps the two.
    bar->Move({0, 0, kScrollBarThicknessTwips, kHeadlessScrollBarLengthTwips});
  } else {
    bar->Move({0, 0, kHeadlessScrollBarLengthTwips, kScrollBarThicknessTwips});
  }
  return bar;
}

std::unique_ptr<CaptionedScrollBar> HeadlessWidgetFactory::CreateCaptionedScrollBar(Container* parent,
                                                                                    const std::string& name) {
  auto bar = std::make_unique<HeadlessCaptionedScrollBar>(desktop_, parent, name);
  // A captioned bar is laid out horizontally, the headless length wide and the captioned height
  // tall.
  bar->Move({0, 0, kHeadlessScrollBarLengthTwips, kCaptionedScrollBarHeightTwips});
  return bar;
}

// Each timer registers with the shared clock in its constructor and holds the clock alive while it
// exists.
std::unique_ptr<Timer> HeadlessWidgetFactory::CreateTimer() { return std::make_unique<HeadlessTimer>(clock_); }

}  // namespace vantrel::platform::headless
