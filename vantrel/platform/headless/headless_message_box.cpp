/*
 * Logs each box and returns the next queued result, or the request's default answer once the queue
 * is empty.
 */
#include "vantrel/platform/headless/headless_message_box.h"

namespace vantrel::platform::headless {

MsgResult HeadlessMessageBoxes::Show(const MessageBoxRequest& request) {
  shown_.push_back(request);
  if (answers_.empty()) return DefaultAnswer(request);
  const MsgResult answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace vantrel::platform::headless
