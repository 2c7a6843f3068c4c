/*
 * Implements the library's rounding and checked integer conversions. Doubles are rounded half to
 * even, then range-checked against the target type, and whole numbers are narrowed with the same
 * Overflow error. IntDiv and Mod reject a zero divisor with error 11 and otherwise use C++'s own
 * truncating operators.
 */
#include "vantrel/core/arithmetic.h"

#include <cmath>
#include <limits>

#include "vantrel/core/error.h"

namespace vantrel {

namespace {
Error DivisionByZero() { return Error(errnum::kDivisionByZero); }

template <class Int>
Int CheckedRound(double value) {
  const double rounded = RoundHalfEven(value);
  // Written as a negated conjunction so that NaN, which fails every comparison, also raises
  // Overflow; for int16_t, 32767.5 rounds to 32768 and is refused.
  if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
        rounded <= static_cast<double>(std::numeric_limits<Int>::max())))
    throw Error::Overflow();
  return static_cast<Int>(rounded);
}

template <class Int>
Int CheckedNarrow(int64_t value) {
  if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) throw Error::Overflow();
  return static_cast<Int>(value);
}
}  // namespace

double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1.0;
  // Exact half keeps the even neighbour: 2.5 has floor 2 and gives 2, while -2.5 has floor -3,
  // fmod -1, and gives -2.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

int32_t ToLong(double value) { return CheckedRound<int32_t>(value); }
int16_t ToInteger(double value) { return CheckedRound<int16_t>(value); }
int16_t CheckedInteger(int64_t value) { return CheckedNarrow<int16_t>(value); }
int32_t CheckedLong(int64_t value) { return CheckedNarrow<int32_t>(value); }

int64_t IntDiv(int64_t a, int64_t b) {
  if (b == 0) throw DivisionByZero();
  return a / b;  // C++ division already truncates toward zero
}

int64_t Mod(int64_t a, int64_t b) {
  if (b == 0) throw DivisionByZero();
  return a % b;  // C++ remainder already takes the sign of the dividend
}

}  // namespace vantrel
