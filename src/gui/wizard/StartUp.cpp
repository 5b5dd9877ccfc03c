#include "gui/wizard/StartUp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QWidget>

#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "gui/common/MessageBoxUserInterface.h"
#include "gui/tools/DiceRolls.h"
#include "model/Random.h"

int RunProgram(int argc, char* argv[]) {
    Random::SeedFromClock();
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vessmark3e");
    QApplication::setApplicationName("Vessmark 3.5e");
    QApplication::setApplicationVersion(VESSMARK_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Character creator for the 3.5 revision of the third-edition fantasy roleplaying game");
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption campaignDir(
        "campaign-dir", "Read campaign files from <folder> instead of the program's campaigns folder.",
        "folder");
    parser.addOption(campaignDir);
    parser.addPositionalArgument("nosplash", "Start without the splash window.", "[nosplash]");
    parser.process(app);
    if (parser.isSet(campaignDir)) SetCampaignsFolder(parser.value(campaignDir).toStdString());

    TMessageBoxUserInterface ui;
    SetUserInterface(&ui);
    QWidget owner; // stands in for the main window until there is one
    TDiceRolls::Open(&owner);
    int result = app.exec();
    SetUserInterface(nullptr);
    return result;
}
