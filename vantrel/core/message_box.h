#pragma once
// Modal message boxes. Every question, warning and error box the library shows
// is a request to a message-box service that the code showing it is handed, so
// a front end decides how it looks and a test can answer it and read back what
// was shown.

#include <string>

namespace vantrel {

enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// The answers carry the platform's usual numbers.
enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The caption of the boxes that bring none of their own: the library's name.
inline constexpr const char* kLibraryCaption = "Vantrel";

struct MessageBoxRequest {
  std::string text;
  std::string caption;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::OK;
  int defaultButton = 1;  // 1-based among the buttons shown

  bool operator==(const MessageBoxRequest&) const = default;
};

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows the box modally and returns the button the user chose.
  virtual MsgResult Show(const MessageBoxRequest& request) = 0;
};

// The answer a box gives when its default button is taken.
MsgResult DefaultAnswer(const MessageBoxRequest& request);

}  // namespace vantrel
