/*
 * Builds each platform widget of the Qt backend as its Qt class, constructed inside the QWidget
 * that ClientAreaOf gives for the parent container, or with nullptr when the parent is null or not
 * Qt-backed. Child widgets go through Shown before they are returned, while the dialog window and
 * the timer are returned as built. Both scroll bar kinds are first given a starting size in twips
 * through Move, because the controls lay themselves out by that thickness.
 */
#include "vantrel/qt/qt_widget_factory.h"

#include "vantrel/qt/qt_control_site.h"
#include "vantrel/qt/qt_dialog_window.h"
#include "vantrel/qt/qt_list_controls.h"
#include "vantrel/qt/qt_scroll_bar.h"
#include "vantrel/qt/qt_simple_widgets.h"
#include "vantrel/qt/qt_tab_strip.h"
#include "vantrel/qt/qt_text_box.h"
#include "vantrel/qt/qt_timer.h"
#include "vantrel/qt/qt_tree_view.h"

namespace vantrel::qt {

namespace {
// A child shows with its parent, as the platform's widgets are visible unless hidden.
template <class Widget>
std::unique_ptr<Widget> Shown(std::unique_ptr<Widget> widget) {
  // HandleOf gives nullptr for a widget that is not QtBacked, so such a widget is returned
  // untouched.
  QWidget* handle = HandleOf(*widget);
  // Only a handle with a parent widget is shown. Calling show() on a parentless QWidget would open
  // it as a separate top-level window, so such a handle stays as built. A child added to a parent
  // that is already visible must be shown explicitly, or it stays hidden.
  if (handle && handle->parentWidget()) handle->show();
  return widget;
}
}  // namespace

// ClientAreaOf uses the container's ClientArea(), which a container may point at an inner QWidget
// rather than its Handle().
std::unique_ptr<platform::HostContainer> QtWidgetFactory::CreateControlSite(platform::Container* parent,
                                                                            const std::string& name) {
  return Shown(std::make_unique<QtControlSite>(ClientAreaOf(parent), name));
}

// A dialog has no parent container and is not passed through Shown.
std::unique_ptr<platform::DialogWindow> QtWidgetFactory::CreateDialogWindow(const std::string& name,
                                                                            platform::DialogStyle style) {
  return std::make_unique<QtDialogWindow>(name, style);
}

std::unique_ptr<platform::Frame> QtWidgetFactory::CreateFrame(platform::Container* parent, const std::string& name) {
  return Shown(std::make_unique<QtFrame>(ClientAreaOf(parent), name));
}

std::unique_ptr<platform::Label> QtWidgetFactory::CreateLabel(platform::Container* parent, const std::string& name) {
  return Shown(std::make_unique<QtLabel>(ClientAreaOf(parent), name));
}

std::unique_ptr<platform::TextBox> QtWidgetFactory::CreateTextBox(platform::Container* parent,
                                                                  const std::string& name) {
  return Shown(std::make_unique<QtTextBox>(ClientAreaOf(parent), name));
}

std::unique_ptr<platform::ComboBox> QtWidgetFactory::CreateComboBox(platform::Container* parent,
                                                                    const std::string& name) {
  return Shown(std::make_unique<QtComboBox>(ClientAreaOf(parent), name));
}

std::unique_ptr<platform::ListBox> QtWidgetFactory::CreateListBox(platform::Container* parent,
                                                                  const std::string& name) {
  return Shown(std::make_unique<QtListBox>(ClientAreaOf(parent), name));
}

std::unique_ptr<platform::CheckBox> QtWidgetFactory::CreateCheckBox(platform::Container* parent,
                                                                    const std::string& name) {
  return Shown(std::make_unique<QtCheckBox>(ClientAreaOf(parent), name));
}

std::unique_ptr<platform::Button> QtWidgetFactory::CreateButton(platform::Container* parent,
                                                                const std::string& name) {
  return Shown(std::make_unique<QtButton>(ClientAreaOf(parent), name));
}

std::unique_ptr<platform::TabStrip> QtWidgetFactory::CreateTabStrip(platform::Container* parent,
                                                                    const std::string& name) {
  return Shown(std::make_unique<QtTabStrip>(ClientAreaOf(parent), name));
}

std::unique_ptr<platform::TreeView> QtWidgetFactory::CreateTreeView(platform::Container* parent,
                                                                    const std::string& name) {
  return Shown(std::make_unique<QtTreeView>(ClientAreaOf(parent), name));
}

std::unique_ptr<platform::PictureBox> QtWidgetFactory::CreatePictureBox(platform::Container* parent,
                                                                        const std::string& name) {
  return Shown(std::make_unique<QtPictureBox>(ClientAreaOf(parent), name));
}

std::unique_ptr<platform::Line> QtWidgetFactory::CreateLine(platform::Container* parent, const std::string& name) {
  return Shown(std::make_unique<QtLine>(ClientAreaOf(parent), name));
}

std::unique_ptr<platform::ScrollBar> QtWidgetFactory::CreateScrollBar(platform::Container* parent,
                                                                      const std::string& name,
                                                                      platform::Orientation orientation) {
  // The bar is built first and sized before it is shown, so that it appears at its starting size.
  auto bar = std::make_unique<QtScrollBar>(ClientAreaOf(parent), name, orientation);
  // The standard thickness from the start: the controls lay themselves out by it.
  if (orientation == platform::Orientation::Vertical) {
    // For a vertical bar the width is the standard thickness and the height is the starting
    // length; a horizontal bar swaps the two. At 96 dots per inch, 1215 twips becomes 1215 × 96 /
    // 1440 = 81 pixels. Move accepts these sizes because it throws only on a negative width or
    // height.
    bar->Move({0, 0, platform::kScrollBarThicknessTwips, kNewScrollBarLengthTwips});
  } else {
    bar->Move({0, 0, kNewScrollBarLengthTwips, platform::kScrollBarThicknessTwips});
  }
  return Shown(std::move(bar));
}

std::unique_ptr<platform::CaptionedScrollBar> QtWidgetFactory::CreateCaptionedScrollBar(platform::Container* parent,
                                                                                       const std::string& name) {
  auto bar = std::make_unique<QtCaptionedScrollBar>(ClientAreaOf(parent), name);
  // The height is 195 twips, which is 13 pixels at 15 twips per pixel. The length is the same 1215
  // twips given to plain scroll bars.
  bar->Move({0, 0, kNewScrollBarLengthTwips, kCaptionedScrollBarHeightTwips});
  return Shown(std::move(bar));
}

// A timer has no window and no parent, so there is nothing to place or show.
std::unique_ptr<platform::Timer> QtWidgetFactory::CreateTimer() { return std::make_unique<QtTimer>(); }

}  // namespace vantrel::qt
