/*
 * Declares the Qt backend's factory, which overrides each creation method of
 * platform::WidgetFactory. It also declares the starting sizes in twips that the scroll bar
 * methods give to new bars.
 */
#pragma once
// Creates the library's window elements as Qt widgets, each inside the
// QWidget of its parent container.

#include "vantrel/platform/widget_factory.h"

namespace vantrel::qt {

// The length new scroll bars get before a layout places them.
inline constexpr int32_t kNewScrollBarLengthTwips = 1215;
// The week bar's design height (13 pixels).
inline constexpr int32_t kCaptionedScrollBarHeightTwips = 195;

// Returns each widget with sole ownership to the caller. Apart from the dialog window and the
// timer, each widget is created inside its parent container's client area.
class QtWidgetFactory : public platform::WidgetFactory {
 public:
  // The control site is created like any child widget, inside the parent's client area.
  std::unique_ptr<platform::HostContainer> CreateControlSite(platform::Container* parent,
                                                             const std::string& name) override;
  // Takes no parent container, so the dialog is created without a Qt parent.
  std::unique_ptr<platform::DialogWindow> CreateDialogWindow(const std::string& name,
                                                             platform::DialogStyle style) override;
  std::unique_ptr<platform::Frame> CreateFrame(platform::Container* parent, const std::string& name) override;
  std::unique_ptr<platform::Label> CreateLabel(platform::Container* parent, const std::string& name) override;
  std::unique_ptr<platform::TextBox> CreateTextBox(platform::Container* parent, const std::string& name) override;
  std::unique_ptr<platform::ComboBox> CreateComboBox(platform::Container* parent, const std::string& name) override;
  std::unique_ptr<platform::ListBox> CreateListBox(platform::Container* parent, const std::string& name) override;
  std::unique_ptr<platform::CheckBox> CreateCheckBox(platform::Container* parent, const std::string& name) override;
  std::unique_ptr<platform::Button> CreateButton(platform::Container* parent, const std::string& name) override;
  std::unique_ptr<platform::TabStrip> CreateTabStrip(platform::Container* parent, const std::string& name) override;
  std::unique_ptr<platform::TreeView> CreateTreeView(platform::Container* parent, const std::string& name) override;
  std::unique_ptr<platform::PictureBox> CreatePictureBox(platform::Container* parent,
                                                         const std::string& name) override;
  std::unique_ptr<platform::Line> CreateLine(platform::Container* parent, const std::string& name) override;
  // The orientation decides which of the bar's two sides gets platform::kScrollBarThicknessTwips
  // and which gets kNewScrollBarLengthTwips.
  std::unique_ptr<platform::ScrollBar> CreateScrollBar(platform::Container* parent, const std::string& name,
                                                       platform::Orientation orientation) override;
  // Always starts horizontal-shaped: kNewScrollBarLengthTwips wide and
  // kCaptionedScrollBarHeightTwips high.
  std::unique_ptr<platform::CaptionedScrollBar> CreateCaptionedScrollBar(platform::Container* parent,
                                                                         const std::string& name) override;
  // Takes no parent and no name.
  std::unique_ptr<platform::Timer> CreateTimer() override;
};

}  // namespace vantrel::qt
