/*
 * Records each web-address or program request in order and answers it with the success flag a test
 * set, without starting anything.
 */
#include "vantrel/platform/headless/headless_launcher.h"

namespace vantrel::platform::headless {

bool HeadlessLauncher::OpenWebAddress(const std::string& address) {
  // A web address carries no arguments.
  requests_.push_back({LaunchRequest::Kind::WebAddress, address, {}});
  return succeeds_;
}

bool HeadlessLauncher::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  requests_.push_back({LaunchRequest::Kind::Program, program, arguments});
  return succeeds_;
}

}  // namespace vantrel::platform::headless
