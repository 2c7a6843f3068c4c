#pragma once
// Integer arithmetic with the conventions the whole library uses: rounding to
// the nearest whole number with halves to even, division truncating toward zero
// and a remainder that takes the sign of the dividend.

#include <cstdint>

namespace vantrel {

// Nearest whole number, halves to even (82.5 -> 82, 49.5 -> 50).
double RoundHalfEven(double value);

// Nearest whole number as 32-bit or 16-bit signed; out of range raises Overflow (6).
int32_t ToLong(double value);
int16_t ToInteger(double value);

// Narrowing of a whole number; out of range raises Overflow (6).
int16_t CheckedInteger(int64_t value);
int32_t CheckedLong(int64_t value);

// a \ b: truncates toward zero (-7 \ 2 is -3). Division by zero raises error 11.
int64_t IntDiv(int64_t a, int64_t b);
// a mod b: the remainder with the sign of a. Division by zero raises error 11.
int64_t Mod(int64_t a, int64_t b);

}  // namespace vantrel
