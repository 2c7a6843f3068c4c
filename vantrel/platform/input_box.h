#pragma once
// The modal box that asks for one line of text.

#include <optional>
#include <string>

namespace vantrel::platform {

struct InputBoxRequest {
  std::string prompt;
  std::string title;
  std::string defaultText;

  bool operator==(const InputBoxRequest&) const = default;
};

class InputBoxService {
 public:
  virtual ~InputBoxService() = default;
  // The text the user confirmed, or nothing when the box was cancelled.
  virtual std::optional<std::string> Show(const InputBoxRequest& request) = 0;
};

}  // namespace vantrel::platform
