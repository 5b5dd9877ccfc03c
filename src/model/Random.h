#pragma once

#include <cstdint>

// The program's one random source. Seeded from the clock at start-up; tests seed it to repeat rolls.
namespace Random {
void Seed(uint32_t seed);
void SeedFromClock();
// A uniform integer from 0 to n - 1; n <= 0 gives 0.
int32_t Below(int32_t n);
// A die of n sides: a uniform integer from 1 to n; n <= 0 gives 1.
int32_t Die(int32_t sides);
} // namespace Random
