/*
 * Logs each input box, then pops the next queued answer; a queued cancel returns no text.
 */
#include "vantrel/platform/headless/headless_input_box.h"

namespace vantrel::platform::headless {

std::optional<std::string> HeadlessInputBoxes::Show(const InputBoxRequest& request) {
  shown_.push_back(request);
  // With the script empty, the user confirms the default text.
  if (answers_.empty()) return request.defaultText;
  auto answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

}  // namespace vantrel::platform::headless
