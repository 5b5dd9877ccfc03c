/*
 * Overflow-checked int32 sums and half-to-even rounding; results that do not fit raise
 * std::overflow_error instead of wrapping.
 */
#include "model/Arithmetic.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
[[noreturn]] void Overflow() { throw std::overflow_error("Integer overflow"); }
} // namespace

int32_t CheckedAdd(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_add_overflow(a, b, &r)) Overflow();
    return r;
}

int32_t CheckedSub(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_sub_overflow(a, b, &r)) Overflow();
    return r;
}

int32_t CheckedMul(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_mul_overflow(a, b, &r)) Overflow();
    return r;
}

int32_t RoundHalfEven(double x) {
    if (!std::isfinite(x)) Overflow();
    double f = std::floor(x);
    double diff = x - f;
    double r;
    // floor makes diff non-negative for negative x too: -13.33 gives f = -14, diff 0.67, so -13.
    if (diff > 0.5)
        r = f + 1;
    else if (diff < 0.5)
        r = f;
    else
        r = std::fmod(f, 2.0) == 0.0 ? f : f + 1;
    // Checked before the cast, which is undefined for values outside int32.
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max()) Overflow();
    return static_cast<int32_t>(r);
}
