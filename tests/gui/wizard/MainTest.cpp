/*
 * Runs the main window through start-up, menus, saving, loading, page navigation, preview, sheet
 * output and exit, with scripted answers in place of a user. A program folder with two good
 * campaigns and a broken one is built once and shared by the tests. A test first arranges settings
 * and folders, then calls Start, queues the file names and answers it needs, and triggers an
 * action by its object name. What the program asked or said is then read from the recorded
 * messages, questions, warnings and dialog requests. Queueing has to come before the trigger,
 * because the answers are used while the action runs.
 */
#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <memory>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/Loading.h"
#include "gui/common/WindowFrame.h"
#include "gui/output/Preview.h"
#include "gui/tools/DiceRolls.h"
#include "gui/wizard/About.h"
#include "gui/wizard/Main.h"
#include "gui/wizard/Splash.h"
#include "gui/wizard/StartUp.h"
#include "model/Hint.h"
#include "model/Random.h"
#include "model/Skills.h"
#include "model/UserInterface.h"
#include "support/Campaign.h"
#include "support/gui/GuiSession.h"

using Answer = TUserInterface::Answer;

namespace {
// These texts are compared with what the program says, so a change of wording there has to be made
// here too.
const char* const NoCampaign =
    "Cannot find corerules.vw3, please make sure its located in the campaigns\\ subdirectory.";
const char* const SaveQuestion = "Do you want to save your character before exiting?";
const char* const OverwriteQuestion = "This file already exists. overwrite?";

// Writes a world with one race and one class. The race is what tells the campaigns apart in the
// tests: Human means Core, Elf means Other. Both have a Fighter, so FindClass("Fighter") works in
// either.
void WriteCampaign(const std::filesystem::path& file, const std::string& name, const std::string& race) {
    TWorld world;
    world.CampaignName = name;
    testcampaign::AddRace(world, race);
    testcampaign::AddClass(world, "Fighter", 10, testcampaign::Bab::Full, testcampaign::GoodFort, 2);
    world.SaveToFile(file);
}

// Reads in binary so that the bytes arrive unchanged. A missing file gives an empty string, which
// also differs from "old"; callers that must tell the two apart check that the file exists first.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

// The real main window, off screen, in a program folder of its own.
class MainTest : public QObject {
    Q_OBJECT
public slots:
    // Receives file URLs in place of the desktop's own program, so a test can compare what would
    // have been opened. It is invoked by name and therefore has to be a slot. It stands outside
    // the private slots, which Qt Test takes as test functions.
    void OpenUrl(const QUrl& url) { FOpenedUrls << url; }

private slots:
    // Runs once, before the first test. The campaigns written here are shared by all tests, so a
    // test that adds one has to take it away again.
    void initTestCase() {
        FProgram = Session().MakeProgram("main", [](const std::filesystem::path& file) {
            WriteCampaign(file, "Core", "Human");
            WriteCampaign(file.parent_path() / "other.vw3", "Other", "Elf");
            std::ofstream(file.parent_path() / "broken.vw3") << "VessmarkWorldfilev1.00 and then nonsense";
        });
        std::filesystem::create_directories(FProgram / "help");
        std::ofstream(FProgram / "help" / "index.html") << "<html></html>";
        // Lies in the program folder itself, because cleanup deletes the characters folder after
        // each test.
        std::ofstream(FProgram / "broken.vm5") << "not a character at all";
        QDesktopServices::setUrlHandler("file", this, "OpenUrl");
    }
    // The handler refers to this object, so it is taken back before the object goes.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }

    void init() {
        // Runs before each test and each data row. The opened URLs are this class's own record and
        // are cleared separately from the session's.
        Session().Reset(FProgram);
        FOpenedUrls.clear();
    }
    void cleanup() {
        // The window goes before the world it was started with, since it still refers to the world
        // while it closes down.
        FMain.reset();
        FWorld.reset();
        // With an error code the removal does not throw, so a test that left no characters folder
        // ends normally.
        std::error_code ignored;
        std::filesystem::remove_all(FProgram / "characters", ignored);
    }

    // An empty lastCampaign means that the setting is not written at all. An empty message means
    // that start-up must say nothing. The status and the first race together show which campaign
    // was really loaded, not just which one was named.
    void startUpChoosesTheCampaign_data() {
        QTest::addColumn<QString>("lastCampaign");
        QTest::addColumn<bool>("emptyFolder");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("firstRace");
        QTest::addColumn<QString>("message");
        const QString campaigns = QString::fromStdString((FProgram / "campaigns").string());
        QTest::newRow("no settings: the default") << QString() << false << "Campaign: Core"
                                                  << "Human"
                                                  << "";
        QTest::newRow("last campaign as stored") << campaigns + "/other.vw3" << false << "Campaign: Other"
                                                 << "Elf"
                                                 << "";
        // The stored folder does not exist, so only the last part, other.vw3, can lead to the
        // campaign in the program's own folder.
        QTest::newRow("moved: by its file name") << "/gone/away/other.vw3" << false << "Campaign: Other"
                                                 << "Elf"
                                                 << "";
        // Backslashes separate folders only on Windows. Elsewhere the whole text is one file name
        // to the standard library, so finding other.vw3 in it needs splitting at backslashes as
        // well.
        QTest::newRow("windows path: by its file name")
            << "C:\\Vessmark\\campaigns\\other.vw3" << false << "Campaign: Other"
            << "Elf"
            << "";
        QTest::newRow("missing: the default") << "/gone/away/lost.vw3" << false << "Campaign: Core"
                                              << "Human"
                                              << "";
        QTest::newRow("broken: says why, then the default")
            << campaigns + "/broken.vw3" << false << "Campaign: Core"
            << "Human"
            << "Cannot load the campaign";
        // Even the default is missing here, so the status line and the race list stay empty and
        // the single message says what to look for.
        QTest::newRow("no campaign at all") << QString() << true << QString() << QString() << NoCampaign;
    }
    void startUpChoosesTheCampaign() {
        QFETCH(QString, lastCampaign);
        QFETCH(bool, emptyFolder);
        QFETCH(QString, status);
        QFETCH(QString, firstRace);
        QFETCH(QString, message);
        QTemporaryDir empty;
        // The folder and the setting have to be in place before Start, because the campaign is
        // chosen while the window starts.
        if (emptyFolder) SetCampaignsFolder(empty.path().toStdString());
        if (!lastCampaign.isEmpty()) QSettings("Vessmark3e").setValue("lastcampaign", lastCampaign);

        Start();
        QCOMPARE(Label("Panel7")->text(), status);
        auto* races = Find<QComboBox>("RaceSelector");
        QCOMPARE(races->count() > 0 ? races->itemText(0) : QString(), firstRace);
        QCOMPARE(FUi.Messages.size(), message.isEmpty() ? size_t(0) : size_t(1));
        // Only the beginning is compared, as the broken campaign's message goes on with the
        // reason.
        if (!message.isEmpty()) QVERIFY(QString::fromStdString(FUi.Messages[0]).startsWith(message));
        QVERIFY(FMain->windowTitle().startsWith("Vessmark 3.5e - "));
        QVERIFY(FMain->windowTitle().endsWith("Creating"));
        // A new character has no class yet, so there is nothing to select.
        QVERIFY(!Find<QComboBox>("ClassSelector")->isEnabled());
        for (const char* folder : {"campaigns", "characters", "charactersheets"})
            QVERIFY(std::filesystem::is_directory(FProgram / folder));
        // Removes the two folders that start-up creates, so that the next row proves again that
        // they are made. The campaigns folder stays, since it holds the files of all tests.
        for (const char* folder : {"characters", "charactersheets"})
            std::filesystem::remove_all(FProgram / folder);
    }

