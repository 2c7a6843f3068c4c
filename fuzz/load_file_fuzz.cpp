// libFuzzer entry for the schedule file reader; the check is shared with the
// corpus replay test.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "checks/load_file_check.h"

namespace {

std::optional<vantrel::fuzzing::LoadFileCheck> gCheck;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vantrel::fuzzing::InstallSilentServices();
  gCheck.emplace();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!gCheck->Run(std::string_view(reinterpret_cast<const char*>(data), size)).empty()) std::abort();
  return 0;
}
