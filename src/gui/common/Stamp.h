/*
 * Writes a label and the monotonic clock in nanoseconds to stderr.
 */
#pragma once
#include <cstdio>
#include <ctime>
inline void Stamp(const char* what) {
    timespec t{}; clock_gettime(CLOCK_MONOTONIC, &t);
    std::fprintf(stderr, "STAMP %s %lld\n", what, (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
}
