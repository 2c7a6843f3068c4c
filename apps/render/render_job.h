#pragma once
// The whole run of vantrel-render, callable in-process so that the tests can
// drive it: parses the command line, draws (and saves) on the headless
// platform, prints what it did, and returns the exit status. The platform
// services in force before the call are put back afterwards.

namespace vantrel::render {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

int RunRender(int argc, const char* const* argv);

}  // namespace vantrel::render
