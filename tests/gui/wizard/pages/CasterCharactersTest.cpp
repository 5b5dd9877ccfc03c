// Two casters built on the shipped core rules campaign through the real window, page by page, as a
// player would: race, class levels, abilities, domains, spells, texts; saved from the "Finished"
// page, opened again through the File menu, and printed as a sheet.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "gui/wizard/pages/PagesFixture.h"
#include "model/Spells.h"
#include "support/gui/GuiSession.h"

namespace {
struct TCaster {
    const char* Name;
    int Gender;
    const char* Class;
    int Levels;
    int Scores[6];
    const char* LevelFourBonus; // the ability the level 4 point goes to
    std::vector<const char*> Domains;
    std::vector<std::vector<const char*>> Learn; // spells to learn, by spell level
    // The "Spells" grid for spell levels 0 to 3, as the class tables and the ability say.
    QStringList Castable, Known, DC;
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

class CasterCharactersTest : public QObject, public TPagesFixture {
    Q_OBJECT
private slots:
    // VESSMARK_KEEP keeps the session's folder, with this program folder's characters and sheets.
    void initTestCase() {
        FProgram = Session().MakeProgram("casters", CopyCoreRules);
        for (const char* folder : {"characters", "charactersheets"})
            std::filesystem::create_directories(FProgram / folder);
    }
    void init() {
        ResetGlobals();
        Start();
    }
    void cleanup() {
        Character().Modified = false;
        Stop();
    }

    // Cha 15 and the level 4 point make 16 (+3): one bonus spell at levels 1 and 2.
    void sorcererFour() {
        BuildSaveAndReopen(
            {"Seraphine",
             1,
             "Sorcerer",
             4,
             {8, 14, 14, 10, 12, 15},
             "CHA",
             {},
             {{"Acid Splash", "Detect Magic", "Light", "Mage Hand", "Prestidigitation", "Ray of Frost"},
              {"Magic Missile", "Shield", "Sleep"},
              {"Scorching Ray"}},
             {"6", "6+1", "3+1", ""},
             {"6", "3", "1", ""},
             {"13", "14", "15", ""}});
    }

