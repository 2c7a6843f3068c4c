#pragma once
// Starting programs without starting anything: every request is logged and
// answered with success unless a test says otherwise.

#include <string>
#include <vector>

#include "vantrel/platform/launcher.h"

namespace vantrel::platform::headless {

struct LaunchRequest {
  enum class Kind { WebAddress, Program };
  Kind kind = Kind::Program;
  std::string target;  // the web address or the program
  std::vector<std::string> arguments;

  bool operator==(const LaunchRequest&) const = default;
};

class HeadlessLauncher : public Launcher {
 public:
  bool OpenWebAddress(const std::string& address) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;

  void SetSucceeds(bool succeeds) { succeeds_ = succeeds; }
  const std::vector<LaunchRequest>& Requests() const { return requests_; }
  void ClearLog() { requests_.clear(); }

 private:
  bool succeeds_ = true;
  std::vector<LaunchRequest> requests_;
};

}  // namespace vantrel::platform::headless
