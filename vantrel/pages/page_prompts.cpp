/*
 * Helpers shared by the list pages: trimming an input box's answer, and building the two message
 * box requests they show through the given service.
 */
#include "vantrel/pages/page_prompts.h"

namespace vantrel::pages {

std::string TrimmedAnswer(const std::optional<std::string>& answer) {
  if (!answer) return {};
  const std::string& text = *answer;
  const size_t first = text.find_first_not_of(" \t");
  // An answer of only spaces and tabs reads as empty, like Cancel; for example " ab\t" gives "ab".
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

void ShowNameTaken(MessageBoxService& boxes, const std::string& text) {
  MessageBoxRequest box;
  box.text = text;
  box.caption = "Error!";
  box.icon = MsgIcon::Exclamation;
  box.buttons = MsgButtons::OK;
  boxes.Show(box);
}

bool AskRemove(MessageBoxService& boxes, const std::string& text) {
  MessageBoxRequest question;
  question.text = text;
  question.caption = "Remove?";
  question.icon = MsgIcon::Question;
  question.buttons = MsgButtons::YesNo;
  return boxes.Show(question) == MsgResult::Yes;
}

}  // namespace vantrel::pages