    // Wis 15 and the level 4 point make 16 (+3); the cleric knows its whole list up to level 3.
    void clericFive() {
        BuildSaveAndReopen({"Aldric",
                            0,
                            "Cleric",
                            5,
                            {12, 10, 14, 10, 15, 13},
                            "WIS",
                            {"Healing", "Sun"},
                            {},
                            {"5", "3+1", "2+1", "1+1"},
                            {"", "", "", ""},
                            {"13", "14", "15", "16"}});
    }

private:
    void BuildSaveAndReopen(const TCaster& caster) {
        TCharacter& character = FMain->Character();

        // "Default": name, gender, race, the class levels one click each.
        Nav("BtnNav1");
        auto* name = Find<QLineEdit>("Name");
        name->selectAll();
        QTest::keyClicks(name, caster.Name);
        Choose("GenderSelector", caster.Gender);
        Choose("RaceSelector", Find<QComboBox>("RaceSelector")->findText("Human"));
        auto* classes = Find<TDNDListBox>("AvailableClasses");
        for (int i = 0; i < caster.Levels; ++i) {
            classes->SetItemIndex(FWorld->Classes.IndexOf(FWorld->FindClass(caster.Class)));
            QTest::keyClick(classes, Qt::Key_Return);
        }
        QCOMPARE(character.Classes.Count(), 1);
        QCOMPARE(character.Classes[0]->Level, caster.Levels);

        // "Abilities": the six scores by their adjusters and the level 4 point.
        Nav("BtnNav2");
        const char* adjusters[] = {"UDStr", "UDDex", "UDCon", "UDInt", "UDWis", "UDCha"};
        for (int i = 0; i < 6; ++i)
            Find<QSpinBox>(adjusters[i])->setValue(caster.Scores[i]);
        Choose("Bonus4", Find<QComboBox>("Bonus4")->findText(caster.LevelFourBonus));

        // "Magic": a sorcerer has nothing to choose, a cleric its two domains.
        Nav("BtnNav9");
        QCOMPARE(Find<QWidget>("DomainPanel")->isVisible(), !caster.Domains.empty());
        QVERIFY(!Find<QWidget>("SpecializationPanel")->isVisible());
        if (!caster.Domains.empty()) {
            Choose("SelDomain1", Find<QComboBox>("SelDomain1")->findText(caster.Domains[0]));
            Choose("SelDomain2", Find<QComboBox>("SelDomain2")->findText(caster.Domains[1]));
            QCOMPARE(character.Domain1, std::string(caster.Domains[0]));
            QCOMPARE(character.Domain2, std::string(caster.Domains[1]));
        }

        // "Spells": learn up to each level's limit; one more asks, and No keeps the list.
        Nav("BtnNav10");
        auto* level = Find<QComboBox>("SpellLevelSelector");
        auto* known = Find<TDNDListBox>("TrainedSpells");
        auto* available = Find<TDNDListBox>("AvailableSpells");
        for (int spellLevel = 0; spellLevel < int(caster.Learn.size()); ++spellLevel) {
            level->setCurrentIndex(spellLevel);
            for (const char* spell : caster.Learn[spellLevel])
                ClickRow(available, spell);
        }
        QVERIFY(FUi.Questions.empty());
        if (!caster.Learn.empty()) {
            level->setCurrentIndex(1);
            FUi.QueueAnswer(TUserInterface::Answer::No);
            ClickRow(available, "Feather Fall");
            QCOMPARE(FUi.Questions.size(), size_t(1));
        }
        const QStringList learned = RowNames(known);
        CheckSpellsPage(caster);

        // The texts: a rolled story, a trait, typed goals.
        Nav("BtnNav12");
        Find<QToolButton>("SpeedButton5")->click();
        const QString story = Find<QPlainTextEdit>("HistoryTxt")->toPlainText();
        QVERIFY(story.startsWith(caster.Name));
        Nav("BtnNav11");
        Find<QToolButton>("SpeedButton3")->click();
        Nav("BtnNav13");
        QTest::keyClicks(Find<QPlainTextEdit>("Goals"), "See the world");
        for (int page : {PageAppearance, PageHistory, PageGoals})
            QVERIFY(!FMain->NavigationMarked(page));

        // "Finished": save (a first save asks where) and write the sheet.
        Nav("BtnNav14");
        const std::filesystem::path file = FProgram / "characters" / (std::string(caster.Name) + ".vm5");
        FDialogs.SetNextFileName(QString::fromStdString(file.string()));
        Find<QPushButton>("SpeedButton2")->click();
        QVERIFY(std::filesystem::exists(file));
        const std::filesystem::path sheet =
            FProgram / "charactersheets" / (std::string(caster.Name) + ".html");
        FDialogs.SetNextFileName(QString::fromStdString(sheet.string()));
        Find<QPushButton>("SpeedButton4")->click();
        QVERIFY2(FUi.Messages.empty(), FUi.Messages.empty() ? "" : FUi.Messages.back().c_str());
        const std::string html = ReadFile(sheet);
        QVERIFY(html.find(caster.Name) != std::string::npos);
        QVERIFY(html.find(caster.Class) != std::string::npos);
        // vessmark-cli writes the same sheet from the saved character, even when a class that knows
        // its whole list was saved with an empty spellbook.
        const std::filesystem::path bare = FProgram / "characters" / "bare.vm5";
        {
            TWorld world;
            TCharacter saved(world);
            QVERIFY(saved.LoadFromFile(file));
            for (TTrainedClass* cls : saved.Classes)
                if (cls->BaseClass->AllClassSpells) cls->KnownSpells.Clear();
            saved.SaveToFile(bare);
        }
        const std::filesystem::path cliSheet = FProgram / "charactersheets" / "cli.html";
        QProcess cli;
        cli.start(VESSMARK_CLI,
                  {"character", "sheet", QString::fromStdString(bare.string()), "-o",
                   QString::fromStdString(cliSheet.string()), "--templates",
                   QString::fromStdString((FProgram / "templates" / "generic").string()), "--campaign-dir",
                   QString::fromStdString((FProgram / "campaigns").string())});
        QVERIFY(cli.waitForFinished(30000));
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
        QVERIFY(ReadFile(cliSheet) == html);

        // File -> Open on a fresh character: the same spells, numbers and texts come back.
        character.Modified = true;
        FMain->NewCharacter1Click(); // answered OK
        QCOMPARE(character.Classes.Count(), 0);
        QCOMPARE(Find<QPlainTextEdit>("HistoryTxt")->toPlainText(), story); // a new character keeps them
        FDialogs.SetNextFileName(QString::fromStdString(file.string()));
        FMain->findChild<QAction*>("LoadCharacter1")->trigger();
        QVERIFY(FUi.Messages.empty());
        QCOMPARE(QString::fromStdString(character.GetName()), QString(caster.Name));
        QCOMPARE(character.Gender, caster.Gender);
        QCOMPARE(Find<QPlainTextEdit>("HistoryTxt")->toPlainText(), story);
        Nav("BtnNav10");
        QCOMPARE(RowNames(known), learned);
        CheckSpellsPage(caster);
    }

