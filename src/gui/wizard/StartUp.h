#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the `vessmark` command line asks for. The program reads only what it understands and starts
// anyway: anything else is described in `Ignored` (and warned about on standard error).
struct TStartOptions {
    bool Help = false;
    bool Version = false;
    std::optional<QString> CampaignDir;
    // A character (.vm5) to open or a campaign (.vw3) to load once the window is up.
    std::optional<QString> File;
    QStringList Ignored;
    // The text --help prints.
    QString HelpText;
};
TStartOptions ReadStartOptions(const QStringList& arguments);

// The `vessmark` program: reads the command line, starts the windows and runs until they close.
int RunProgram(int argc, char* argv[]);
