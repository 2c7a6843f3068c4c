/*
 * Finds the answer a message box gives when its default button is taken, by listing the answers of
 * its button set in display order and picking the 1-based default.
 */
#include "vantrel/core/message_box.h"

#include <vector>

namespace vantrel {

namespace {
std::vector<MsgResult> ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OK: return {MsgResult::OK};
    case MsgButtons::OKCancel: return {MsgResult::OK, MsgResult::Cancel};
    case MsgButtons::AbortRetryIgnore: return {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore};
    case MsgButtons::YesNoCancel: return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    case MsgButtons::YesNo: return {MsgResult::Yes, MsgResult::No};
    case MsgButtons::RetryCancel: return {MsgResult::Retry, MsgResult::Cancel};
  }
  return {MsgResult::OK};
}
}  // namespace

MsgResult DefaultAnswer(const MessageBoxRequest& request) {
  const auto buttons = ButtonsOf(request.buttons);
  // A defaultButton of 0 or less wraps to a huge index, so it falls back to the first button, as
  // does any number past the last, e.g. 3 with YesNo gives Yes.
  const auto index = static_cast<size_t>(request.defaultButton - 1);
  return index < buttons.size() ? buttons[index] : buttons.front();
}

}  // namespace vantrel
