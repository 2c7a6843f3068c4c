#pragma once
// The one exception type the library raises to its callers: a 32-bit error
// number plus its description, as hosts of the controls expect to inspect them.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vantrel {

// The library's own error numbers sit on the component error base.
inline constexpr int32_t kComponentErrorBase = static_cast<int32_t>(0x80040000u);

namespace errnum {
inline constexpr int32_t kInvalidProcedureCall = 5;
inline constexpr int32_t kOverflow = 6;
inline constexpr int32_t kSubscriptOutOfRange = 9;
inline constexpr int32_t kTypeMismatch = 13;
inline constexpr int32_t kDuplicateKey = 457;
inline constexpr int32_t kBothBeforeAndAfter = kComponentErrorBase + 12;
inline constexpr int32_t kEmptyName = kComponentErrorBase + 57;
inline constexpr int32_t kNumericName = kComponentErrorBase + 58;
inline constexpr int32_t kNameNotUnique = kComponentErrorBase + 59;
}  // namespace errnum

class Error : public std::runtime_error {
 public:
  Error(int32_t number, std::string description);

  int32_t Number() const noexcept { return number_; }
  const std::string& Description() const noexcept { return description_; }

  // The platform's standard errors, with their standard texts.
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
