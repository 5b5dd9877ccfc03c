#pragma once

// What the vessmark command and the program it starts agree on. The constants are plain C++ for
// the command, which uses nothing but the C library.

// The program the command starts.
inline constexpr char LaunchedProgram[] = "vessmark-gui";
inline constexpr char TunablesVariable[] = "GLIBC_TUNABLES";
inline constexpr char LargePagesTunable[] = "glibc.malloc.hugetlb=1";
// Set by the command to what GLIBC_TUNABLES held before it (empty when it was not set).
inline constexpr char SavedTunablesVariable[] = "VESSMARK_GLIBC_TUNABLES_WAS";

// Puts GLIBC_TUNABLES back as it was before the command set it, so the programs the program
// starts (a browser showing a sheet) run as they would have; nothing when the command did not run.
// Call it first thing, before any thread starts.
void RestoreLaunchEnvironment();
