/*
 * Serves every roll from one shared Mersenne Twister engine, so a seed fixes the sequence of rolls
 * that follows.
 */
#include "model/Random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(5489u);
    return engine;
}
} // namespace

namespace Random {
void Seed(uint32_t seed) { Engine().seed(seed); }

void SeedFromClock() {
    auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the high half of the tick count into the low half, which is all the 32-bit seed keeps.
    Engine().seed(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
}

int32_t Below(int32_t n) {
    // The distribution requires a range that is not reversed, so n below 1 must not reach it.
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int32_t>(0, n - 1)(Engine());
}

int32_t Die(int32_t sides) { return Below(sides) + 1; }
} // namespace Random
