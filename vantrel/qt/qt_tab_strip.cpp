/*
 * Backs a tab strip with a QTabWidget whose pages are empty placeholders, and keeps the selected
 * position in selected_ so it can be reported directly. Changes made by code set writing_ around
 * the widget calls, so the currentChanged handler ignores them. These methods then update
 * selected_ themselves, and SetSelectedTab also raises Click.
 */
#include "vantrel/qt/qt_tab_strip.h"

namespace vantrel::qt {

QtTabStrip::QtTabStrip(QWidget* parent, std::string name) : QtWidget(new QTabWidget(parent), std::move(name)) {
  QTabBar* tabs = Tabs();
  tabs->setExpanding(false);
  // Removing the selected tab selects the one that takes its place.
  tabs->setSelectionBehaviorOnRemove(QTabBar::SelectRightTab);
  QObject::connect(Strip(), &QTabWidget::currentChanged, Strip(), [this](int position) {
    if (writing_ || position == selected_) return;
    selected_ = position;
    Click.Raise();
  });
}

void QtTabStrip::CheckPosition(int32_t position) const {
  if (position < 0 || position >= TabCount()) throw Error(errnum::kInvalidPropertyValue);
}

void QtTabStrip::AddTab(const std::string& caption) {
  writing_ = true;
  // An empty page: the dialog's own page lies over the strip's framed area.
  Strip()->addTab(new QWidget, ToQString(caption));
  writing_ = false;
  // The first tab added becomes the selection; later tabs leave the selection alone.
  if (selected_ == platform::kNoSelection) selected_ = 0;
}

void QtTabStrip::RemoveTab(int32_t position) {
  CheckPosition(position);
  writing_ = true;
  QWidget* page = Strip()->widget(position);
  Strip()->removeTab(position);
  delete page;
  writing_ = false;
  // No Click is raised here, even when the removal moved the selection. selected_ simply takes
  // whichever tab the widget made current.
  selected_ = TabCount() == 0 ? platform::kNoSelection : Tabs()->currentIndex();
}

int32_t QtTabStrip::TabCount() const { return Tabs() ? Tabs()->count() : 0; }

std::string QtTabStrip::TabCaption(int32_t position) const {
  CheckPosition(position);
  return ToStdString(Tabs()->tabText(position));
}

void QtTabStrip::SetSelectedTab(int32_t position) {
  CheckPosition(position);
  if (position == selected_) return;
  writing_ = true;
  Strip()->setCurrentIndex(position);
  writing_ = false;
  selected_ = position;
  Click.Raise();
}

}  // namespace vantrel::qt
