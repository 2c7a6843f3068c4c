#pragma once
// Arbitrary bytes as a calendar file: the import either fills the collections
// with as many items as it reports, or raises vantrel::Error and leaves them
// exactly as they were; it never raises anything else.

#include <string_view>

#include "checks/check_result.h"

namespace vantrel::fuzzing {

CheckFailure CheckIcalImport(std::string_view text);

}  // namespace vantrel::fuzzing
