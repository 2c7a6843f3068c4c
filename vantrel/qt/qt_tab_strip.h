#pragma once
// The tab strip on a QTabWidget with empty pages: the row of tabs and the
// framed area below them, as a tab strip looks. The dialog places and shows
// its own pages over that area.

#include <QTabBar>
#include <QTabWidget>

#include "vantrel/platform/tab_strip.h"
#include "vantrel/qt/qt_widget.h"

namespace vantrel::qt {

class QtTabStrip : public QtWidget<platform::TabStrip> {
 public:
  QtTabStrip(QWidget* parent, std::string name);

  void AddTab(const std::string& caption) override;
  void RemoveTab(int32_t position) override;
  int32_t TabCount() const override;
  std::string TabCaption(int32_t position) const override;
  int32_t SelectedTab() const override { return selected_; }
  void SetSelectedTab(int32_t position) override;

  QTabWidget* Strip() const { return static_cast<QTabWidget*>(Handle()); }
  QTabBar* Tabs() const { return Strip() ? Strip()->tabBar() : nullptr; }

 private:
  void CheckPosition(int32_t position) const;

  int32_t selected_ = platform::kNoSelection;
  // Set while code changes the tabs: the strip's current-tab notifications
  // are then the code's doing and raise nothing.
  bool writing_ = false;
};

}  // namespace vantrel::qt
