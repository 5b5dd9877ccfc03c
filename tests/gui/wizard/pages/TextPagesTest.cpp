// The description pages and the "Finished" page, driven through the real main window by object name.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <set>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "gui/common/FileDialogs.h"
#include "gui/wizard/Main.h"
#include "gui/wizard/pages/PagesFixture.h"
#include "model/Hint.h"
#include "model/Random.h"
#include "model/UserInterface.h"
#include "support/Campaign.h"
#include "support/gui/GuiSession.h"
#include "tools/History.h"

class TextPagesTest : public QObject, private TPagesFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        FProgram = Session().MakeProgram("texts", [](const std::filesystem::path& file) {
            TWorld w;
            w.CampaignName = "Texts";
            testcampaign::AddRace(w, "Human");
            w.FindOrCreateSkill("Tumble");
            // A single class is enough: theFinishedPageWritesTheSheetLikeTheMenu needs one to get
            // past the refusal for a character without a class.
            testcampaign::AddClass(w, "Fighter", 10, testcampaign::Bab::Full, testcampaign::GoodFort, 2);
            w.SaveToFile(file);
        });
    }
    void init() {
        ResetGlobals();
        Start();
    }
    // The window is stopped before its files are deleted. Two tests save under the same name,
    // Ann.vm5, so a file left behind could satisfy the check that saving created it. With the
    // error code overload a missing folder raises no exception, as most tests save nothing.
    void cleanup() {
        Stop();
        std::error_code ignored;
        std::filesystem::remove_all(FProgram / "characters", ignored);
    }

    void headingsAndHints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("hint");
        QTest::newRow("traits") << "PersonalityTraits"
                                << "Character Appearance, Traits & Disadvantages"
                                << "Describe how your character acts and looks like. Click the dice to add a "
                                   "random trait.";
        QTest::newRow("history")
            << "HistoryTxt"
            << "History"
            << "Describe how your character came to be as he/she is now. Use the dice to "
               "roll a random history.";
        QTest::newRow("goals")
            << "Goals"
            << "Goals in Life"
            << "Describe what your character wants to gain from adventuring, and what your "
               "character wants to become.";
        // An empty heading marks a button, which has no heading label to look up.
        QTest::newRow("trait dice") << "SpeedButton3"
                                    << ""
                                    << "Add a random trait";
        QTest::newRow("story dice") << "SpeedButton5"
                                    << ""
                                    << "Generate a random history";
    }
    void headingsAndHints() {
        QFETCH(QString, name);
        QFETCH(QString, heading);
        QFETCH(QString, hint);
        auto* widget = Find<QWidget>(name);
        QCOMPARE(widget->toolTip(), hint);
        QCOMPARE(widget->accessibleDescription(), hint);
        // The label is found by the field's name with "Heading" appended, for example
        // "GoalsHeading".
        if (!heading.isEmpty()) QCOMPARE(Find<QLabel>(name + "Heading")->text(), heading);
    }

    void threeTraitsMakeThreeLinesAndClearTheMarker() {
        // The new character's text is empty, so the page starts out marked.
        QVERIFY(FMain->NavigationMarked(PageAppearance));
        auto* dice = Find<QToolButton>("SpeedButton3");
        for (int i = 0; i < 3; ++i)
            dice->click();
        // Three clicks must give exactly three parts, so there is neither a leading nor a trailing
        // line break. An extra one would add an empty fourth part.
        const QStringList lines = Find<QPlainTextEdit>("PersonalityTraits")->toPlainText().split('\n');
        QCOMPARE(lines.size(), 3);
        // The set is built from the whole table of traits, and each line has to match one in full.
        // The same trait may be drawn twice, as nothing here asks for different ones.
        const std::set<std::string> traits(Traits, Traits + TraitCount);
        for (const QString& line : lines)
            QVERIFY2(traits.count(line.toStdString()), qPrintable(line));
        QVERIFY(!FMain->NavigationMarked(PageAppearance));
        // Kept with Windows line breaks, as the character file holds them.
        QCOMPARE(FMain->Character().PersonalityTraits, lines.join("\r\n").toStdString());
    }

    // The story for the character's name and gender replaces what was typed.
    void theStoryDiceWritesTheCharactersStory_data() {
        // Gender 1 is the one told as "she", gender 2 the one told as "it".
        QTest::addColumn<int>("gender");
        QTest::addColumn<QString>("name");
        QTest::newRow("female") << 1 << "Ann";
        QTest::newRow("neuter") << 2 << "Golem";
    }
    void theStoryDiceWritesTheCharactersStory() {
        QFETCH(int, gender);
        QFETCH(QString, name);
        TCharacter& character = FMain->Character();
        // Name and gender are set on the character, without going through the first page, and the
        // story has to pick them up from there at the click.
        character.SetName(name.toStdString());
        character.Gender = gender;
        auto* history = Find<QPlainTextEdit>("HistoryTxt");
        // Gives the field a text to be replaced, and shows on the way that typing alone clears the
        // marker.
        QTest::keyClicks(history, "Typed before");
        QVERIFY(!FMain->NavigationMarked(PageHistory));

        // Seeded directly before the click, so no other draw comes in between. The second click
        // below starts from the same seed and must repeat the text.
        Random::Seed(21);
        Find<QToolButton>("SpeedButton5")->click();
        const QString story = history->toPlainText();
        QCOMPARE(character.History, story.toStdString());
        QVERIFY(story.startsWith(name + " "));
        QVERIFY(!story.contains("Typed before"));
        // Told of a woman as "she" and "her", of a neuter as "it"; never as a man.
        const QStringList words = story.split(QRegularExpression("[^A-Za-z]+"));
        QVERIFY(words.contains(gender == 1 ? "she" : "it"));
        // Whole words are compared, after splitting at anything that is not a letter. Otherwise
        // the "he" inside "she" or "the" would count as a hit.
        for (const char* his : {"he", "his", "him"})
            QVERIFY2(!words.contains(his), his);
        // The same draw of the dice tells the same story.
        Random::Seed(21);
        Find<QToolButton>("SpeedButton5")->click();
        QCOMPARE(history->toPlainText(), story);
    }

    void markersFollowTheTexts() {
        auto* goals = Find<QPlainTextEdit>("Goals");
        QVERIFY(FMain->NavigationMarked(PageGoals));
        QTest::keyClicks(goals, "Become a legend");
        QVERIFY(!FMain->NavigationMarked(PageGoals));
        QCOMPARE(FMain->Character().Goals, std::string("Become a legend"));
        goals->selectAll();
        // Emptying the field brings the marker back, so it follows the present text and not
        // whether the page was ever edited.
        QTest::keyClick(goals, Qt::Key_Delete);
        QVERIFY(FMain->NavigationMarked(PageGoals));
        // The other pages' markers stay as their texts say.
        QVERIFY(FMain->NavigationMarked(PageHistory));
    }

    void theFinishedPageSavesLikeTheMenu() {
        const QString text = Find<QLabel>("FinishedText")->text();
        QCOMPARE(text,
                 QString("Finished rolling your character! You can now save and print a character sheet "
                         "using the options in the 'File' and 'Character Sheet' menu. "));
        auto* save = Find<QPushButton>("SpeedButton2");
        QCOMPARE(save->text(), QString("Save Character"));
        // Only the character is named here; the file name comes from the dialog answer queued
        // below.
        FMain->Character().SetName("Ann");
        const QString file = QString::fromStdString((FProgram / "characters" / "Ann.vm5").string());
        // Has to be queued before the click, as the dialog is answered while the click is handled.
        FDialogs.SetNextFileName(file);
        save->click(); // never saved: the Save As dialog first
        QCOMPARE(FDialogs.Requests.size(), size_t(1));
        QVERIFY(FDialogs.Requests[0].Save);
        QVERIFY(std::filesystem::exists(file.toStdString()));
        // The window remembers the chosen file, and this is what lets the second click save
        // without asking.
        QCOMPARE(FMain->FileName(), file);
        save->click(); // saved before: no dialog
        QCOMPARE(FDialogs.Requests.size(), size_t(1));
    }

    // Lines typed into a text come back from the character file as typed.
    void textsSurviveSavingAndLoading() {
        auto* goals = Find<QPlainTextEdit>("Goals");
        QTest::keyClicks(goals, "Fame");
        QTest::keyClick(goals, Qt::Key_Return);
        QTest::keyClicks(goals, "Fortune");
        // The Return key makes one "\n" in the field and "\r\n" in the character. Loading has to
        // turn it back, or the field would gain stray characters.
        QCOMPARE(FMain->Character().Goals, std::string("Fame\r\nFortune"));
        FMain->Character().SetName("Ann");
        const QString file = QString::fromStdString((FProgram / "characters" / "Ann.vm5").string());
        FDialogs.SetNextFileName(file);
        Find<QPushButton>("SpeedButton2")->click();
        // The field is emptied after saving, so the text seen at the end can come from nowhere but
        // the file.
        goals->clear();
        QVERIFY(FMain->NavigationMarked(PageGoals));
        // Clearing the field counted as a change. With the flag taken back the character is loaded
        // over as an unmodified one.
        FMain->Character().Modified = false;
        FDialogs.SetNextFileName(file);
        FMain->LoadCharacter1Click();
        QCOMPARE(goals->toPlainText(), QString("Fame\nFortune"));
        QCOMPARE(FMain->Character().Goals, std::string("Fame\r\nFortune"));
        QVERIFY(!FMain->NavigationMarked(PageGoals));
    }

    void theFinishedPageWritesTheSheetLikeTheMenu() {
        auto* sheet = Find<QPushButton>("SpeedButton4");
        QCOMPARE(sheet->text(), QString("Charactersheet"));
        sheet->click(); // a race but no class
        QVERIFY(FUi.Messages.back().starts_with("I refuse to generate a peasant!"));
        FMain->Character().AddClass(FWorld->FindClass("Fighter"));
        // Removes the refusal from the first click, so the check below speaks for the second click
        // alone.
        FUi.Messages.clear();
        sheet->click();
        QVERIFY(FUi.Messages.empty());
        // One request after two clicks: the refused attempt stopped before it reached the dialog.
        QCOMPARE(FDialogs.Requests.size(), size_t(1)); // the sheet's save dialog, cancelled
        QCOMPARE(FDialogs.Requests[0].Filter, QString("HTML file(*.html)"));
    }

private:
};

// As the class with Q_OBJECT is defined in this source file, its generated .moc has to be included
// after it.
VESSMARK_GUI_TEST(TextPagesTest);
#include "TextPagesTest.moc"
