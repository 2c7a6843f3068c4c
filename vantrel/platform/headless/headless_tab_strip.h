#pragma once
// A headless tab strip: the tab captions and the selected tab.

#include <vector>

#include "vantrel/platform/headless/headless_widget.h"
#include "vantrel/platform/tab_strip.h"

namespace vantrel::platform::headless {

class HeadlessTabStrip : public HeadlessWidget<TabStrip> {
 public:
  using HeadlessWidget::HeadlessWidget;

  void AddTab(const std::string& caption) override;
  void RemoveTab(int32_t position) override;
  int32_t TabCount() const override { return static_cast<int32_t>(tabs_.size()); }
  std::string TabCaption(int32_t position) const override;
  int32_t SelectedTab() const override { return selected_; }
  void SetSelectedTab(int32_t position) override;

  // The user clicks a tab; Click is raised only when the selection moves.
  // False when the strip is out of reach or there is no such tab.
  bool UserSelectTab(int32_t position);
  // The position of the tab with that caption, or kNoSelection.
  int32_t FindTab(const std::string& caption) const;

 private:
  void CheckPosition(int32_t position) const;

  std::vector<std::string> tabs_;
  int32_t selected_ = kNoSelection;
};

}  // namespace vantrel::platform::headless
