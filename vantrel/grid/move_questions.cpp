/*
 * Builds the drop's Yes/No question boxes through one helper that sets the question icon and the
 * default button.
 */
#include "vantrel/grid/move_questions.h"

namespace vantrel::grid {

namespace {
constexpr const char* kLineBreak = "\r\n";

MessageBoxRequest YesNoQuestion(std::string text, std::string caption) {
  MessageBoxRequest request;
  request.text = std::move(text);
  request.caption = std::move(caption);
  request.icon = MsgIcon::Question;
  request.buttons = MsgButtons::YesNo;
  request.defaultButton = 1;
  return request;
}
}  // namespace

MessageBoxRequest ConflictQuestion() {
  return YesNoQuestion(std::string("Moving the selected item will cause it to conflict with one or more other "
                                   "scheduled items.") +
                           kLineBreak + "Do you wish to continue?",
                       "Continue?");
}

MessageBoxRequest MoveQuestion(const ItemPlace& from, const ItemPlace& to) {
  std::string text = "Do you wish to move the scheduled item from ";
  // A line break goes before each entry, so the two empty entries leave a blank line before each
  // place: "...from ", a blank line, the from lines, a blank line, then the to lines.
  for (const std::string& line : {std::string(), from.columnLine, from.timeLine, std::string(), to.columnLine,
                                  to.timeLine})
    text += kLineBreak + line;
  return YesNoQuestion(std::move(text), "Move?");
}

}  // namespace vantrel::grid
