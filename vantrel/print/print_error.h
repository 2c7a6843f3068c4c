#pragma once
// The errors printing raises: an Invalid procedure call or argument (5) with a
// description that says what is wrong with the request.

#include <string>

#include "vantrel/core/error.h"

namespace vantrel::print {

inline constexpr int32_t kPrintRequestError = 5;

inline Error PrintRequestError(std::string description) { return Error(kPrintRequestError, std::move(description)); }

}  // namespace vantrel::print
