#pragma once
// Arbitrary bytes as a schedule file. Besides the sanitizers' checks, every
// file that loads must save, load again and save to the same bytes: what the
// reader accepts, the writer can write and the reader reads back unchanged.

#include <string>
#include <string_view>

#include "checks/check_result.h"

namespace vantrel::fuzzing {

// The installed platform services with message boxes that answer at once and
// keep no log, so that millions of runs stay flat. The check reports through
// the installed services; install these once before the first run.
void InstallSilentServices();

// Owns a scratch folder for the files of each run (on a memory file system
// where there is one) and removes it when destroyed.
class LoadFileCheck {
 public:
  LoadFileCheck();
  ~LoadFileCheck();
  LoadFileCheck(const LoadFileCheck&) = delete;
  LoadFileCheck& operator=(const LoadFileCheck&) = delete;

  CheckFailure Run(std::string_view bytes) const;

 private:
  std::string folder_;
  std::string inputPath_;
  std::string firstSavePath_;
  std::string secondSavePath_;
};

}  // namespace vantrel::fuzzing
