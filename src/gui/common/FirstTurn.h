#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// For the start-up benchmark: with VESSMARK_QUIT_ON_START set, the first turn of the event loop
// prints its moment ("first-turn" and CLOCK_MONOTONIC in nanoseconds, the clock every process
// shares) and ends the program. Header-only, so a bare Qt window can be measured the same way.
inline void QuitOnFirstTurnIfAsked() {
    if (!std::getenv("VESSMARK_QUIT_ON_START")) return;
    QTimer::singleShot(0, qApp, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-turn %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0); // not quit(): that would ask the windows to close first
    });
}
