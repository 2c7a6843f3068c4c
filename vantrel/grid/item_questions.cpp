/*
 * Builds the message box requests for the delete question and for refusing an add.
 */
#include "vantrel/grid/item_questions.h"

namespace vantrel::grid {

namespace {
constexpr const char* kLineBreak = "\r\n";
// Yes is the first button, No the second.
constexpr int kNoButton = 2;
}  // namespace

MessageBoxRequest DeleteQuestion(const DeletedItemLines& item) {
  MessageBoxRequest request;
  request.text = "Do you wish to delete the selected item?";
  // The empty first line leaves a blank line under the question: question, blank, place line,
  // time, length, joined by CRLF.
  for (const std::string& line :
       {std::string(), item.columnLine, "Time: " + item.timeText, "Length: " + item.lengthText})
    request.text += kLineBreak + line;
  request.caption = "Delete?";
  request.icon = MsgIcon::Question;
  request.buttons = MsgButtons::YesNo;
  // Defaulting to No means accepting the default button keeps the item.
  request.defaultButton = kNoButton;
  return request;
}

MessageBoxRequest AddRefusal(std::string text) {
  MessageBoxRequest request;
  request.text = std::move(text);
  request.caption = kLibraryCaption;
  request.icon = MsgIcon::Information;
  request.buttons = MsgButtons::OK;
  return request;
}

}  // namespace vantrel::grid
