/*
 * Tests the first wizard page by working its lists, combo boxes and dice buttons and then reading
 * back the character, the hint panel and the recorded messages. Every test calls Start itself.
 * Give prepares levels that are not under test, while ClickClass and AdjustClass send the keys
 * whose effect is being checked. Handlers for modal dialogs have to be registered before the
 * action that opens them, since that action does not return until the dialog is closed. Refusals
 * reach the user in two ways, through the hint panel or as a message, and the tests tell the two
 * apart.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "gui/dialogs/BaseClassSelect.h"
#include "gui/dialogs/HpEdit.h"
#include "gui/tools/RandomName.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/pages/PagesFixture.h"
#include "support/gui/GuiSession.h"

using Answer = TUserInterface::Answer;

namespace {
const char* const Page = "DefaultPage";
// Shared by the class list and the level adjuster, which must refuse with the same words.
const char* const LevelCap = "Your total levels cannot exceed 20.";
} // namespace

// The "Default" page: identity, class levels and hit points, driven by object name.
class DefaultPageTest : public QObject, public TPagesFixture {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpProgram(); }
    void cleanupTestCase() { TearDownProgram(); }
    void init() { ResetGlobals(); }
    void cleanup() { Stop(); }

    // The name column holds the widget's object name, while the row's tag is what a failing run
    // prints.
    void controlsCarryTheirHints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("name")
            << "Name"
            << "Your character's name. Click the dice to roll several names and select one.";
        QTest::newRow("name dice") << "SpeedButton7"
                                   << "Roll a random name";
        QTest::newRow("race dice") << "SpeedButton8"
                                   << "Select a random race";
        QTest::newRow("alignment dice") << "SpeedButton9"
                                        << "Select a random alignment";
        QTest::newRow("gender dice") << "SpeedButton1"
                                     << "Select a random gender";
        QTest::newRow("class dice") << "SpeedButton10"
                                    << "Add a random class level to your character";
        QTest::newRow("available") << "AvailableClasses"
                                   << "Click on a class to add one level to your character";
        QTest::newRow("level") << "ShowLevel"
                               << "The total level of your character";
        QTest::newRow("grid") << "HpShow"
                              << "Hitpoints per level - Doubleclick to edit";
    }
    void controlsCarryTheirHints() {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        Start();
        auto* widget = Find<QWidget>(Page, name);
        QCOMPARE(widget->toolTip(), hint);
        // The hint is needed twice: as the tooltip for the mouse and as the description that
        // screen readers use.
        QCOMPARE(widget->accessibleDescription(), hint);
    }

    // Only the character's very first level gets the maximum. The wizard level is the first of its
    // class but the third of the character, so it is rolled between 1 and 4. HitPointRolls is
    // indexed by class level starting at 1.
    void firstLevelGetsTheFullHitDieLaterLevelsAreRolled() {
        Start();
        ClickClass("Fighter");
        ClickClass("Fighter");
        ClickClass("Wizard");
        const TClassList& classes = Character().Classes;
        QCOMPARE(classes.Count(), 2);
        QCOMPARE(classes[0]->Level, 2);
        QCOMPARE(classes[0]->HitPointRolls[1], 10);
        QVERIFY(classes[0]->HitPointRolls[2] >= 1 && classes[0]->HitPointRolls[2] <= 10);
        QVERIFY(classes[1]->HitPointRolls[1] >= 1 && classes[1]->HitPointRolls[1] <= 4);
        QCOMPARE(Find<QLabel>(Page, "ShowLevel")->text(), QString("3"));
        QVERIFY(!FMain->NavigationMarked(PageDefault));
        QVERIFY(FMain->windowTitle().endsWith("2 Fighter / 1 Wizard (Level 3)"));

        // Fighter 2 / Wizard 1: three values in the first row and nothing else.
        auto* grid = Find<QTableWidget>(Page, "HpShow");
        QCOMPARE(grid->item(0, 0)->text(), QString("+10"));
        QCOMPARE(grid->item(0, 1)->text(), "+" + QString::number(classes[0]->HitPointRolls[2]));
        QCOMPARE(grid->item(0, 2)->text(), "+" + QString::number(classes[1]->HitPointRolls[1]));
        // The grid holds twenty levels in two rows of ten, so p = 13 is row 1, column 3. Cells
        // from the fourth level on must be empty.
        for (int p = 3; p < 20; ++p)
            QVERIFY(grid->item(p / 10, p % 10)->text().isEmpty());
    }

    void hitPointsAreEditedAndKept() {
        Start();
        Give("Fighter", 2);
        Give("Wizard", 1);
        QString info;
        // The handler works the dialog while the double click below is still waiting for it. The
        // info text is copied out because the window may be gone once the signal returns.
        Session().Dialogs.Always<THpEdit>([&](THpEdit& window) {
            info = window.findChild<QLabel*>("Info")->text();
            auto* upDown = window.findChild<QSpinBox*>("UpDown1");
            QCOMPARE(upDown->maximum(), 10);
            upDown->setValue(42); // held to the hit die
            QCOMPARE(upDown->value(), 10);
            upDown->setValue(7);
            window.findChild<QPushButton*>("Button1")->click();
        });
        auto* grid = Find<QTableWidget>(Page, "HpShow");
        // Column 1 is the second character level, which is the fighter's second, so the limit is
        // the fighter's die of 10.
        emit grid->cellDoubleClicked(0, 1);
        QCOMPARE(info, QString("Fighter (lvl 2, 1-10 hp)"));
        QCOMPARE(Character().LevelHitPoints(2), 7);
        // A full refresh fills the grid again from the character, so a 7 that had been written to
        // the cell alone would be lost here.
        FMain->UpdateAll();
        QCOMPARE(grid->item(0, 1)->text(), QString("+7"));

        // The fourth cell has no level behind it: no dialog.
        bool opened = false;
        Session().Dialogs.Always<THpEdit>([&](THpEdit&) { opened = true; });
        emit grid->cellDoubleClicked(0, 3);
        QVERIFY(!opened);
    }

    // Each refusal leaves the classes as they were and says why where the rules say.
    void refusedClassLevels_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("message");
        QTest::newRow("level 20") << "Fighter 20"
                                  << "Rogue" << LevelCap << "";
        QTest::newRow("level 20 with the class") << "Fighter 20"
                                                 << "Fighter" << LevelCap << "";
        QTest::newRow("script: special cancelled") << "cancel"
                                                   << "Mystic"
                                                   << ""
                                                   << "";
        QTest::newRow("script: no arcane caster")
            << "Fighter 1"
            << "Mystic"
            << ""
            << "Unable to select this class: You must be able to cast level 3 arcane spells.";
        QTest::newRow("prestige without a caster") << "Fighter 1"
                                                   << "Archmage"
                                                   << ""
                                                   << "There are no spellcasting classes available. You need "
                                                      "at least one spellcasting class to select "
                                                      "this class.";
    }
    void refusedClassLevels() {
        QFETCH(QString, setup);
        QFETCH(QString, cls);
        QFETCH(QString, hint);
        QFETCH(QString, message);
        Start();
        // Section 1 is the part after the space, so "Fighter 20" gives twenty levels.
        if (setup.startsWith("Fighter")) Give("Fighter", setup.section(' ', 1).toInt());
        if (setup == "cancel") FUi.QueueAnswer(Answer::Cancel);
        // The levels are copied as plain numbers because the trained classes are reached through
        // pointers: keeping those would show any change on both sides of the comparison.
        std::vector<int> levels;
        for (const TTrainedClass* trained : Character().Classes)
            levels.push_back(trained->Level);
        ClickClass(cls.toLatin1().constData());
        std::vector<int> after;
        for (const TTrainedClass* trained : Character().Classes)
            after.push_back(trained->Level);
        QCOMPARE(after, levels);
        // This also fails when a hint shows up in a row that expects none.
        QCOMPARE(HintPanel().Visible, !hint.isEmpty());
        if (!hint.isEmpty()) {
            QCOMPARE(QString::fromStdString(HintPanel().Title), QString("Unmet Requirements"));
            QCOMPARE(QString::fromStdString(HintPanel().Text), hint);
        }
        // The last message of an empty list may not be read, so no message at all is turned into
        // an empty string and compared like the rest.
        QCOMPARE(FUi.Messages.empty() ? QString() : QString::fromStdString(FUi.Messages.back()), message);
    }

    // The order of taking the classes fixes the indexes used below: fighter 0, wizard 1 and, once
    // accepted, archmage 2. Button2 cancels the choice of caster and Button1 accepts it.
    void prestigeClassNamesTheCasterItImprovesAndHoldsIt() {
        Start();
        Give("Fighter", 1);
        Give("Wizard", 1);
        // Cancelling the choice adds nothing.
        Session().Dialogs.Always<TBaseClassSelect>(
            [](TBaseClassSelect& window) { window.findChild<QPushButton*>("Button2")->click(); });
        ClickClass("Archmage");
        QCOMPARE(Character().Classes.Count(), 2);

        QStringList offered;
        Session().Dialogs.Always<TBaseClassSelect>([&](TBaseClassSelect& window) {
            QCOMPARE(window.windowTitle(), QString("BaseClassSelect"));
            auto* list = window.findChild<QListWidget*>("ParameterList");
            for (int i = 0; i < list->count(); ++i)
                offered << list->item(i)->text();
            // The first caster is selected already, so accepting without touching the list takes
            // Wizard. The fighter is not offered because it casts no spells.
            QCOMPARE(list->currentRow(), 0);
            window.findChild<QPushButton*>("Button1")->click();
        });
        ClickClass("Archmage");
        QCOMPARE(offered, QStringList{"Wizard"});
        QCOMPARE(Character().Classes.Count(), 3);
        QCOMPARE(Character().Classes[2]->AdvancedClassName, std::string("Wizard"));
        QCOMPARE(Character().Classes[2]->ImageIndex, Class("Archmage")->ImageIndex);

        // The wizard's last level stays while the archmage needs it.
        AdjustClass(1, false);
        QCOMPARE(FUi.Messages.back(),
                 std::string("The Archmage requires this class. Please remote Archmage first."));
        QCOMPARE(Character().Classes.Count(), 3);
        QCOMPARE(Character().Classes[1]->Level, 1);
    }

    void lastLevelOfAClassRemovesIt() {
        Start();
        Give("Fighter", 2);
        Give("Rogue", 1);
        auto* selector = FMain->findChild<QComboBox*>("ClassSelector");
        // The rogue is selected while the fighter in front of it is removed. The selector must
        // follow the rogue from index 1 to index 0 instead of keeping the number.
        selector->setCurrentIndex(1);
        AdjustClass(0, false);
        QCOMPARE(Character().Classes[0]->Level, 1);
        QCOMPARE(Character().Classes.Count(), 2);
        AdjustClass(0, false);
        QCOMPARE(Character().Classes.Count(), 1);
        QCOMPARE(Character().Classes[0]->GetName(), std::string("Rogue"));
        QCOMPARE(selector->count(), 1);
        QCOMPARE(selector->currentText(), QString("Rogue"));
        QCOMPARE(Find<QLabel>(Page, "ShowLevel")->text(), QString("1"));
        // With the fighter gone, index 0 is now the rogue. Losing the last class disables the
        // selector and marks this page as unfinished.
        AdjustClass(0, false);
        QCOMPARE(Character().Classes.Count(), 0);
        QVERIFY(!selector->isEnabled());
        QVERIFY(FMain->NavigationMarked(PageDefault));
    }

    // The class maximum of 10 stops the Plus key, but a click in the list still goes to 11.
    void classMaximumStopsTheAdjusterNotTheList() {
        Start();
        Give("Limited", 10);
        AdjustClass(0, true);
        QCOMPARE(Character().Classes[0]->Level, 10);
        QCOMPARE(HintPanel().Text, std::string("This class cannot raise above level 10"));
        ClickClass("Limited");
        QCOMPARE(Character().Classes[0]->Level, 11);

        // 11 + 9 makes 20, so now both limits apply to the first class. The hint must name the
        // total, which shows that this limit takes precedence over the class maximum.
        Give("Fighter", 9);
        AdjustClass(0, true);
        QCOMPARE(Character().Classes[0]->Level, 11);
        QCOMPARE(HintPanel().Text, std::string(LevelCap));
    }

    void raceThatWouldPassTwentyIsRefused() {
        Start();
        // Nineteen levels plus the two that a Drow counts for make 21, one too many, hence the 1
        // in the message. The combo box has already moved to Drow by then and must be put back to
        // Human.
        Give("Fighter", 19);
        auto* races = Find<QComboBox>(Page, "RaceSelector");
        races->setCurrentIndex(races->findText("Drow"));
        emit races->activated(races->currentIndex());
        QCOMPARE(FUi.Messages.back(),
                 std::string("This race costs several levels to have, which would take you "
                             "over the 20 maximum. Please remove 1 character level(s) "
                             "before selecting this race."));
        QCOMPARE(races->currentText(), QString("Human"));
        QCOMPARE(Character().Race->GetName(), std::string("Human"));
    }

    // An alignment is stored as a single bit: the first of the nine entries is 2 and the last is
    // 512, which is 2 shifted left by 8. The value belongs to the entry and not to its row, so
    // Neutral Good is still 4 when it moves up to row 0 of the shortened list.
    void alignmentsFollowTheClasses() {
        Start();
        auto* alignment = Find<QComboBox>(Page, "Alignment");
        QCOMPARE(alignment->count(), 9);
        QCOMPARE(alignment->currentText(), QString("Lawful Good"));
        QCOMPARE(Character().Alignment, 2);
        alignment->setCurrentIndex(8);
        emit alignment->activated(8);
        QCOMPARE(Character().Alignment, 512);

        ClickClass("Chaotic");
        QCOMPARE(alignment->count(), 6);
        QCOMPARE(alignment->itemText(0), QString("Neutral Good"));
        QCOMPARE(alignment->currentText(), QString("Chaotic Evil")); // kept: still allowed
        // Removing the class brings back all nine entries, so index 0 is Lawful Good again. Taking
        // the class once more then finds a forbidden alignment and moves to the first one left.
        AdjustClass(0, false);
        alignment->setCurrentIndex(0);
        emit alignment->activated(0);
        QCOMPARE(Character().Alignment, 2);
        ClickClass("Chaotic");
        QCOMPARE(alignment->currentText(), QString("Neutral Good")); // Lawful Good is gone
        QCOMPARE(Character().Alignment, 4);
    }

    void diceButtonsPickAmongTheEntries() {
        Start();
        auto* gender = Find<QComboBox>(Page, "GenderSelector");
        int counts[3] = {};
        // About 250 draws are expected for each of the first two genders and one for the third.
        // The bounds of 200 and 5 lie far enough out that chance alone will hardly ever fail the
        // test.
        for (int i = 0; i < 500; ++i) {
            Find<QToolButton>(Page, "SpeedButton1")->click();
            QCOMPARE(Character().Gender, gender->currentIndex());
            ++counts[gender->currentIndex()];
        }
        QVERIFY(counts[0] > 200 && counts[1] > 200);
        QVERIFY(counts[2] <= 5); // about one in five hundred

        auto* races = Find<QComboBox>(Page, "RaceSelector");
        QSet<QString> seen;
        // Forty draws make it very unlikely that one of the two races is missed, and any other
        // name in the set fails the comparison.
        for (int i = 0; i < 40; ++i) {
            Find<QToolButton>(Page, "SpeedButton8")->click();
            seen << races->currentText();
            QCOMPARE(QString::fromStdString(Character().Race->GetName()), races->currentText());
        }
        QCOMPARE(seen, (QSet<QString>{"Human", "Drow"}));

        auto* alignment = Find<QComboBox>(Page, "Alignment");
        for (int i = 0; i < 20; ++i) {
            Find<QToolButton>(Page, "SpeedButton9")->click();
            QCOMPARE(Character().Alignment, alignment->currentData().toInt());
        }

        // The campaign's last class is never drawn.
        FUi.DefaultAnswer = Answer::Cancel;
        Session().Dialogs.Always<TBaseClassSelect>([](TBaseClassSelect& window) { window.reject(); });
        // Sixty clicks leave room for declined draws on the way to twenty, and the rest must not
        // go beyond it. The effective level is compared because the race left by the dice may take
        // up some of the twenty.
        for (int i = 0; i < 60; ++i)
            Find<QToolButton>(Page, "SpeedButton10")->click();
        QCOMPARE(Character().EffectiveLevel(), 20);
        for (const TTrainedClass* trained : Character().Classes)
            QVERIFY(trained->GetName() != "Zealot");
    }

    void nameWindowFollowsTheGenderAndSetsTheName() {
        Start();
        auto* gender = Find<QComboBox>(Page, "GenderSelector");
        gender->setCurrentIndex(1);
        emit gender->activated(1);
        const std::string before = Character().GetName();
        // No combo box entry has the index -1 here, so the comparison below also fails if the
        // window did not open.
        int kind = -1;
        Session().Dialogs.Always<TRandomName>([&](TRandomName& window) {
            kind = window.findChild<QComboBox*>("ComboBox1")->currentIndex();
            window.reject();
        });
        Find<QToolButton>(Page, "SpeedButton7")->click();
        QCOMPARE(kind, 1);
        QCOMPARE(Character().GetName(), before);

        QString picked;
        Session().Dialogs.Always<TRandomName>([&](TRandomName& window) {
            QLabel* label = window.NameLabel(2, 5);
            // The text is read before the click because a click on a name accepts it and closes
            // the window. The name must then reach the character, the edit field and the window
            // title.
            picked = label->text();
            QTest::mouseClick(label, Qt::LeftButton);
        });
        Find<QToolButton>(Page, "SpeedButton7")->click();
        QVERIFY(!picked.isEmpty());
        QCOMPARE(QString::fromStdString(Character().GetName()), picked);
        QCOMPARE(Find<QLineEdit>(Page, "Name")->text(), picked);
        QVERIFY(FMain->windowTitle().contains(picked));
    }

private:
    // The row is the class's position in the campaign, which the list follows. Return adds one
    // level or is refused, so callers check the outcome themselves.
    void ClickClass(const char* name) {
        auto* list = Find<TDNDListBox>(Page, "AvailableClasses");
        list->SetItemIndex(FWorld->Classes.IndexOf(Class(name)));
        QTest::keyClick(list, Qt::Key_Return);
    }
    // The index is the position among the character's classes and shifts down when an earlier
    // class is removed. Minus at level 1 removes the class.
    void AdjustClass(int index, bool up) {
        auto* list = Find<TDNDListBox>(Page, "Classes");
        list->SetItemIndex(index);
        QTest::keyClick(list, up ? Qt::Key_Plus : Qt::Key_Minus);
    }
};

VESSMARK_GUI_TEST(DefaultPageTest);

#include "DefaultPageTest.moc"
