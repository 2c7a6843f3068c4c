#include "vantrel/core/error.h"

#include <utility>

namespace vantrel {

Error::Error(int32_t number, std::string description)
    : std::runtime_error(description), number_(number), description_(std::move(description)) {}

Error Error::InvalidProcedureCall() { return {errnum::kInvalidProcedureCall, "Invalid procedure call or argument"}; }
Error Error::Overflow() { return {errnum::kOverflow, "Overflow"}; }
Error Error::SubscriptOutOfRange() { return {errnum::kSubscriptOutOfRange, "Subscript out of range"}; }
Error Error::TypeMismatch() { return {errnum::kTypeMismatch, "Type mismatch"}; }
Error Error::DuplicateKey() {
  return {errnum::kDuplicateKey, "This key is already associated with an element of this collection"};
}

}  // namespace vantrel
