// libFuzzer entry for the calendar importer; the check is shared with the corpus replay test.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "checks/ical_import_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!vantrel::fuzzing::CheckIcalImport(std::string_view(reinterpret_cast<const char*>(data), size)).empty())
    std::abort();
  return 0;
}
