#pragma once

// The `vessmark` program: reads the command line, starts the windows and runs until they close.
int RunProgram(int argc, char* argv[]);
