/*
 * Builds Error values; the ErrorCode constructor and each named factory delegate to the
 * two-argument constructor.
 */
#include "vantrel/core/error.h"

#include <utility>

namespace vantrel {

Error::Error(int32_t number, std::string description)
    : std::runtime_error(description), number_(number), description_(std::move(description)) {}

Error::Error(ErrorCode code) : Error(code.number, code.description) {}

Error Error::InvalidProcedureCall() { return Error(errnum::kInvalidProcedureCall); }
Error Error::Overflow() { return Error(errnum::kOverflow); }
Error Error::SubscriptOutOfRange() { return Error(errnum::kSubscriptOutOfRange); }
Error Error::TypeMismatch() { return Error(errnum::kTypeMismatch); }
Error Error::DuplicateKey() { return Error(errnum::kDuplicateKey); }

}  // namespace vantrel
