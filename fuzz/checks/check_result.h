#pragma once
// What one fuzz check says about one input: empty when the input passed,
// otherwise what went wrong. A fuzz program aborts on a failure, so that
// libFuzzer keeps the input; a test reports it with the input's name.

#include <string>

namespace vantrel::fuzzing {

using CheckFailure = std::string;

}  // namespace vantrel::fuzzing
