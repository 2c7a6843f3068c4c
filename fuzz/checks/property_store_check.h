#pragma once
// Arbitrary bytes as a property store file: a malformed file must end in
// vantrel::Error; a file that reads must write back to text that reads as the
// very same store.

#include <string_view>

#include "checks/check_result.h"

namespace vantrel::fuzzing {

CheckFailure CheckPropertyStore(std::string_view text);

}  // namespace vantrel::fuzzing
