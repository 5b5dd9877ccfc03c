#pragma once

#include <cstdint>

// Integer rules of the program: sums that leave int32 throw, division truncates (plain `/`),
// rounding goes half to even.

// Adds two int32 values; throws std::overflow_error when the sum leaves the int32 range.
int32_t CheckedAdd(int32_t a, int32_t b);
int32_t CheckedSub(int32_t a, int32_t b);
int32_t CheckedMul(int32_t a, int32_t b);

// Round half to even: 2.5 -> 2, 3.5 -> 4, -13.33 -> -13. Throws std::overflow_error outside int32.
int32_t RoundHalfEven(double x);
