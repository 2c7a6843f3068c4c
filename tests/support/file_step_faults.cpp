/*
 * Wraps the real system file steps so a test can fail chosen calls, cap write sizes or end the
 * process at a chosen step, while logging what ran. Every step except Remove first passes through
 * Begin, which records the step, counts its call and returns any placed error. The real system
 * step runs only when that error is 0. Call counts are kept per object and per step, so each new
 * FaultyFileSteps numbers the calls of every step from 1 again.
 */
#include "support/file_step_faults.h"

#include <unistd.h>

#include <algorithm>

namespace vantrel::testing {

// A value outside the enumeration falls out of the switch and gets "?".
std::string StepName(Step step) {
  switch (step) {
    case Step::Create: return "create";
    case Step::Write: return "write";
    case Step::Sync: return "sync";
    case Step::Close: return "close";
    case Step::Rename: return "rename";
    case Step::SyncFolder: return "folder sync";
  }
  return "?";
}

// The range is inclusive: times 2 and firstCall 3 fail calls 3 and 4. A second FailAt on the same
// step replaces the first, and times 0 makes lastCall fall below firstCall, so no call fails.
void FaultyFileSteps::FailAt(Step step, int error, int times, int firstCall) {
  faults_[step] = Fault{error, firstCall, firstCall + times - 1};
}

int FaultyFileSteps::Begin(Step step) {
  // The test comes before the push, so with endAt_ 3 two steps run and the process exits on
  // entering the third, which is never recorded or run.
  if (endAt_ != kNever && taken_.size() + 1 == endAt_) ::_exit(kEndedAtStepStatus);
  taken_.push_back(step);
  const int call = ++calls_[step];
  const auto fault = faults_.find(step);
  if (fault == faults_.end() || call < fault->second.firstCall || call > fault->second.lastCall) return 0;
  return fault->second.error;
}

int FaultyFileSteps::CreateExclusive(const std::string& path, int& descriptor) {
  // Recorded before Begin, so a name whose create fails or is made to fail still appears in
  // CreatedPaths.
  created_.push_back(path);
  if (const int error = Begin(Step::Create)) return error;
  const int error = platform::SystemFileSteps().CreateExclusive(path, descriptor);
  if (error == 0) ++open_;
  return error;
}

int FaultyFileSteps::Write(int descriptor, std::string_view bytes, size_t& written) {
  // Reset first, so a placed failure reports that no bytes were written.
  written = 0;
  if (const int error = Begin(Step::Write)) return error;
  if (writeLimit_ == 0) return 0;
  return platform::SystemFileSteps().Write(descriptor, bytes.substr(0, std::min(bytes.size(), writeLimit_)), written);
}

int FaultyFileSteps::Sync(int descriptor) {
  if (const int error = Begin(Step::Sync)) return error;
  return platform::SystemFileSteps().Sync(descriptor);
}

int FaultyFileSteps::Close(int descriptor) {
  // The real close runs even when a failure is placed, and open_ drops either way; the placed
  // error takes precedence over the system's.
  const int placed = Begin(Step::Close);
  const int error = platform::SystemFileSteps().Close(descriptor);
  --open_;
  return placed != 0 ? placed : error;
}

int FaultyFileSteps::Rename(const std::string& from, const std::string& to) {
  if (const int error = Begin(Step::Rename)) return error;
  return platform::SystemFileSteps().Rename(from, to);
}

int FaultyFileSteps::SyncFolder(const std::string& folder) {
  if (const int error = Begin(Step::SyncFolder)) return error;
  return platform::SystemFileSteps().SyncFolder(folder);
}

// Remove is not a counted step: it is never logged and can never be made to fail.
void FaultyFileSteps::Remove(const std::string& path) { platform::SystemFileSteps().Remove(path); }

}  // namespace vantrel::testing
