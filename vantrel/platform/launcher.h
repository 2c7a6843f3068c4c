#pragma once
// Starting other programs. Arguments always travel as a list, never through a
// command interpreter, so no text from outside can change what is run.

#include <string>
#include <vector>

namespace vantrel::platform {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Opens a web address in the user's browser; false when that could not be started.
  virtual bool OpenWebAddress(const std::string& address) = 0;
  // Starts a program (a path, or a name looked up on the search path) with its
  // arguments; false when it could not be started. Does not wait for it.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

}  // namespace vantrel::platform