    // Element 0 is the program's name, so the word counts only as element 1 and only in lower
    // case.
    void splashIsSkippedOnlyByTheExactFirstArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("splash");
        QTest::newRow("no argument") << QStringList{"vessmark"} << true;
        QTest::newRow("nosplash") << QStringList{"vessmark", "nosplash"} << false;
        QTest::newRow("other case") << QStringList{"vessmark", "NoSplash"} << true;
        QTest::newRow("second argument") << QStringList{"vessmark", "x", "nosplash"} << true;
    }
    void splashIsSkippedOnlyByTheExactFirstArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, splash);
        QCOMPARE(TSplash::Wanted(arguments), splash);
    }

    // The program reads what it understands of its command line and starts anyway.
    void startOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("campaignDir");
        QTest::addColumn<QStringList>("ignored");
        QTest::addColumn<bool>("help");
        QTest::addColumn<QString>("file");
        QTest::newRow("nosplash") << QStringList{"vessmark", "nosplash"} << "" << QStringList{} << false
                                  << "";
        // Read as a bundle, -nosplash would be the options n, o, s and so on, with a remark for
        // each letter. Read as one long name it gives a single remark.
        QTest::newRow("single dash is not a bundle of letters")
            << QStringList{"vessmark", "-nosplash"} << "" << QStringList{"unknown option \"nosplash\""}
            << false << "";
        QTest::newRow("unknown option") << QStringList{"vessmark", "nosplash", "--foo"} << ""
                                        << QStringList{"unknown option \"foo\""} << false << "";
        // An unknown option must not stop the reading: the folder after it still arrives as /c.
        QTest::newRow("unknown option beside a known one")
            << QStringList{"vessmark", "--foo", "--campaign-dir", "/c"} << "/c"
            << QStringList{"unknown option \"foo\""} << false << "";
        QTest::newRow("a second argument") << QStringList{"vessmark", "nosplash", "extra"} << ""
                                           << QStringList{"argument \"extra\""} << false << "";
        QTest::newRow("help") << QStringList{"vessmark", "--help"} << "" << QStringList{} << true << "";
        // A character or campaign, alone or after "nosplash"; a second file is not opened.
        QTest::newRow("character") << QStringList{"vessmark", "hero.vm5"} << "" << QStringList{} << false
                                   << "hero.vm5";
        // The upper-case ending shows that the file type is recognised regardless of case, and
        // that the path is passed on as typed.
        QTest::newRow("nosplash, campaign") << QStringList{"vessmark", "nosplash", "/c/Realm.VW3"} << ""
                                            << QStringList{} << false << "/c/Realm.VW3";
        QTest::newRow("second file") << QStringList{"vessmark", "a.vm5", "b.vw3"} << ""
                                     << QStringList{"argument \"b.vw3\""} << false << "a.vm5";
        QTest::newRow("not a character or campaign") << QStringList{"vessmark", "nosplash", "notes.txt"} << ""
                                                     << QStringList{"argument \"notes.txt\""} << false << "";
    }
    void startOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, campaignDir);
        QFETCH(QStringList, ignored);
        QFETCH(bool, help);
        QFETCH(QString, file);
        const TStartOptions options = ReadStartOptions(arguments);
        // value_or turns an absent value into an empty string, so the rows need no separate column
        // for "not given".
        QCOMPARE(options.CampaignDir.value_or(QString()), campaignDir);
        QCOMPARE(options.Ignored, ignored);
        QCOMPARE(options.Help, help);
        QCOMPARE(options.File.value_or(QString()), file);
        // Checked in every row, so the help text has to be filled in even when --help is not among
        // the arguments.
        QVERIFY(options.HelpText.contains("--campaign-dir"));
    }

    // Starts with a path whose folder is gone. At exit the setting must hold the path of the
    // campaign that was actually loaded, so the next start finds it directly.
    void settingsAreWrittenAtExit() {
        QSettings("Vessmark3e").setValue("lastcampaign", "/gone/away/other.vw3");
        Start();
        // An unmodified character closes without the question whether to save, so no answer has to
        // be queued.
        FMain->Character().Modified = false;
        QVERIFY(FMain->close());
        QSettings settings("Vessmark3e");
        QCOMPARE(settings.value("lastcampaign").toString(),
                 QString::fromStdString((FProgram / "campaigns" / "other.vw3").string()));
        QVERIFY(settings.contains("CharPreview") && settings.contains("CharPreviewX") &&
                settings.contains("CharPreviewY"));
    }

    void withoutPreviewSettingsThePreviewOpensBelowWhenThereIsRoom() {
        Start();
        // Works out the expected result from the screen the test runs on. On a screen 800 high, a
        // framed window of 699 leaves room (799 < 800) and one of 700 does not. The menu entry's
        // check mark has to agree with the window.
        const bool room = FramedSize(*FMain).height() + 100 < FMain->screen()->geometry().height();
        QCOMPARE(FMain->PreviewWindow() != nullptr, room);
        QCOMPARE(Action("ShowCharacterPreview")->isChecked(), room);
    }

    // The stored place lies far to the right and far above any usual screen. The frame is compared
    // rather than the content, so the title bar has to be reachable too.
    void aPreviewPlaceOffTheScreenIsPulledBackOnIt() {
        QSettings settings("Vessmark3e");
        settings.setValue("CharPreview", true);
        settings.setValue("CharPreviewX", 20000);
        settings.setValue("CharPreviewY", -20000);
        Start();
        TPreview* preview = FMain->PreviewWindow();
        QVERIFY(preview);
        QVERIFY(FMain->screen()->availableGeometry().contains(preview->frameGeometry()));
    }

    // The first column is the action's object name, by which Action finds it. An ampersand marks
    // the access key and is part of the compared caption. An empty shortcut means that the action
    // must have none.
    void menusHaveTheirCaptionsAndShortcuts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("campaign") << "SelectCampaignsetting1"
                                  << "Select Campaign..."
                                  << "";
        QTest::newRow("new") << "NewCharacter1"
                             << "New Character"
                             << "";
        QTest::newRow("open") << "LoadCharacter1"
                              << "&Open..."
                              << "Ctrl+L";
        QTest::newRow("save") << "SaveCharacter1"
                              << "&Save"
                              << "Ctrl+S";
        QTest::newRow("save as") << "SaveAs1"
                                 << "Save &As..."
                                 << "";
        QTest::newRow("sheet") << "GenerateCharactersheet1"
                               << "Generate Charactersheet..."
                               << "Ctrl+E";
        QTest::newRow("exit") << "Exit1"
                              << "&Exit"
                              << "";
        QTest::newRow("preview") << "ShowCharacterPreview"
                                 << "Character Preview Window"
                                 << "";
        QTest::newRow("customize") << "Customize1"
                                   << "Customize Campaign... (DM only)"
                                   << "";
        QTest::newRow("dice") << "DiceRoller1"
                              << "&Dice Roller..."
                              << "";
        QTest::newRow("help") << "Help1"
                              << "Help"
                              << "F1";
        QTest::newRow("undo") << "Undo1"
                              << "Undo"
                              << "Ctrl+Z";
        QTest::newRow("redo") << "Redo1"
                              << "Redo"
                              << "Ctrl+Shift+Z";
        QTest::newRow("about") << "About1"
                               << "&About..."
                               << "";
    }
    void menusHaveTheirCaptionsAndShortcuts() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        Start();
        QAction* action = Action(name);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut().toString(), shortcut);
    }

    void menusAndSeparatorsInOrder() {
        Start();
        // Turns each menu into one line, its title and then its entries, with a dash for a
        // separator. A single comparison then covers order, grouping and captions, and a failure
        // shows the lines that differ.
        QStringList seen;
        for (QAction* menu : FMain->menuBar()->actions()) {
            QStringList items;
            for (QAction* item : menu->menu()->actions())
                items << (item->isSeparator() ? "-" : item->text());
            seen << menu->text() + ": " + items.join(" | ");
        }
        QCOMPARE(seen,
                 QStringList({"&File: Select Campaign... | - | New Character | - | &Open... | &Save | Save "
                              "&As... | - | Generate Charactersheet... | - | &Exit",
                              "Edit: Undo | Redo",
                              "Config: Character Preview Window | - | Customize Campaign... (DM only)",
                              "Tools: &Dice Roller...", "&Help: Help | - | &About..."}));
    }

    void titleShowsNameClassesAndLevel() {
        Start();
        TCharacter& character = FMain->Character();
        // Without a name and a class the title falls back to "Creating".
        character.SetName("");
        FMain->UpdateAll();
        QCOMPARE(FMain->windowTitle(), QString("Vessmark 3.5e - Creating"));
        character.SetName("Bob");
        character.AddClass(FWorld->FindClass("Fighter"));
        FMain->UpdateAll();
        // The two spaces before the 1 belong to the expected title.
        QCOMPARE(FMain->windowTitle(), QString("Vessmark 3.5e - Bob -  1 Fighter (Level 1)"));
    }

    void newCharacterAsksFirst_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK resets") << true;
        QTest::newRow("Cancel keeps") << false;
    }
    void newCharacterAsksFirst() {
        QFETCH(bool, ok);
        Start();
        FMain->Character().AddClass(FWorld->FindClass("Fighter"));
        FMain->UpdateAll();
        // Queued first, because the question is asked and answered inside trigger.
        FUi.QueueAnswer(ok ? Answer::Ok : Answer::Cancel);
        Action("NewCharacter1")->trigger();
        // Asked with the warning sign: OK destroys the character.
        QCOMPARE(FUi.Warnings,
                 std::vector<std::string>{"Are you sure you want to create a new character? (This "
                                          "will destroy your current character)"});
        QCOMPARE(FMain->Character().Classes.Count(), ok ? 0 : 1);
        // OK leaves a character without a class, which marks the first page again. After Cancel
        // the Fighter is still there, so the page stays unmarked.
        QCOMPARE(FMain->NavigationMarked(PageDefault), ok);
    }

    // Follows one character through its first save, a second save and a cancelled Save As. The
    // chosen name differs from the proposed one in its first letter, so FileName is seen to come
    // from the dialog and not from the proposal.
    void saveAsProposesTheNameAndWritesTheFile() {
        Start();
        FMain->Character().SetName("Bob");
        const QString file = CharacterPath("bob.vm5");
        FDialogs.SetNextFileName(file);
        Action("SaveCharacter1")->trigger(); // never saved: Save runs Save As
        QCOMPARE(FDialogs.Requests.size(), size_t(1));
        const TFileDialogRequest& request = FDialogs.Requests[0];
        QVERIFY(request.Save);
        QCOMPARE(request.Proposed, QString("Bob.vm5"));
        QCOMPARE(request.Filter, QString("Vessmark Character(*.vm5)"));
        QCOMPARE(request.DefaultSuffix, QString("vm5"));
        QCOMPARE(request.Folder, QString::fromStdString((FProgram / "characters").string()));
        QCOMPARE(FMain->FileName(), file);
        QVERIFY(ReadAll(file.toStdString()).find(TCharacter::Magic) != std::string::npos);

        // Saved once: Save writes without a dialog; Save As proposes the file.
        std::filesystem::remove(file.toStdString());
        Action("SaveCharacter1")->trigger();
        QCOMPARE(FDialogs.Requests.size(), size_t(1));
        QVERIFY(std::filesystem::exists(file.toStdString()));
        // No file name is queued, which counts as a cancelled dialog. The proposal is now the full
        // path of the saved file instead of the character's name, and cancelling keeps that path.
        Action("SaveAs1")->trigger(); // the dialog is cancelled
        QCOMPARE(FDialogs.Requests.back().Proposed, file);
        QCOMPARE(FMain->FileName(), file);
    }

    void saveAsOverAnExistingFile_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("Yes overwrites") << int(Answer::Yes) << true;
        QTest::newRow("No keeps the file") << int(Answer::No) << false;
        QTest::newRow("Cancel keeps the file") << int(Answer::Cancel) << false;
    }
    void saveAsOverAnExistingFile() {
        QFETCH(int, answer);
        QFETCH(bool, written);
        Start();
        const QString file = CharacterPath("old.vm5");
        // Start has made the characters folder, so the file can be created directly. Its content
        // "old" is the mark by which an overwritten file is told from a kept one.
        std::ofstream(file.toStdString()) << "old";
        FDialogs.SetNextFileName(file);
        FUi.QueueAnswer(Answer(answer));
        Action("SaveAs1")->trigger();
        QCOMPARE(FUi.Questions.back(), std::string(OverwriteQuestion));
        QCOMPARE(ReadAll(file.toStdString()) != "old", written);
        // After No or Cancel the character must not be tied to the refused file, or a later Save
        // would write over it without a question.
        QCOMPARE(FMain->FileName(), written ? file : QString());
    }

    // Saves once successfully, so that there is a file name and a content which the failed save
    // could damage.
    void failedSaveKeepsEverythingAndTheWindowOpen() {
        Start();
        const QString good = CharacterPath("good.vm5");
        FDialogs.SetNextFileName(good);
        Action("SaveAs1")->trigger();
        QCOMPARE(FMain->FileName(), good);
        const std::string before = ReadAll(good.toStdString());

        // A folder that does not exist cannot be written into.
        const QString bad = CharacterPath("missing/folder/bad.vm5");
        FDialogs.SetNextFileName(bad);
        Action("SaveAs1")->trigger();
        QCOMPARE(FUi.Messages.size(), size_t(1));
        // The file and the reason, each said once.
        const QString said = QString::fromStdString(FUi.Messages[0]);
        QCOMPARE(said, "Cannot save " + bad + ": No such file or directory");
        QCOMPARE(FMain->FileName(), good);
        // The failed save must leave the character marked as changed, so that closing still asks
        // about it.
        QVERIFY(FMain->Character().Modified);
        QCOMPARE(ReadAll(good.toStdString()), before);

        // Yes at exit with a save that fails: the window stays open.
        FUi.QueueAnswer(Answer::Yes);
        // The current file is good.vm5, where a save would succeed. The expected failure shows
        // that Yes at exit takes its file from the dialog.
        FDialogs.SetNextFileName(bad);
        QVERIFY(!FMain->close());
        QCOMPARE(FUi.Messages.size(), size_t(2));
    }

    void closeQueryAnswers_data() {
        // The answers are used in order: the first for the question at exit, the second for the
        // question about overwriting. With fileChosen false no name is queued, and the dialog
        // counts as cancelled.
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("fileChosen");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Cancel stays") << QList<int>{int(Answer::Cancel)} << false << false << false << false;
        QTest::newRow("No closes") << QList<int>{int(Answer::No)} << false << false << true << false;
        QTest::newRow("Yes, dialog cancelled, stays")
            << QList<int>{int(Answer::Yes)} << false << false << false << false;
        QTest::newRow("Yes, saved, closes") << QList<int>{int(Answer::Yes)} << true << false << true << true;
        // Not overwriting is not saving: the window stays, so the character is not lost.
        QTest::newRow("Yes, No to overwrite, stays unsaved")
            << QList<int>{int(Answer::Yes), int(Answer::No)} << true << true << false << false;
        QTest::newRow("Yes, Cancel to overwrite, stays unsaved")
            << QList<int>{int(Answer::Yes), int(Answer::Cancel)} << true << true << false << false;
    }
    void closeQueryAnswers() {
        QFETCH(QList<int>, answers);
        QFETCH(bool, fileChosen);
        QFETCH(bool, fileExists);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        Start();
        const QString file = CharacterPath("exit.vm5");
        std::filesystem::remove(file.toStdString());
        if (fileExists) std::ofstream(file.toStdString()) << "old";
        if (fileChosen) FDialogs.SetNextFileName(file);
        for (int answer : answers)
            FUi.QueueAnswer(Answer(answer));
        // close returns false when the window refuses to go, so this compares the decision itself.
        QCOMPARE(FMain->close(), closes);
        // The first question is checked, because a question about overwriting may have followed
        // it.
        QCOMPARE(FUi.Questions.front(), std::string(SaveQuestion));
        // The existence test is needed because ReadAll gives an empty string for a missing file,
        // which would otherwise pass as a saved character.
        QCOMPARE(std::filesystem::exists(file.toStdString()) && ReadAll(file.toStdString()) != "old", saved);
    }

    // A finished save does not silence the question at exit. Cancel is enough to see that it was
    // asked, and the window stays open.
    void closingAfterASaveStillAsks() {
        Start();
        FDialogs.SetNextFileName(CharacterPath("saved.vm5"));
        Action("SaveAs1")->trigger();
        FUi.QueueAnswer(Answer::Cancel);
        QVERIFY(!FMain->close());
        QCOMPARE(FUi.Questions.back(), std::string(SaveQuestion));
    }

    void openLoadsACharacterAndABadFileChangesNothing() {
        Start();
        // The reference is used again after New Character and Open, so both have to change this
        // object in place and not replace it.
        TCharacter& character = FMain->Character();
        character.SetName("Saved Hero");
        character.AddClass(FWorld->FindClass("Fighter"));
        FMain->UpdateAll();
        const QString file = CharacterPath("hero.vm5");
        FDialogs.SetNextFileName(file);
        Action("SaveAs1")->trigger();

        FUi.QueueAnswer(Answer::Ok);
        Action("NewCharacter1")->trigger();
        QCOMPARE(character.Classes.Count(), 0);

        FDialogs.SetNextFileName(QString::fromStdString((FProgram / "broken.vm5").string()));
        // Taken after New Character, so it is the name of the fresh character that the broken file
        // must leave alone.
        const std::string name = character.GetName();
        Action("LoadCharacter1")->trigger();
        QCOMPARE(FUi.Messages.size(), size_t(1));
        QCOMPARE(character.GetName(), name);
        // New Character dropped hero.vm5, and the failed load must not put broken.vm5 in its
        // place.
        QCOMPARE(FMain->FileName(), QString());

        FDialogs.SetNextFileName(file);
        Action("LoadCharacter1")->trigger();
        // Still the one message of the broken file: a good load says nothing.
        QCOMPARE(FUi.Messages.size(), size_t(1));
        QCOMPARE(character.GetName(), std::string("Saved Hero"));
        QCOMPARE(character.Classes.Count(), 1);
        QCOMPARE(FMain->FileName(), file);
        // Loading has to refill the class selector by itself, since the test does not call
        // FillClassSelector.
        QVERIFY(Find<QComboBox>("ClassSelector")->isEnabled());
        QCOMPARE(FMain->windowTitle(), QString("Vessmark 3.5e - Saved Hero -  1 Fighter (Level 1)"));
        QCOMPARE(FDialogs.Requests.back().Filter, QString("Vessmark Character(*.vm5)"));
    }

    // A character of another campaign brings that campaign's domains to the Magic page.
    void openingACharacterOfAnotherCampaignRefillsTheDomains() {
        const std::filesystem::path gods = FProgram / "campaigns" / "gods.vw3";
        const std::filesystem::path file = FProgram / "characters" / "pious.vm5";
        {
            // A world of its own, used only to write the two files. It ends with this block, so
            // what the window shows later can only come from the files. The character is declared
            // after the world it refers to and is destroyed before it.
            TWorld world;
            world.CampaignName = "Gods";
            testcampaign::AddRace(world, "Human");
            testcampaign::AddClass(world, "Fighter", 10, testcampaign::Bab::Full, testcampaign::GoodFort, 2);
            for (const char* domain : {"Zero", "Air", "Fire", "Luck"})
                world.FindOrCreateDomain(domain);
            world.SaveToFile(gods);
            TCharacter pious(world);
            // Only the file name is stored. Opening the character has to find it in the campaigns
            // folder.
            pious.CampaignFile = "gods.vw3";
            pious.SetRace(world.FindRace("Human"));
            pious.AddClass(world.FindClass("Fighter"));
            pious.Domain1 = "Fire";
            pious.Domain2 = "Luck";
            // Start has not run yet, and cleanup removed this folder after the previous test, so
            // it has to be made here.
            std::filesystem::create_directories(file.parent_path());
            pious.SaveToFile(file);
        }
        Start();
        auto* first = Find<QComboBox>("SelDomain1");
        auto* second = Find<QComboBox>("SelDomain2");
        // The Core campaign has no domains, so whatever is offered later was filled in by the
        // load.
        QCOMPARE(first->count(), 0);
        FDialogs.SetNextFileName(QString::fromStdString(file.string()));
        Action("LoadCharacter1")->trigger();
        // Removed before the checks, because a failed check returns from the test at once and
        // would leave the campaign behind for the tests that follow.
        std::filesystem::remove(gods);
        QCOMPARE(FWorld->CampaignName, std::string("Gods"));
        // The campaign's first domain is never offered.
        for (QComboBox* box : {first, second}) {
            QStringList offered;
            for (int i = 0; i < box->count(); ++i)
                offered << box->itemText(i);
            // The extra parentheses keep the commas inside the braces from being read as separate
            // arguments of the macro.
            QCOMPARE(offered, (QStringList{"Air", "Fire", "Luck"}));
        }
        QCOMPARE(first->currentText(), QString("Fire"));
        QCOMPARE(second->currentText(), QString("Luck"));
    }

    void campaignSelection_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("reset");
        QTest::newRow("dialog cancelled") << QString() << true << "Campaign: Core" << false;
        QTest::newRow("warning cancelled") << "other.vw3" << false << "Campaign: Core" << false;
        // The warning is accepted here and the load then fails. The character must keep its class,
        // so nothing may be cleared before the new world has been read.
        QTest::newRow("broken file") << "broken.vw3" << true << "Campaign: Core" << false;
        QTest::newRow("loaded") << "other.vw3" << true << "Campaign: Other" << true;
    }
    void campaignSelection() {
        QFETCH(QString, file);
        QFETCH(bool, ok);
        QFETCH(QString, status);
        QFETCH(bool, reset);
        Start();
        FMain->Character().AddClass(FWorld->FindClass("Fighter"));
        FMain->UpdateAll();
        if (!file.isEmpty())
            FDialogs.SetNextFileName(QString::fromStdString((FProgram / "campaigns").string()) + "/" + file);
        // The dialog comes before the warning, so in the row where the dialog is cancelled this
        // answer is left unused.
        FUi.QueueAnswer(ok ? Answer::Ok : Answer::Cancel);
        Action("SelectCampaignsetting1")->trigger();
        QCOMPARE(FDialogs.Requests.back().Filter, QString("Vessmark Campaign World(*.vw3)"));
        QCOMPARE(FDialogs.Requests.back().DefaultSuffix, QString("vw3"));
        QCOMPARE(QString::fromStdString(FWorld->StatusText()), status);
        QCOMPARE(FMain->Character().Classes.Count(), reset ? 0 : 1);
        if (file == "broken.vw3") QCOMPARE(FUi.Messages.size(), size_t(1));
        if (!file.isEmpty())
            QCOMPARE(FUi.Warnings,
                     std::vector<std::string>{"This will clear the current character. Do you wish "
                                              "to load this campaign setting?"});
        // Elf exists only in the Other campaign, so the race list must have been refilled from the
        // new world.
        if (reset) QCOMPARE(Find<QComboBox>("RaceSelector")->itemText(0), QString("Elf"));
    }

    void statusLineClickSelectsACampaignAndShowsItsName() {
        Start();
        QLabel* status = Label("Panel7");
        // Puts a foreign text on the line, so that the campaign's name can only have come back
        // through the mouse movement.
        FMain->SetStatus("something");
        QTest::mouseMove(status);
        QCOMPARE(status->text(), QString("Campaign: Core"));
        QTest::mouseClick(status, Qt::LeftButton);
        // One request shows that the click opened the file dialog. No name is queued, so it ends
        // as cancelled and changes nothing.
        QCOMPARE(FDialogs.Requests.size(), size_t(1));
    }

    void navigationButtonsAndPages() {
        Start();
        auto* pages = Find<QStackedWidget>("Pages");
        auto* prev = Find<QPushButton>("PrevBtn");
        auto* next = Find<QPushButton>("NextBtn");
        QCOMPARE(pages->count(), int(PageCount));
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(!prev->isEnabled() && next->isEnabled());
        const QStringList captions = {"Default",    "Abilities", "Class", "Skills",  "Feats",
                                      "Speech",     "Shop",      "Equip", "Magic",   "Spells",
                                      "Appearance", "History",   "Goals", "Finished"};
        // Listed in page order, which is not the order of the numbers: the third page, Class,
        // belongs to BtnNav6. The index in this list is the page number.
        const QStringList buttons = {"BtnNav1",  "BtnNav2",  "BtnNav6",  "BtnNav3", "BtnNav4",
                                     "BtnNav5",  "BtnNav7",  "BtnNav8",  "BtnNav9", "BtnNav10",
                                     "BtnNav11", "BtnNav12", "BtnNav13", "BtnNav14"};
        int lastY = -1;
        for (int page = 0; page < PageCount; ++page) {
            auto* button = Find<QToolButton>(buttons[page]);
            QVERIFY(button->y() > lastY); // stacked in page order
            lastY = button->y();
            button->click();
            QCOMPARE(pages->currentIndex(), page);
            QCOMPARE(pages->currentWidget()->windowTitle(), captions[page]);
            // Goes through all the buttons, so a second one that stays checked is found too.
            for (const QString& other : buttons)
                QCOMPARE(Find<QToolButton>(other)->isChecked(), other == buttons[page]);
        }
        QVERIFY(prev->isEnabled() && !next->isEnabled());
        // The button is disabled on the last page, so the click has no effect and the page stays
        // at 13 of 0 to 13.
        next->click(); // no wrap
        QCOMPARE(pages->currentIndex(), PageCount - 1);
        prev->click();
        QCOMPARE(pages->currentIndex(), PageCount - 2);
        // One step back from the last page is Goals. The checked button has to follow Prev and
        // Next as well as its own clicks.
        QVERIFY(Find<QToolButton>("BtnNav13")->isChecked());
        Find<QToolButton>("BtnNav1")->click();
        prev->click();
        QCOMPARE(pages->currentIndex(), 0);
    }

    void markersFollowTheCharacter() {
        Start();
        QVERIFY(FMain->NavigationMarked(PageDefault)); // no class
        // A new character has no goals written down, which marks that page just as the missing
        // class marks the first.
        QVERIFY(FMain->NavigationMarked(PageGoals));
        QVERIFY(!FMain->NavigationMarked(PageShop));
        FMain->Character().AddClass(FWorld->FindClass("Fighter"));
        FMain->FillClassSelector();
        FMain->UpdateAll();
        QVERIFY(!FMain->NavigationMarked(PageDefault));
        QVERIFY(Find<QComboBox>("ClassSelector")->isEnabled());
        QVERIFY(FMain->NavigationMarked(PageSkills)); // fresh skill points
        QVERIFY(FMain->NavigationMarked(PageFeats));  // a first-level feat

        auto* goals = Find<QPlainTextEdit>("Goals");
        Find<QToolButton>("BtnNav13")->click();
        // Typing goes through the page's own change handling, with no UpdateAll in the test. The
        // marker and the character's text have to follow the key at once.
        QTest::keyClick(goals, Qt::Key_A);
        QVERIFY(!FMain->NavigationMarked(PageGoals));
        QCOMPARE(FMain->Character().Goals, std::string("a"));
        QTest::keyClick(goals, Qt::Key_Backspace);
        QVERIFY(FMain->NavigationMarked(PageGoals));
        // A marked page shows as red text on its button and an unmarked one as black. Goals is
        // empty again here, while the last page has no mark.
        QCOMPARE(Find<QToolButton>("BtnNav13")->palette().color(QPalette::ButtonText), QColor(Qt::red));
        QCOMPARE(Find<QToolButton>("BtnNav14")->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }

    void classSelectorKeepsItsClassByName() {
        Start();
        TCharacter& character = FMain->Character();
        auto* fighter = FWorld->FindClass("Fighter");
        // Added to the loaded world in memory only, so the shared campaign file keeps its single
        // class.
        auto* wizard = FWorld->FindOrCreateClass("Wizard");
        character.AddClass(fighter);
        character.AddClass(wizard);
        FMain->FillClassSelector();
        auto* selector = Find<QComboBox>("ClassSelector");
        QCOMPARE(selector->count(), 2);
        selector->setCurrentIndex(1);
        // Refilling rebuilds the entries. The choice has to survive by name, or the selector would
        // jump back to Fighter.
        FMain->FillClassSelector();
        QCOMPARE(selector->currentText(), QString("Wizard"));
        delete character.Classes[1]; // the trained class leaves its list
        // The selector still held the deleted class. It has to give null here, before any refill,
        // and not a pointer to the freed object.
        QCOMPARE(FMain->SelectedClass(), nullptr);
        FMain->FillClassSelector();
        QCOMPARE(selector->currentText(), QString("Fighter"));
        delete character.Classes[0];
        FMain->FillClassSelector();
        QCOMPARE(selector->count(), 0);
        QVERIFY(!selector->isEnabled());
        // With no class left, both skill point labels show a dash and not a number of the deleted
        // class.
        QCOMPARE(Label("ClassSP")->text(), QString("-"));
        QCOMPARE(Label("CombinedSP")->text(), QString("-"));
    }

    void hintPanelShowsRefusals() {
        Start();
        QWidget* hint = Find<QWidget>("Hint");
        QVERIFY(!hint->isVisible());
        // An empty text starts a new collection. The texts after it are gathered and joined with a
        // comma, as the expected label shows.
        ShowUnmetRequirement("");
        ShowUnmetRequirement("Your total levels cannot exceed 20.");
        ShowUnmetRequirement("No skillpoints left");
        QVERIFY(hint->isVisible());
        QCOMPARE(Label("HintTitle")->text(), QString("Unmet Requirements"));
        QCOMPARE(Label("HintText")->text(),
                 QString("Your total levels cannot exceed 20., No skillpoints left"));
        // The panel has to lie within the window's content and not run out below it.
        QVERIFY(hint->geometry().bottom() <= FMain->centralWidget()->height());

        Find<QPushButton>("NextBtn")->click(); // Next leaves it
        QVERIFY(hint->isVisible());
        Find<QToolButton>("BtnNav1")->click(); // a navigation button hides it
        QVERIFY(!hint->isVisible());

        ShowUnmetRequirement("No featpoints left");
        QVERIFY(hint->isVisible());
        // Moving the pointer onto the panel is enough to dismiss it; no click is needed.
        QTest::mouseMove(hint);
        QVERIFY(!hint->isVisible());

        ShowUnmetRequirement("");
        // While this is set, refusals are still collected in the label but the panel stays hidden.
        // The empty text before it dropped the earlier refusals, so only the new one is left.
        SuppressRequirementHint = true;
        ShowUnmetRequirement("collected only");
        QVERIFY(!hint->isVisible());
        QCOMPARE(Label("HintText")->text(), QString("collected only"));
    }

    void mouseOverShowsDescriptions() {
        Start();
        TBaseSkill* skill = FWorld->FindOrCreateSkill("Climb");
        skill->SetDescription("Scale a wall.");
        TSkillList list;
        auto* trained = new TTrainedSkill(skill, &list);
        // Gives the trained entry a text of its own, to show that the line takes the description
        // of the skill behind it. A null item, with no row under the pointer, empties the line.
        trained->SetDescription("not this");
        FMain->ListBoxMouseMove(trained);
        QCOMPARE(Label("Panel7")->text(), QString("Scale a wall."));
        FMain->ListBoxMouseMove(nullptr);
        QCOMPARE(Label("Panel7")->text(), QString());
    }

    void previewTogglesAndKeepsItsPlace() {
        QSettings settings("Vessmark3e");
        settings.setValue("CharPreview", false);
        // A stored place of 0, 0 counts as never placed, so the preview opens 64 pixels right of
        // and below the main window.
        settings.setValue("CharPreviewX", 0);
        settings.setValue("CharPreviewY", 0);
        Start();
        QAction* toggle = Action("ShowCharacterPreview");
        QVERIFY(!FMain->PreviewWindow() && !toggle->isChecked());
        toggle->trigger();
        TPreview* preview = FMain->PreviewWindow();
        QVERIFY(preview && preview->isVisible() && toggle->isChecked());
        QCOMPARE(preview->windowTitle(), QString("Character Preview"));
        QCOMPARE(preview->pos(), FMain->pos() + QPoint(64, 64)); // never placed

        // Moved before closing, because the place is remembered as an absolute position when the
        // preview goes. Closing it also has to clear the check mark and drop the window, so the
        // next trigger opens it rather than hides it.
        preview->move(FMain->pos() + QPoint(30, 40));
        preview->close(); // the user closes it
        QVERIFY(!toggle->isChecked());
        QVERIFY(!FMain->PreviewWindow());
        QCOMPARE(FMain->PreviewPosition(), FMain->pos() + QPoint(30, 40));
        toggle->trigger();
        QCOMPARE(FMain->PreviewWindow()->pos(), FMain->pos() + QPoint(30, 40));
        toggle->trigger(); // the menu hides it
        QVERIFY(!FMain->PreviewWindow());
        FMain->Character().Modified = false;
        FMain->close();
        // Read through the object made at the start: QSettings objects for the same settings share
        // their values within a program.
        QCOMPARE(settings.value("CharPreview").toBool(), false);
        QCOMPARE(settings.value("CharPreviewX").toInt(), FMain->pos().x() + 30);
    }

    // One change, one full refresh: the change events the refresh itself fires start none of their
    // own, and every page then shows numbers from the new totals.
    void aChangeRefreshesOnceAndEverythingFollowsIt() {
        Start();
        FMain->ShowPreview(true);
        TCharacter& character = FMain->Character();
        // Ability 2 is Constitution, and 10 gives no bonus. It is set before the count is taken,
        // so a refresh it may cause is not counted.
        character.BaseValues.Abilities.SetBase(2, 10);
        const int before = FMain->RefreshCount();
        TTrainedClass* fighter = character.AddClass(FWorld->FindClass("Fighter"));
        QCOMPARE(FMain->RefreshCount(), before + 1);
        fighter->HitPointRolls[1] = 10;
        fighter->SetValue(2); // one more level, as the class list's adjuster sets it
        FMain->UpdateAll();
        // SetValue and UpdateAll together may add one refresh. A second would mean that the
        // controls' own change events had started another.
        QCOMPARE(FMain->RefreshCount(), before + 2);
        // Level 2 of the test fighter: title, level number, base attack +2 in the preview, feats for
        // level 2 (1 + 0), the two hit point rolls in the grid.
        QVERIFY(FMain->windowTitle().endsWith(" 2 Fighter (Level 2)"));
        QCOMPARE(Label("ShowLevel")->text(), QString("2"));
        QCOMPARE(FMain->PreviewWindow()->findChild<QLabel*>("LblBAB")->text(), QString("2"));
        QCOMPARE(Label("FPFeats")->text(), QString("1"));
        auto* grid = Find<QTableWidget>("HpShow");
        // HitPointRolls counts levels from 1 and the grid's columns from 0, so roll 1 stands in
        // column 0. Column 1 holds the second level's roll, and column 2 has to stay empty because
        // there is no third level.
        QCOMPARE(grid->item(0, 0)->text(), QString("+10"));
        QVERIFY(!grid->item(0, 1)->text().isEmpty());
        QVERIFY(grid->item(0, 2)->text().isEmpty());
    }

    void previewShowsTheNumbers() {
        Start();
        FMain->ShowPreview(true);
        TPreview* preview = FMain->PreviewWindow();
        TCharacter& character = FMain->Character();
        character.BaseValues.Abilities.SetBase(0, 14);
        character.BaseValues.Abilities.SetBase(1, 8);
        character.BaseValues.Abilities.SetBase(2, 12);
        character.AddClass(FWorld->FindClass("Fighter"))->HitPointRolls[1] = 10;
        FMain->UpdateAll();
        // Looks the label up again at each call, so it reads the text as it is after the refresh.
        auto text = [preview](const char* name) { return preview->findChild<QLabel*>(name)->text(); };
        // A fighter 1 with Str 14, Dex 8, Con 12: full base attack +1, a d10 at its maximum and +1 for
        // Constitution, a good Fortitude save of +2 and +1 for Constitution.
        QCOMPARE(text("LblSTR"), QString("+2"));
        QCOMPARE(text("LblDEX"), QString("-1"));
        QCOMPARE(text("LblCON"), QString("+1"));
        QCOMPARE(text("LblBAB"), QString("1"));
        QCOMPARE(text("LblHP"), QString("11"));
        QCOMPARE(text("LblFORT"), QString("+3"));
    }

    void sheetRefusesWithoutRaceOrClass() {
        QTemporaryDir empty;
        // Without a campaign there is no race to choose, which is how the first refusal is
        // reached.
        SetCampaignsFolder(empty.path().toStdString());
        Start();
        // Drops the start-up message about the missing campaign, so that the last message can only
        // be the refusal.
        FUi.Messages.clear();
        Action("GenerateCharactersheet1")->trigger();
        QCOMPARE(FUi.Messages.back(), std::string("Please select a race first"));
        FMain.reset();
        // Goes back to the program's own campaigns. The second window has a race but no class, so
        // the other refusal is reached.
        SetCampaignsFolder({});
        Start();
        Action("GenerateCharactersheet1")->trigger();
        QVERIFY(
            FUi.Messages.back().starts_with("I refuse to generate a peasant! Please select a class first!"));
        // Both refusals come before the file dialog, so no file name was asked for.
        QVERIFY(FDialogs.Requests.empty());
    }

    void sheetIsSavedAndOpened_data() {
        QTest::addColumn<QString>("file");  // empty: the dialog is cancelled
        QTest::addColumn<int>("overwrite"); // -1: no sheet there yet; else the answer to the question
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("message");
        QTest::newRow("saved and opened") << "hero.html" << -1 << true << "";
        QTest::newRow("cancelled") << "" << -1 << false << "";
        QTest::newRow("cannot be written") << "missing/hero.html" << -1 << false << "Unable to save ";
        QTest::newRow("over an old sheet, Yes") << "hero.html" << int(Answer::Yes) << true << "";
        QTest::newRow("over an old sheet, No") << "hero.html" << int(Answer::No) << false << "";
        QTest::newRow("over an old sheet, Cancel") << "hero.html" << int(Answer::Cancel) << false << "";
    }
    void sheetIsSavedAndOpened() {
        QFETCH(QString, file);
        QFETCH(int, overwrite);
        QFETCH(bool, written);
        QFETCH(QString, message);
        Start();
        FMain->Character().SetName("Hero");
        FMain->Character().AddClass(FWorld->FindClass("Fighter"));
        FMain->UpdateAll();
        const QString sheets = QString::fromStdString((FProgram / "charactersheets").string());
        const QString path = sheets + "/" + file;
        if (!file.isEmpty()) FDialogs.SetNextFileName(path);
        if (overwrite >= 0) {
            // Written after Start, which makes the charactersheets folder. The content "old" tells
            // a kept sheet from a new one.
            std::ofstream(path.toStdString()) << "old";
            FUi.QueueAnswer(Answer(overwrite));
        }
        Action("GenerateCharactersheet1")->trigger();
        if (overwrite >= 0) QCOMPARE(FUi.Questions.back(), std::string(OverwriteQuestion));
        QCOMPARE(FDialogs.Requests.size(), size_t(1));
        QCOMPARE(FDialogs.Requests[0].Folder, sheets);
        QCOMPARE(FDialogs.Requests[0].Filter, QString("HTML file(*.html)"));
        QCOMPARE(FDialogs.Requests[0].Proposed, QString("Hero.html"));
        // With an empty file name the path is the folder itself, which exists, so the name has to
        // be tested as well.
        QCOMPARE(std::filesystem::exists(path.toStdString()) && !file.isEmpty() &&
                     ReadAll(path.toStdString()) != "old",
                 written);
        if (written) QVERIFY(ReadAll(path.toStdString()).find("Hero") != std::string::npos);
        // The sheet is opened once and only after it was written; a refused, cancelled or failed
        // save opens nothing.
        QCOMPARE(FOpenedUrls, written ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>{});
        QCOMPARE(FUi.Messages.empty(), message.isEmpty());
        if (!message.isEmpty()) QCOMPARE(FUi.Messages.back(), (message + path).toStdString());
        // The loading window must not be left on screen on any of these ways out, the failed save
        // included.
        QVERIFY(!TLoading::Instance() || !TLoading::Instance()->isVisible());
    }

    void diceRollerIsOneWindow() {
        Start();
        Action("DiceRoller1")->trigger();
        TDiceRolls* first = TDiceRolls::Instance();
        QVERIFY(first && first->isVisible());
        first->close();
        Action("DiceRoller1")->trigger();
        // Closing only hides the roller. The second trigger has to show the same object again and
        // not make another.
        QCOMPARE(TDiceRolls::Instance(), first);
        QVERIFY(first->isVisible());
    }

    void helpOpensTheManualAndAboutShowsTheVersion() {
        Start();
        Action("Help1")->trigger();
        QCOMPARE(FOpenedUrls, QList<QUrl>{QUrl::fromLocalFile(
                                  QString::fromStdString((FProgram / "help" / "index.html").string()))});
        QString title, version;
        // The step is set up before the trigger, because it runs while the About box is open. It
        // copies the texts out, since the box may be gone afterwards, and clicks the button to let
        // the trigger return.
        Session().Dialogs.Then<TAbout>([&](TAbout& about) {
            title = about.findChild<QLabel*>("Title")->text();
            version = about.findChild<QLabel*>("Version")->text();
            about.findChild<QPushButton*>()->click();
        });
        Action("About1")->trigger();
        QCOMPARE(title, QString("Vessmark 3.5E - Character Generator"));
        QCOMPARE(version, QString("Version ") + VESSMARK_VERSION);
    }

private:
    // Not part of init, so that a test can first write settings or change the campaigns folder. It
    // fills in both the world and the window, and may be called again after FMain is reset.
    void Start() {
        StartMainWindow(FWorld, FMain);
        new TLoading(FMain.get()); // as at program start; the main window owns it
    }
    // A missing name ends the whole run and prints the name, so callers can use the result without
    // a null check. Object names in the window are therefore part of what these tests depend on.
    template <class T> T* Find(const QString& name) {
        T* widget = FMain->findChild<T*>(name);
        if (!widget) qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QLabel* Label(const QString& name) { return Find<QLabel>(name); }
    QAction* Action(const QString& name) { return Find<QAction>(name); }
    // Only builds the path. The folder exists once Start has run.
    QString CharacterPath(const QString& name) {
        return QString::fromStdString((FProgram / "characters").string()) + "/" + name;
    }

    std::filesystem::path FProgram;
    // Bound once, when the test object is made. The session has to keep the same two objects
    // through each Reset, or the tests would queue answers in the wrong place.
    TScriptedUserInterface& FUi = Session().Ui;
    TScriptedFileDialogs& FDialogs = Session().Files;
    // Declared before the window, so that it is also destroyed after it if cleanup has not run.
    std::unique_ptr<TWorld> FWorld;
    std::unique_ptr<TMain> FMain;
    QList<QUrl> FOpenedUrls;
};

VESSMARK_GUI_TEST(MainTest);
#include "MainTest.moc"
