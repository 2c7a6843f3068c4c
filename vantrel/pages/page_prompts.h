#pragma once
// The questions and answers the list pages share: a typed name as the page
// takes it, the box for a name already taken and the question before a removal.

#include <optional>
#include <string>

#include "vantrel/core/message_box.h"

namespace vantrel::pages {

// The input box's answer without its surrounding blanks; empty for Cancel.
std::string TrimmedAnswer(const std::optional<std::string>& answer);
// "Error!", warning icon, OK.
void ShowNameTaken(MessageBoxService& boxes, const std::string& text);
// "Remove?", question icon, Yes and No; true for Yes.
bool AskRemove(MessageBoxService& boxes, const std::string& text);

}  // namespace vantrel::pages
