#pragma once
// The system steps of a file replacement with failures placed at will: each
// step runs the real system call unless a failure was placed on that call.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "vantrel/platform/safe_file_replace.h"

namespace vantrel::testing {

enum class Step { Create, Write, Sync, Close, Rename, SyncFolder };

std::string StepName(Step step);

class FaultyFileSteps : public platform::FileSteps {
 public:
  // Calls number firstCall .. firstCall + times - 1 of the step (counted from
  // 1) fail with error. A failing close still releases the descriptor, as a
  // real one does.
  void FailAt(Step step, int error, int times = 1, int firstCall = 1);
  // Each write hands at most this many bytes to the system; 0 makes every
  // write take nothing.
  void LimitWritesTo(size_t bytes) { writeLimit_ = bytes; }
  // Ends the process, as a kill would, just before step number stepNumber of
  // all steps taken (counted from 1) runs: for a child process only.
  void EndProcessAt(size_t stepNumber) { endAt_ = stepNumber; }

  // Every step called, in order.
  const std::vector<Step>& Taken() const { return taken_; }
  // Every name a temporary file was tried under.
  const std::vector<std::string>& CreatedPaths() const { return created_; }
  // Files created and not closed yet.
  int OpenDescriptors() const { return open_; }

  int CreateExclusive(const std::string& path, int& descriptor) override;
  int Write(int descriptor, std::string_view bytes, size_t& written) override;
  int Sync(int descriptor) override;
  int Close(int descriptor) override;
  int Rename(const std::string& from, const std::string& to) override;
  int SyncFolder(const std::string& folder) override;
  void Remove(const std::string& path) override;

 private:
  struct Fault {
    int error = 0;
    int firstCall = 0;
    int lastCall = 0;
  };
  // The error placed on this call of the step, 0 when it runs for real.
  int Begin(Step step);

  std::map<Step, Fault> faults_;
  std::map<Step, int> calls_;
  std::vector<Step> taken_;
  std::vector<std::string> created_;
  static constexpr size_t kNoLimit = static_cast<size_t>(-1);
  size_t writeLimit_ = kNoLimit;
  int open_ = 0;
  static constexpr size_t kNever = 0;
  size_t endAt_ = kNever;
};

// The exit status of a process ended by EndProcessAt.
inline constexpr int kEndedAtStepStatus = 77;

}  // namespace vantrel::testing
