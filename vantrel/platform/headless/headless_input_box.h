#pragma once
// Input boxes without a screen: every box shown is logged, and the answers
// come from a script a test queues up. When the script runs dry the user is
// taken to confirm the default text.

#include <deque>
#include <optional>
#include <vector>

#include "vantrel/platform/input_box.h"

namespace vantrel::platform::headless {

class HeadlessInputBoxes : public InputBoxService {
 public:
  std::optional<std::string> Show(const InputBoxRequest& request) override;

  void QueueAnswer(std::string text) { answers_.emplace_back(std::move(text)); }
  void QueueCancel() { answers_.emplace_back(std::nullopt); }
  const std::vector<InputBoxRequest>& Shown() const { return shown_; }
  void ClearLog() { shown_.clear(); }

 private:
  std::deque<std::optional<std::string>> answers_;
  std::vector<InputBoxRequest> shown_;
};

}  // namespace vantrel::platform::headless
