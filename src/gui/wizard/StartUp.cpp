#include "gui/wizard/StartUp.h"

#include <QApplication>
#include <QCommandLineParser>

#include "campaign/World.h"
#include "engine/ProgramFolders.h"
#include "gui/common/Loading.h"
#include "gui/common/MessageBoxUserInterface.h"
#include "gui/wizard/Main.h"
#include "gui/wizard/Splash.h"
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

    if (TSplash::Wanted(QApplication::arguments())) TSplash::Run(VESSMARK_VERSION);

    TMessageBoxUserInterface ui;
    SetUserInterface(&ui);
    int result = 0;
    {
        TWorld world;
        TMain main(world);
        TLoading loading(&main);
        main.show();
        result = app.exec();
    }
    SetUserInterface(nullptr);
    return result;
}
