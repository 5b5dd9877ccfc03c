/*
 * Turns the command line into options, then takes the program from set-up to its exit code. Help
 * and version requests print and return before the splash or main window is made. Otherwise the
 * folders are set first, the splash runs to its end, and then the world and the main window are
 * built. A requested file is opened once the window is shown and before the event loop starts.
 */
#include "gui/wizard/StartUp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "campaign/World.h"
#include "engine/LaunchEnvironment.h"
#include "engine/ProgramFolders.h"
#include "gui/common/FirstTurn.h"
#include "gui/common/IconList.h"
#include "gui/common/LazyIconStyle.h"
#include "gui/common/Loading.h"
#include "gui/common/MessageBoxUserInterface.h"
#include "gui/wizard/Main.h"
#include "gui/wizard/Splash.h"
#include "model/Random.h"

TStartOptions ReadStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Character creator for the 3.5 revision of the third-edition fantasy roleplaying game");
    // "-nosplash" is one word, not seven letters (one of them the help option's -h).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption campaignDir(
        "campaign-dir", "Read campaign files from <folder> instead of the program's campaigns folder.",
        "folder");
    parser.addOption(campaignDir);
    parser.addPositionalArgument("nosplash", "Start without the splash window.", "[nosplash]");
    parser.addPositionalArgument("file", "Open this character (.vm5) or load this campaign (.vw3).",
                                 "[file]");
    TStartOptions options;
    // parse() reports failure and carries on, where process() would print the error and end the
    // program.
    if (!parser.parse(arguments)) {
        for (const QString& name : parser.unknownOptionNames())
            options.Ignored << QString("unknown option \"%1\"").arg(name);
        // An option that lacks its value is not understood either.
        if (options.Ignored.isEmpty()) options.Ignored << parser.errorText();
    }
    options.Help = parser.isSet(help);
    options.Version = parser.isSet(version);
    if (parser.isSet(campaignDir)) options.CampaignDir = parser.value(campaignDir);
    const QStringList positional = parser.positionalArguments();
    // The word "nosplash" is passed over in first place; elsewhere it has no known suffix and
    // lands in Ignored. The first character or campaign file wins: "nosplash a.vm5 b.vw3" opens
    // a.vm5 and reports b.vw3.
    for (qsizetype i = 0; i < positional.size(); ++i) {
        if (i == 0 && positional[i] == "nosplash") continue;
        const QString suffix = QFileInfo(positional[i]).suffix().toLower();
        if (!options.File && (suffix == "vm5" || suffix == "vw3"))
            options.File = positional[i];
        else
            options.Ignored << QString("argument \"%1\"").arg(positional[i]);
    }
    options.HelpText = parser.helpText();
    return options;
}

int RunProgram(int argc, char* argv[]) {
    RestoreLaunchEnvironment();
    Random::SeedFromClock();
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vessmark3e");
    QApplication::setApplicationName("Vessmark 3.5e");
    QApplication::setApplicationVersion(VESSMARK_VERSION);

    // Read from the application object rather than argv, after Qt has taken out the options it
    // handles itself.
    const TStartOptions options = ReadStartOptions(QApplication::arguments());
    if (options.Help) {
        std::fputs(qPrintable(options.HelpText), stdout);
        return 0;
    }
    if (options.Version) {
        std::printf("%s %s\n", qPrintable(QApplication::applicationName()), VESSMARK_VERSION);
        return 0;
    }
    // The icon atlas is decoded while the window is built; the style's own icons wait until shown.
    PreloadProgramIcons();
    TLazyIconStyle::Install();
    for (const QString& ignored : options.Ignored)
        std::fprintf(stderr, "vessmark: ignored: %s\n", qPrintable(ignored));
    if (options.CampaignDir) SetCampaignsFolder(options.CampaignDir->toStdString());
    // Installed, the user's characters, sheets and campaigns live in his own folders.
    SetUserLocations(
        TUserLocations{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(),
                       QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()});

    if (TSplash::Wanted(QApplication::arguments())) TSplash::Run(VESSMARK_VERSION);

    // Declared outside the block below, so it outlives the world and the window and is still
    // installed while they are destroyed.
    TMessageBoxUserInterface ui;
    SetUserInterface(&ui);
    int result = 0;
    {
        // Locals are destroyed in reverse order: the loading object goes before the window, and
        // the window before the world it was given.
        TWorld world;
        TMain main(world);
        TLoading loading(&main);
        main.show();
        if (options.File) {
            const QString file = QFileInfo(*options.File).absoluteFilePath();
            if (QFileInfo(file).suffix().toLower() == "vw3")
                main.OpenCampaignFile(file);
            else
                main.OpenCharacterFile(file);
        }
        QuitOnFirstTurnIfAsked();
        result = app.exec();
    }
    // Unset before `ui` goes out of scope, so no pointer to a destroyed object stays installed.
    SetUserInterface(nullptr);
    return result;
}
