/*
 * Undoes, inside the started program, the command's change to GLIBC_TUNABLES, using the saved
 * copy.
 */
#include "engine/LaunchEnvironment.h"

#include <cstdlib>

void RestoreLaunchEnvironment() {
    const char* had = std::getenv(SavedTunablesVariable);
    if (!had) return;
    if (*had)
        ::setenv(TunablesVariable, had, 1);
    else
        ::unsetenv(TunablesVariable);
    ::unsetenv(SavedTunablesVariable);
}
