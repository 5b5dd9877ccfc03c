// The program proper (vessmark-gui, started by the vessmark command); everything it does starts in
// the windows' start-up.
#include "gui/wizard/StartUp.h"

int main(int argc, char* argv[]) { return RunProgram(argc, argv); }
