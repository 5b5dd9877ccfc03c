/*
 * Runs the vessmark command in a temporary folder and checks which program it starts, with which
 * arguments and GLIBC_TUNABLES, and how it fails when there is none. TLaunch lays out the folder,
 * and its Run returns what the started script wrote to seen.txt, so the tests compare plain text.
 * The last test works inside the test process itself: it sets the variables and calls
 * RestoreLaunchEnvironment directly.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/LaunchEnvironment.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The vessmark command copied to `command`, with a stand-in program at `program` that writes its
// arguments and the variables the command sets to `out`.
struct TLaunch {
    fs::path Command, Out;
    int Status = 0;
    std::string Errors;

    // An empty program path leaves the script out, for the case where the command has nothing to
    // start.
    TLaunch(const fs::path& root, const fs::path& command, const fs::path& program) {
        Command = root / command;
        Out = root / "seen.txt";
        fs::create_directories(Command.parent_path());
        fs::copy_file(VESSMARK_LAUNCHER, Command, fs::copy_options::overwrite_existing);
        if (!program.empty()) {
            fs::create_directories((root / program).parent_path());
            // The temporary stream closes the file at the end of the statement, before the script
            // is made executable and run.
            std::ofstream(root / program)
                << "#!/bin/sh\n"
                   "{ for a in \"$@\"; do echo \"arg $a\"; done\n"
                   "  echo \"tunables ${GLIBC_TUNABLES-(unset)}\"\n"
                   "  echo \"was ${VESSMARK_GLIBC_TUNABLES_WAS-(unset)}\"; } > \"$OUT\"\n";
            fs::permissions(root / program, fs::perms::owner_all);
        }
    }
    // Runs the command with GLIBC_TUNABLES as given (nullptr: not set).
    std::string Run(const char* tunables) {
        const fs::path errors = Out.parent_path() / "errors.txt";
        // Both variables are cleared first so that the tester's own settings cannot reach the
        // result; the single quotes keep paths with blanks whole.
        std::string line = "env -u GLIBC_TUNABLES -u VESSMARK_GLIBC_TUNABLES_WAS OUT='" + Out.string() + "' ";
        if (tunables) line += std::string("GLIBC_TUNABLES='") + tunables + "' ";
        line += "'" + Command.string() + "' nosplash 'two words' 2> '" + errors.string() + "'";
        // One TLaunch may run several times; without this an earlier run's text would be returned
        // when the script does not start.
        fs::remove(Out);
        const int raw = std::system(line.c_str());
        Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        Errors = ReadText(errors);
        return fs::exists(Out) ? ReadText(Out) : std::string();
    }
};
} // namespace

TEST(Launcher, StartsTheProgramBesideItOrInLibexecWithLargePages) {
    for (const auto& [command, program] :
         {std::pair<const char*, const char*>{"bin/vessmark", "bin/vessmark-gui"},
          {"usr/bin/vessmark", "usr/libexec/vessmark-gui"}}) {
        TTempFolder temp("vessmark_launcher");
        TLaunch launch(temp.Path, command, program);
        // The empty "was" differs from "(unset)": the command sets the saved variable even when
        // the user had no tunables, and leaves it empty.
        EXPECT_EQ(launch.Run(nullptr), "arg nosplash\narg two words\n"
                                       "tunables glibc.malloc.hugetlb=1\nwas \n")
            << command;
        EXPECT_EQ(launch.Status, 0) << launch.Errors;
    }
}

TEST(Launcher, KeepsTheUsersOwnTunables) {
    TTempFolder temp("vessmark_launcher_tunables");
    TLaunch launch(temp.Path, "bin/vessmark", "bin/vessmark-gui");
    EXPECT_EQ(launch.Run("glibc.malloc.arena_max=2"),
              "arg nosplash\narg two words\n"
              "tunables glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1\n"
              "was glibc.malloc.arena_max=2\n");
    // A hugetlb choice of the user's stands: nothing is appended, though the value is still saved.
    EXPECT_EQ(launch.Run("glibc.malloc.hugetlb=0"), "arg nosplash\narg two words\n"
                                                    "tunables glibc.malloc.hugetlb=0\n"
                                                    "was glibc.malloc.hugetlb=0\n");
}

TEST(Launcher, AMissingProgramIsNamed) {
    TTempFolder temp("vessmark_launcher_missing");
    TLaunch launch(temp.Path, "bin/vessmark", "");
    EXPECT_EQ(launch.Run(nullptr), "");
    // A shell also gives 127 when it cannot find a command, so the message checked next is what
    // shows that the launcher itself ran.
    EXPECT_EQ(launch.Status, 127);
    EXPECT_NE(launch.Errors.find("cannot find vessmark-gui"), std::string::npos) << launch.Errors;
}

TEST(Launcher, TheProgramPutsTheEnvironmentBack) {
    struct Case {
        const char* Before; // GLIBC_TUNABLES as the user had it (nullptr: not set)
        const char* Set;    // as the command set it
    };
    for (const Case& c :
         {Case{nullptr, "glibc.malloc.hugetlb=1"},
          Case{"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"}}) {
        ::setenv(TunablesVariable, c.Set, 1);
        ::setenv(SavedTunablesVariable, c.Before ? c.Before : "", 1);
        RestoreLaunchEnvironment();
        const char* now = std::getenv(TunablesVariable);
        EXPECT_EQ(now ? std::string(now) : "(unset)", c.Before ? c.Before : "(unset)");
        EXPECT_EQ(std::getenv(SavedTunablesVariable), nullptr);
    }
    // Not started by the command: nothing changes.
    ::setenv(TunablesVariable, "glibc.malloc.arena_max=3", 1);
    // The loop's last restore removed the saved variable; without it the call must leave
    // GLIBC_TUNABLES alone.
    RestoreLaunchEnvironment();
    EXPECT_STREQ(std::getenv(TunablesVariable), "glibc.malloc.arena_max=3");
    ::unsetenv(TunablesVariable);
}
