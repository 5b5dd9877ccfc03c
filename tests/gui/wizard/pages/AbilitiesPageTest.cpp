/*
 * Checks the ability score page by working its widgets as a user would and comparing the result
 * with the character's data. Each test calls Start, finds widgets by page and object name, clicks
 * or sets them, then reads the base scores from the character and the labels from the page. Scores
 * arrive in three ways: rolled values handed out through the assign panel, point buy, and direct
 * entry in the adjusters. ChooseMethod switches between the methods, while BaseScores and Holders
 * take snapshots that the tests compare before and after a step.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <algorithm>
#include <set>
#include <vector>

#include "engine/AbilityRolls.h"
#include "gui/wizard/pages/AbilitiesPage.h"
#include "gui/wizard/pages/PagesFixture.h"
#include "support/gui/GuiSession.h"

namespace {
const char* const Page = "AbilitiesPage";
// Both lists run Str, Dex, Con, Int, Wis, Cha, the same order BaseScores reads, so one index picks
// the adjuster, the assign button and the score of an ability.
const char* const Adjusters[] = {"UDStr", "UDDex", "UDCon", "UDInt", "UDWis", "UDCha"};
const char* const AssignButtons[] = {"StrAssignBtn", "DexAssignBtn", "ConAssignbtn",
                                     "IntAssignBtn", "WisAssignBtn", "ChaAssignBtn"};
} // namespace

// The "Abilities" page: methods, the two panels, adjusters, copy and paste, level bonuses.
class AbilitiesPageTest : public QObject, public TPagesFixture {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpProgram(); }
    void cleanupTestCase() { TearDownProgram(); }
    // Qt Test runs init and cleanup around every data row as well as every plain test, so no row
    // inherits scores or a chosen method from the one before.
    void init() { ResetGlobals(); }
    void cleanup() { Stop(); }

    void newCharacterHasRolledValuesWaiting() {
        Start();
        QVERIFY(!Find<QWidget>(Page, "AssignPanel")->isHidden());
        QVERIFY(FMain->NavigationMarked(PageAbilities));
        QCOMPARE(Find<QComboBox>(Page, "RollSelector")->currentIndex(), 0);
        QVERIFY(!Find<QPushButton>(Page, "PasteBtn")->isEnabled());
    }

    // Dice methods roll into the panel (or straight into the scores), sorted, within their range.
    void methodsMakeTheirValues_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("assigned"); // values wait in the roll-assign panel
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("4d6 drop lowest") << 0 << true << 3 << 18;
        QTest::newRow("4d6 drop lowest, fixed") << 1 << false << 3 << 18;
        QTest::newRow("3d6") << 2 << true << 3 << 18;
        QTest::newRow("3d6 fixed") << 3 << false << 3 << 18;
        QTest::newRow("5d6 drop two") << 4 << true << 3 << 18;
        // The range is just the ends of the array 15, 14, 13, 12, 10, 8; the exact values are
        // compared after the rolls.
        QTest::newRow("fixed array") << 10 << true << 8 << 15;
    }
    void methodsMakeTheirValues() {
        QFETCH(int, method);
        QFETCH(bool, assigned);
        QFETCH(int, low);
        QFETCH(int, high);
        Start();
        ChooseMethod(method);
        // A set drops repeated rolls, so its size counts the different results among the twenty.
        std::set<std::vector<int>> sets;
        for (int roll = 0; roll < 20; ++roll) {
            const std::vector<int> before = BaseScores();
            Find<QPushButton>(Page, "Button1")->click();
            QCOMPARE(!Find<QWidget>(Page, "AssignPanel")->isHidden(), assigned);
            std::vector<int> values = assigned ? Holders() : BaseScores();
            if (assigned) {
                // Values waiting in the panel must not touch the character until they are handed
                // out.
                QCOMPARE(BaseScores(), before);
                // Ascending when read backwards means highest first, with equal neighbours
                // allowed.
                QVERIFY(std::is_sorted(values.rbegin(), values.rend()));
            }
            for (int value : values)
                QVERIFY2(value >= low && value <= high, qPrintable(QString::number(value)));
            sets.insert(values);
        }
        if (method == 10)
            QCOMPARE(*sets.begin(), (std::vector<int>{15, 14, 13, 12, 10, 8}));
        else
            QVERIFY(sets.size() > 10); // independent sets
    }

    void valuesAreHandedOutHighestFirst() {
        Start();
        Find<QPushButton>(Page, "Button1")->click();
        const std::vector<int> values = Holders();
        // Only the first holder is enabled, which marks the value that the next assign button
        // takes.
        QVERIFY(Find<QLabel>(Page, "RollHolder1")->isEnabled());
        QVERIFY(!Find<QLabel>(Page, "RollHolder2")->isEnabled());
        // Wisdom gets the highest, then Strength, Charisma, Dexterity, Intelligence, Constitution.
        const int order[] = {4, 0, 5, 1, 3, 2};
        for (int k = 0; k < 6; ++k) {
            // The order list counts from 0 but the AssignShow labels from 1: at k = 0 the index is
            // 4, so the Wisdom button is clicked and AssignShow5 must show values[0].
            QPushButton* button = Find<QPushButton>(Page, AssignButtons[order[k]]);
            button->click();
            QVERIFY(!button->isEnabled());
            QCOMPARE(Find<QLabel>(Page, QString("AssignShow%1").arg(order[k] + 1))->text().toInt(),
                     values[k]);
        }
        // This is the order list turned round into score order: Strength was served second and
        // gets values[1], Constitution last and gets values[5].
        QCOMPARE(BaseScores(),
                 (std::vector<int>{values[1], values[3], values[5], values[4], values[0], values[2]}));
        // The sixth value closes the panel and clears the mark on the navigation entry without a
        // further click.
        QVERIFY(Find<QWidget>(Page, "AssignPanel")->isHidden());
        QVERIFY(!FMain->NavigationMarked(PageAbilities));
    }

    void closingThePanelMidwayChangesNothing() {
        Start();
        const std::vector<int> before = BaseScores();
        for (int i = 0; i < 3; ++i)
            Find<QPushButton>(Page, AssignButtons[i])->click();
        // Closing with three values given and three left discards them all, yet still clears the
        // navigation mark.
        Find<QPushButton>(Page, "Button4")->click();
        QVERIFY(Find<QWidget>(Page, "AssignPanel")->isHidden());
        QCOMPARE(BaseScores(), before);
        QVERIFY(!FMain->NavigationMarked(PageAbilities));
    }

    // Each score given fires a full refresh, which deals the fixed array again: all six values must
    // still reach the abilities they were given to.
    void fixedArrayAssignsAllSix() {
        Start();
        ChooseMethod(10);
        const int order[] = {2, 0, 1, 5, 4, 3}; // Con first, then Str, Dex, Cha, Wis, Int
        for (int ability : order)
            Find<QPushButton>(Page, AssignButtons[ability])->click();
        // Highest first: Con 15, Str 14, Dex 13, Cha 12, Wis 10, Int 8.
        QCOMPARE(BaseScores(), (std::vector<int>{14, 13, 15, 8, 10, 12}));
    }

    void fixedArrayIsDealtAgainOnEveryRefresh() {
        Start();
        ChooseMethod(10);
        Find<QPushButton>(Page, AssignButtons[0])->click();
        QVERIFY(!Find<QPushButton>(Page, AssignButtons[0])->isEnabled());
        // The button stays disabled after its own click, but an explicit refresh takes the
        // assignment back: the button opens again, its label empties and the page is still marked
        // as unfinished.
        FMain->UpdateAll();
        QVERIFY(Find<QPushButton>(Page, AssignButtons[0])->isEnabled());
        QVERIFY(Find<QLabel>(Page, "AssignShow1")->text().isEmpty());
        QVERIFY(FMain->NavigationMarked(PageAbilities));
    }

    void pointBuyCostsAndTheirTotal_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("over");
        QTest::addColumn<int>("strengthCost"); // the rulebook's point buy table: 15 costs 8, 17 costs 13
        QTest::newRow("one at 15 of 15") << 5 << QList<int>{15, 8, 8, 8, 8, 8} << "8" << false << 8;
        QTest::newRow("17 and 14 over 15") << 5 << QList<int>{17, 14, 8, 8, 8, 8} << "19" << true << 13;
        // The costs are 10 + 6 + 6 + 4 + 2 + 0 = 28; spending the budget to the last point does
        // not count as over.
        QTest::newRow("exactly 28") << 8 << QList<int>{16, 14, 14, 12, 10, 8} << "28" << false << 10;
        // 1 + 2 + 3 + 4 + 5 + 16 = 31, one point under the budget of 32.
        QTest::newRow("every cost") << 9 << QList<int>{9, 10, 11, 12, 13, 18} << "31" << false << 1;
        // A score of 3 adds nothing and gives no points back, so the total is the 99 for the 19
        // alone.
        QTest::newRow("19 costs 99") << 9 << QList<int>{19, 3, 8, 8, 8, 8} << "99" << true << 99;
    }
    void pointBuyCostsAndTheirTotal() {
        QFETCH(int, method);
        QFETCH(QList<int>, scores);
        QFETCH(QString, total);
        QFETCH(bool, over);
        QFETCH(int, strengthCost);
        Start();
        ChooseMethod(method);
        QVERIFY(!Find<QWidget>(Page, "PointAssignPanel")->isHidden());
        QVERIFY(Find<QWidget>(Page, "AssignPanel")->isHidden());
        QVERIFY(!Find<QPushButton>(Page, "Button1")->isEnabled());
        // Point buy methods are numbered 5 to 9, so method 8 reads entry 3, which is 28. A data
        // row with a method outside that range would index past the list.
        QCOMPARE(Find<QLabel>(Page, "MaxBuyPoints")->text(),
                 QString::number(QList<int>{15, 22, 25, 28, 32}[method - 5]));
        for (int i = 0; i < 6; ++i)
            Find<QSpinBox>(Page, Adjusters[i])->setValue(scores[i]);
        QCOMPARE(Find<QLabel>(Page, "TotBuyPoints")->text(), total);
        QCOMPARE(Find<QLabel>(Page, "StrPoints")->text().toInt(), strengthCost);
        // Comparing the two truth values also fails when the total is red although the budget
        // holds.
        QCOMPARE(Find<QLabel>(Page, "TotBuyPoints")->palette().color(QPalette::Window) == Qt::red, over);

        Find<QPushButton>(Page, "Button2")->click(); // reset
        QCOMPARE(BaseScores(), std::vector<int>(6, 8));
        QCOMPARE(Find<QLabel>(Page, "TotBuyPoints")->text(), QString("0"));
        Find<QPushButton>(Page, "Button3")->click(); // closed until the next refresh
        QVERIFY(Find<QWidget>(Page, "PointAssignPanel")->isHidden());
        FMain->UpdateAll();
        QVERIFY(!Find<QWidget>(Page, "PointAssignPanel")->isHidden());
    }

    void adjustersStayWithinOneToHundredAndShowTheNumbers() {
        Start();
        auto* strength = Find<QSpinBox>(Page, "UDStr");
        // One step outside each end: 0 must land on 1 and 101 on 100.
        strength->setValue(0);
        QCOMPARE(Character().BaseValues.Abilities.StrBase(), 1);
        strength->setValue(101);
        QCOMPARE(Character().BaseValues.Abilities.StrBase(), 100);
        strength->setValue(10);
        QCOMPARE(Find<QLineEdit>(Page, "BaseSTR")->text(), QString("10"));
        QCOMPARE(Find<QLabel>(Page, "STR")->text(), QString("10"));
        QCOMPARE(Find<QLabel>(Page, "STRMOD")->text(), QString("+0"));
        // Modifiers round down, not towards zero: 7 is three below 10, and half of that, -1.5,
        // becomes -2.
        Find<QSpinBox>(Page, "UDDex")->setValue(7);
        QCOMPARE(Find<QLabel>(Page, "DEXMOD")->text(), QString("-2"));
        // The sum is taken from the character because the test sets only two of the six scores.
        // Nothing raises a score here, so the base and the modified total agree.
        int sum = 0;
        for (int score : BaseScores())
            sum += score;
        QCOMPARE(Find<QLabel>(Page, "BaseModified")->text(), QString::number(sum));
        QCOMPARE(Find<QLabel>(Page, "TotalModified")->text(), QString::number(sum));
    }

    void levelBonusBoxesOpenEveryFourLevels() {
        Start();
        Give("Fighter", 3);
        QVERIFY(Find<QWidget>(Page, "BonusPanel")->isHidden());
        // Give sets the level instead of adding to it. Level 7 is the last one before the second
        // box opens, so only Bonus4 may be enabled.
        Give("Fighter", 7);
        QVERIFY(!Find<QWidget>(Page, "BonusPanel")->isHidden());
        QVERIFY(Find<QComboBox>(Page, "Bonus4")->isEnabled());
        for (const char* box : {"Bonus8", "Bonus12", "Bonus16", "Bonus20"})
            QVERIFY(!Find<QComboBox>(Page, box)->isEnabled());
        Find<QSpinBox>(Page, "UDCon")->setValue(13);
        auto* bonus = Find<QComboBox>(Page, "Bonus4");
        bonus->setCurrentIndex(3); // CON
        // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so
        // the test sends it by hand.
        emit bonus->activated(3);
        // The box has one entry ahead of the abilities, so index 3 is stored as 2, Constitution
        // counted from 0. The base of 13 then shows as 14, with a modifier of +2.
        QCOMPARE(Character().AbilityIncrease[1], 2);
        QCOMPARE(Find<QLabel>(Page, "CON")->text(), QString("14"));
        QCOMPARE(Find<QLabel>(Page, "CONMOD")->text(), QString("+2"));
        // Dropping below level 4 keeps the choice; the box is only disabled.
        Give("Fighter", 3);
        QVERIFY(!bonus->isEnabled());
        QCOMPARE(bonus->currentIndex(), 3);
        // The kept choice no longer counts while its box is disabled, so the score falls back from
        // 14 to 13.
        QCOMPARE(Find<QLabel>(Page, "CON")->text(), QString("13"));
    }

    void pasteRestoresCopiedScoresOnANewCharacter() {
        Start();
        // Six different values, 10 to 15, make a score pasted to the wrong ability show up.
        for (int i = 0; i < 6; ++i)
            Find<QSpinBox>(Page, Adjusters[i])->setValue(10 + i);
        Find<QPushButton>(Page, "CopyBtn")->click();
        QVERIFY(Find<QPushButton>(Page, "PasteBtn")->isEnabled());
        FMain->ResetCharacter();
        // The copied scores outlive the character they came from, so paste stays available after
        // the reset.
        QVERIFY(Find<QPushButton>(Page, "PasteBtn")->isEnabled());
        Find<QPushButton>(Page, "PasteBtn")->click();
        QCOMPARE(BaseScores(), (std::vector<int>{10, 11, 12, 13, 14, 15}));
        QCOMPARE(Find<QLabel>(Page, "CHA")->text(), QString("15"));
    }

private:
    // Sets the index and emits activated, since the index alone would not act as a user's choice,
    // then confirms that the character took the method over.
    void ChooseMethod(int method) {
        auto* selector = Find<QComboBox>(Page, "RollSelector");
        selector->setCurrentIndex(method);
        emit selector->activated(method);
        QCOMPARE(Character().RollMethod, method);
    }
    std::vector<int> BaseScores() {
        std::vector<int> scores;
        for (int i = 0; i < 6; ++i)
            scores.push_back(Character().BaseValues.Abilities.GetBase(i));
        return scores;
    }
    // Reads the six holders in panel order. A label without a number gives 0, which is below the
    // lowest value any data row accepts.
    std::vector<int> Holders() {
        std::vector<int> values;
        for (int i = 1; i <= 6; ++i)
            values.push_back(Find<QLabel>(Page, QString("RollHolder%1").arg(i))->text().toInt());
        return values;
    }
};

// The class is declared in this .cpp file, so the moc output has to be included after it for the
// Q_OBJECT code to be built.
VESSMARK_GUI_TEST(AbilitiesPageTest);

#include "AbilitiesPageTest.moc"
