/*
 * Implements the WidgetFactory interface for the headless backend. Each Create method returns a
 * widget that the caller owns through a unique_ptr. The factory itself keeps only two shared
 * pointers, one to a desktop and one to a clock, and holds them for as long as it lives.
 */
#pragma once
// Creates headless widgets that share one desktop (screen, focus) and timers
// that run on one manual clock.

#include <memory>

#include "vantrel/platform/headless/headless_desktop.h"
#include "vantrel/platform/headless/manual_clock.h"
#include "vantrel/platform/widget_factory.h"

namespace vantrel::platform::headless {

// Lengths new scroll bars get, so they are usable before a layout places them.
inline constexpr int32_t kHeadlessScrollBarLengthTwips = 1215;
// The week bar's design height (13 pixels).
inline constexpr int32_t kCaptionedScrollBarHeightTwips = 195;

class HeadlessWidgetFactory : public WidgetFactory {
 public:
  // Shares ownership of the desktop and the clock with the caller. A test that keeps its own
  // copies can still drive the clock or inspect the desktop after it has created widgets.
  HeadlessWidgetFactory(std::shared_ptr<HeadlessDesktop> desktop, std::shared_ptr<ManualClock> clock);

  std::unique_ptr<HostContainer> CreateControlSite(Container* parent, const std::string& name) override;
  std::unique_ptr<DialogWindow> CreateDialogWindow(const std::string& name, DialogStyle style) override;
  std::unique_ptr<Frame> CreateFrame(Container* parent, const std::string& name) override;
  std::unique_ptr<Label> CreateLabel(Container* parent, const std::string& name) override;
  std::unique_ptr<TextBox> CreateTextBox(Container* parent, const std::string& name) override;
  std::unique_ptr<ComboBox> CreateComboBox(Container* parent, const std::string& name) override;
  std::unique_ptr<ListBox> CreateListBox(Container* parent, const std::string& name) override;
  std::unique_ptr<CheckBox> CreateCheckBox(Container* parent, const std::string& name) override;
  std::unique_ptr<Button> CreateButton(Container* parent, const std::string& name) override;
  std::unique_ptr<TabStrip> CreateTabStrip(Container* parent, const std::string& name) override;
  std::unique_ptr<TreeView> CreateTreeView(Container* parent, const std::string& name) override;
  std::unique_ptr<PictureBox> CreatePictureBox(Container* parent, const std::string& name) override;
  std::unique_ptr<Line> CreateLine(Container* parent, const std::string& name) override;
  // Besides a parent and a name, only scroll bars take an orientation here, and only dialog
  // windows (which take no parent) take a style.
  std::unique_ptr<ScrollBar> CreateScrollBar(Container* parent, const std::string& name,
                                             Orientation orientation) override;
  std::unique_ptr<CaptionedScrollBar> CreateCaptionedScrollBar(Container* parent, const std::string& name) override;
  // Timers take neither a parent container nor a name, unlike every other object this factory
  // makes.
  std::unique_ptr<Timer> CreateTimer() override;

  // Both accessors return references to the stored shared pointers, so reading them leaves the
  // reference count alone. Copying one keeps the object alive beyond the factory.
  const std::shared_ptr<HeadlessDesktop>& Desktop() const { return desktop_; }
  const std::shared_ptr<ManualClock>& Clock() const { return clock_; }

 private:
  std::shared_ptr<HeadlessDesktop> desktop_;
  std::shared_ptr<ManualClock> clock_;
};

}  // namespace vantrel::platform::headless
