#pragma once
// Message boxes without a screen: every box shown is logged, and the answers
// come from a script a test queues up (the default button when it runs dry).

#include <deque>
#include <vector>

#include "vantrel/platform/message_box.h"

namespace vantrel::platform::headless {

class HeadlessMessageBoxes : public MessageBoxService {
 public:
  MsgResult Show(const MessageBoxRequest& request) override;

  void QueueAnswer(MsgResult answer) { answers_.push_back(answer); }
  const std::vector<MessageBoxRequest>& Shown() const { return shown_; }
  void ClearLog() { shown_.clear(); }

 private:
  std::deque<MsgResult> answers_;
  std::vector<MessageBoxRequest> shown_;
};

}  // namespace vantrel::platform::headless
