#include "render/stderr_message_boxes.h"

#include <string>

namespace vantrel::render {

namespace {
// The caption of the library's standard error box.
constexpr const char* kErrorCaption = "Error!";

// Box texts break lines with CR LF; on a terminal each line is indented under the caption.
std::string Indented(const std::string& text) {
  std::string result;
  for (const char c : text) {
    if (c == '\r') continue;
    result += c;
    if (c == '\n') result += "    ";
  }
  return result;
}
}  // namespace

platform::MsgResult StderrMessageBoxes::Show(const platform::MessageBoxRequest& request) {
  if (request.caption == kErrorCaption) ++errors_;
  std::fprintf(stderr, "vantrel-render: [%s]\n    %s\n", request.caption.c_str(), Indented(request.text).c_str());
  return platform::DefaultAnswer(request);
}

}  // namespace vantrel::render
