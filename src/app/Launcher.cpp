// The vessmark command: starts the program proper, vessmark-gui, with the process settings it runs
// best with. It uses nothing but the C library, so it costs well under a millisecond of the start.
//
// glibc's heap on large pages (a tunable that is read only as a process starts): a campaign is
// tens of thousands of small objects, and on a 4 KB page a page fault per few objects costs more
// than reading them. Where large pages are off the setting does nothing. The program puts the
// environment back as it found it first thing, so what it starts does not inherit the setting.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "engine/LaunchEnvironment.h"

namespace {
// Beside the command (a build, an unpacked folder), else in ../libexec (installed).
bool FindProgram(char (&program)[PATH_MAX]) {
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return false;
    self[n] = '\0';
    char* slash = std::strrchr(self, '/');
    if (!slash) return false;
    *slash = '\0';
    static const char* const places[] = {"/", "/../libexec/"};
    for (const char* place : places) {
        const int length = std::snprintf(program, sizeof program, "%s%s%s", self, place, LaunchedProgram);
        if (length > 0 && length < static_cast<int>(sizeof program) && ::access(program, X_OK) == 0)
            return true;
    }
    return false;
}
} // namespace

int main(int, char* argv[]) {
    char program[PATH_MAX];
    if (!FindProgram(program)) {
        std::fprintf(stderr, "vessmark: cannot find %s beside this command or in ../libexec\n",
                     LaunchedProgram);
        return 127;
    }
    // What the user had, for the program to put back; his own choice of large pages is kept.
    const char* had = std::getenv(TunablesVariable);
    ::setenv(SavedTunablesVariable, had ? had : "", 1);
    if (!had || !*had) {
        ::setenv(TunablesVariable, LargePagesTunable, 1);
    } else if (!std::strstr(had, "glibc.malloc.hugetlb=")) {
        const size_t size = std::strlen(had) + 1 + std::strlen(LargePagesTunable) + 1;
        char* both = static_cast<char*>(std::malloc(size));
        if (both) {
            std::snprintf(both, size, "%s:%s", had, LargePagesTunable);
            ::setenv(TunablesVariable, both, 1);
            std::free(both);
        }
    }
    ::execv(program, argv);
    std::fprintf(stderr, "vessmark: cannot start %s: %s\n", program, std::strerror(errno));
    return 127;
}