    // The grid as the rules give it and as the engine computes it; the known list as learned, or,
    // for a class that knows its whole list, every spell of that list within reach.
    void CheckSpellsPage(const TCaster& caster) {
        TCharacter& character = FMain->Character();
        TTrainedClass* K = FMain->SelectedClass();
        QVERIFY(K);
        auto* grid = Find<QTableWidget>("SpellInfoGrid");
        for (int column = 0; column < 10; ++column) {
            const QString castable = column < 4 ? caster.Castable[column] : QString();
            const QString known = column < 4 ? caster.Known[column] : QString();
            const QString dc = column < 4 ? caster.DC[column] : QString();
            QCOMPARE(grid->item(0, column)->text(), castable);
            QCOMPARE(grid->item(1, column)->text(), known);
            QCOMPARE(grid->item(2, column)->text(), dc);
            if (!castable.isEmpty()) {
                QCOMPARE(castable.toStdString(), character.SpellsPerDayText(K, column));
                QCOMPARE(dc.toInt(), character.SpellSaveDC(K, column));
            }
            if (!known.isEmpty()) QCOMPARE(known.toInt(), character.SpellsKnown(K, column));
        }
        auto* list = Find<TDNDListBox>("TrainedSpells");
        if (!caster.Learn.empty()) {
            int32_t count = 0;
            for (const auto& spells : caster.Learn)
                count += int32_t(spells.size());
            QCOMPARE(list->Count(), count);
            return;
        }
        // The rulebook's cleric list to 3rd level: 12 orisons, 31, 32 and 34 spells.
        QCOMPARE(QString::fromStdString(K->GetName()), QString("Cleric"));
        QCOMPARE(list->Count(), 12 + 31 + 32 + 34);
        // The domain filter narrows the learnable list to the domain's spells of the class.
        Find<QComboBox>("SpellLevelSelector")->setCurrentIndex(1);
        auto* domains = Find<QComboBox>("DomainSelector");
        domains->setCurrentIndex(domains->findText(caster.Domains[0]));
        QVERIFY(RowNames(Find<TDNDListBox>("AvailableSpells")).contains("Cure Light Wounds"));
        domains->setCurrentIndex(0);
    }

    void Nav(const char* button) { Find<QToolButton>(button)->click(); }
    void Choose(const char* name, int index) {
        auto* box = Find<QComboBox>(name);
        QVERIFY2(index >= 0, name);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

VESSMARK_GUI_TEST(CasterCharactersTest);
#include "CasterCharactersTest.moc"
