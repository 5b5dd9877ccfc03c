// The customize window opened from the main window's menu on the core rules campaign, with a
// character being built.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>

#include "engine/Character.h"
#include "gui/editor/Customize.h"
#include "gui/editor/DeleteThing.h"
#include "gui/editor/EditorDriving.h"
#include "gui/wizard/pages/PageDriver.h"
#include "gui/wizard/pages/PagesFixture.h"
#include "model/Feats.h"
#include "support/gui/GuiSession.h"

using Answer = TUserInterface::Answer;

// Runs the real main window with the customize window opened over it, and checks what the wizard
// and the character under construction look like once that window has closed. Each test builds a
// fighter, queues a script for the customize window and then triggers the menu action, which comes
// back when the window is closed. The script has to be queued first, or the fallback set in init
// closes the window unused. The main window is started and stopped around each test, while the
// program folder is made once for all of them.
class CustomizeMainTest : public QObject, private TPagesFixture, private TPageDriver {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The second campaign goes next to the core rules copy, where the loading test picks it up
        // as campaigns/other.vw3. Dwarf is the only race it is given, so a race list of exactly
        // that row shows that the core rules have gone.
        FProgram = Session().MakeProgram("customize", [](const std::filesystem::path& file) {
            CopyCoreRules(file);
            TWorld other;
            other.CampaignName = "Other";
            testcampaign::AddRace(other, "Dwarf");
            other.SaveToFile(file.parent_path() / "other.vw3");
        });
    }
    void init() {
        ResetGlobals();
        Start();
        Answers.clear();
        // The object editors the window opens are closed at once.
        Session().Dialogs.Otherwise([](QDialog& dialog) { dialog.close(); });
    }
    void cleanup() { Stop(); }

    // Closed, the window leaves the wizard showing the edited campaign; the character stays.
    void theWizardFollowsTheEditedCampaign() {
        NewFighter();
        Session().Dialogs.Then<TCustomize>([](TCustomize& window) {
            auto* name = Child<QLineEdit>(window, "Edit4");
            name->selectAll();
            QTest::keyClicks(name, "Homebrew");
            // The new race brings up its editor, which no script claims, so the fallback from init
            // closes it and the race stays in the campaign as New Race.
            Click(window, "Button5");
            // No closes the window without writing a file; the edits stay in memory, and the
            // wizard has to show them from there.
            Session().Ui.QueueAnswer(Answer::No);
            Click(window, "Button1");
        });
        Find<QAction>("Customize1")->trigger();
        QVERIFY(Session().Dialogs.AllAnswered());
        QCOMPARE(Label("Panel7")->text(), QString("Campaign: Homebrew"));
        QVERIFY(Find<QComboBox>("RaceSelector")->findText("New Race") >= 0);
        QCOMPARE(Character().CharacterLevel(), 1);
        // Pointers are compared: the character must still hold the campaign's own race object, not
        // another one of the same name.
        QCOMPARE(Character().Race, FWorld->FindRace("Human"));
    }

    // A campaign loaded in the window starts a new character on it.
    void aCampaignLoadedInTheWindowStartsANewCharacter() {
        NewFighter();
        Session().Dialogs.Then<TCustomize>([this](TCustomize& window) {
            FDialogs.SetNextFileName(QString::fromStdString((FProgram / "campaigns" / "other.vw3").string()));
            Session().Ui.QueueAnswer(Answer::Ok);
            Click(window, "Button3");
            QCOMPARE(RowNames(Child<TDNDListBox>(window, "RaceList")), QStringList{"Dwarf"});
            // Level 0 while the window is still open: the character is replaced during the load,
            // not when the window closes.
            QCOMPARE(Character().CharacterLevel(), 0);
            Session().Ui.QueueAnswer(Answer::No);
            Click(window, "Button1");
        });
        Find<QAction>("Customize1")->trigger();
        QVERIFY(Session().Dialogs.AllAnswered());
        QCOMPARE(Label("Panel7")->text(), QString("Campaign: Other"));
        QCOMPARE(Find<QComboBox>("RaceSelector")->itemText(0), QString("Dwarf"));
    }

    // Deleting the character's race, class and feat frees nothing: the character goes on being
    // built and saved (AddressSanitizer watches this test).
    void deletingWhatTheCharacterUsesFreesNothing() {
        NewFighter();
        Page(PageFeats);
        ClickRow("FeatSelector", "Alertness");
        QVERIFY(Names("LearnedFeats").contains("Alertness"));

        Session().Dialogs.Then<TCustomize>([](TCustomize& window) {
            const std::pair<const char*, const char*> deletions[] = {
                {"Button10", "Human"}, {"Button9", "Fighter"}, {"Button12", "Alertness"}};
            for (const auto& [button, name] : deletions) {
                // One script for each round, queued before the click that opens the delete dialog,
                // since the click returns only after the dialog has gone.
                Session().Dialogs.Then<TDeleteThing>([name](TDeleteThing& dialog) {
                    SelectEntry(dialog, "ParameterList", name);
                    QVERIFY(!Entries(dialog, "Places").isEmpty());
                    Click(dialog, "Button1");
                });
                Click(window, button);
            }
            Session().Ui.QueueAnswer(Answer::No);
            Click(window, "Button1");
        });
        Find<QAction>("Customize1")->trigger();
        QVERIFY(Session().Dialogs.AllAnswered());
        QVERIFY(!FWorld->FindRace("Human") && !FWorld->FindClass("Fighter") &&
                !FWorld->FindFeat("Alertness"));
        // The campaign no longer finds the race, yet the character's pointer must lead to a live
        // object. The steps below lean on the other two deleted objects: the next level is taken
        // in Fighter, and the feats page still lists Alertness.
        QCOMPARE(QString::fromStdString(Character().Race->GetName()), QString("Human"));

        RaiseClass();
        QCOMPARE(Character().CharacterLevel(), 2);
        Page(PageFeats);
        QVERIFY(Names("LearnedFeats").contains("Alertness"));
        FMain->UpdateAll();
        const std::filesystem::path file = FProgram / "characters" / "survivor.vm5";
        FDialogs.SetNextFileName(QString::fromStdString(file.string()));
        FMain->SaveAs1Click();
        QVERIFY(std::filesystem::file_size(file) > 0);
    }

private:
    QWidget* Window() override { return FMain.get(); }
    using TPageDriver::Find;

    // A human fighter of level 1.
    void NewFighter() {
        Page(PageDefault);
        Choose("RaceSelector", "Human");
        auto* available = Find<TDNDListBox>("AvailableClasses");
        // The row is the class's position in the campaign, which fits only while the list shows
        // all classes in campaign order. Return on that row then adds the level.
        available->SetItemIndex(FWorld->Classes.IndexOf(FWorld->FindClass("Fighter")));
        QTest::keyClick(available, Qt::Key_Return);
        QCOMPARE(Character().CharacterLevel(), 1);
    }
};

VESSMARK_GUI_TEST(CustomizeMainTest);
#include "CustomizeMainTest.moc"
