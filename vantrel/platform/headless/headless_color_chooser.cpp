/*
 * Logs each opening of the chooser, then pops the next queued answer; a queued cancel comes back
 * as no colour.
 */
#include "vantrel/platform/headless/headless_color_chooser.h"

namespace vantrel::platform::headless {

std::optional<Color> HeadlessColorChooser::Choose(const ColorChooserRequest& request) {
  shown_.push_back(request);
  // With the script empty, the user confirms the colour the chooser started on.
  if (answers_.empty()) return request.initial;
  const auto answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace vantrel::platform::headless
