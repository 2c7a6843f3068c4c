#pragma once
// The colour chooser without a screen: every opening is logged, and the
// answers come from a script a test queues up. When the script runs dry the
// user is taken to confirm the colour the chooser started on.

#include <deque>
#include <optional>
#include <vector>

#include "vantrel/platform/color_chooser.h"

namespace vantrel::platform::headless {

class HeadlessColorChooser : public ColorChooserService {
 public:
  std::optional<Color> Choose(const ColorChooserRequest& request) override;

  void QueueColor(Color color) { answers_.emplace_back(color); }
  void QueueCancel() { answers_.emplace_back(std::nullopt); }
  const std::vector<ColorChooserRequest>& Shown() const { return shown_; }
  void ClearLog() { shown_.clear(); }

 private:
  std::deque<std::optional<Color>> answers_;
  std::vector<ColorChooserRequest> shown_;
};

}  // namespace vantrel::platform::headless
