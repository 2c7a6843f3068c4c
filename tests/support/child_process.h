#pragma once
// Runs a piece of a test in a forked child process, so that the child can be
// ended at any point while the test watches what it leaves behind.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace vantrel::testing {

inline constexpr int kChildDidNotExit = -1;

// The child's exit status, or kChildDidNotExit when it ended by a signal or
// could not be started. The child leaves through _exit, so that nothing of
// the parent's (test framework, sanitizers' leak check) runs twice.
inline int RunInChild(const std::function<void()>& work) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return kChildDidNotExit;
  if (child == 0) {
    work();
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return kChildDidNotExit;
  return WEXITSTATUS(status);
}

}  // namespace vantrel::testing
