#pragma once
// The one exception type the library raises to its callers: a 32-bit error
// number plus its description, as hosts of the controls expect to inspect them.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "vantrel/core/error_numbers.h"

namespace vantrel {

class Error : public std::runtime_error {
 public:
  Error(int32_t number, std::string description);
  // The error with its standard description.
  explicit Error(ErrorCode code);

  int32_t Number() const noexcept { return number_; }
  const std::string& Description() const noexcept { return description_; }

  // The errors the collections raise most.
  static Error InvalidProcedureCall();  // 5: a missing key
  static Error Overflow();              // 6
  static Error SubscriptOutOfRange();   // 9: a position outside 1..Count
  static Error TypeMismatch();          // 13
  static Error DuplicateKey();          // 457

 private:
  int32_t number_;
  std::string description_;
};

}  // namespace vantrel
