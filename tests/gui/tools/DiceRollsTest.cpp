/*
 * Drives the dice window through TDiceRolls::Open on one owner widget that all tests share. Open
 * hands back the same window each time, so results from one test are still there in the next.
 * QtTest runs the slots in the order they are declared, and the check for dashes has to come
 * first, before a button has been pressed. The accessors DieButton and ResultField count from 0,
 * the object names Button1 and StaticText1 from 1.
 */
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include "gui/tools/DiceRolls.h"
#include "model/Random.h"
#include "support/gui/GuiSession.h"

class DiceRollsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // A fixed seed gives the same rolls on each run, so the counts below cannot pass one time
        // and fail the next.
        Random::Seed(1234);
        FOwner = new QWidget;
        FOwner->resize(602, 495);
        FOwner->show();
    }
    // The roller is a child of the owner and is deleted with it.
    void cleanupTestCase() { delete FOwner; }

    void showsDashesUntilTheFirstRoll() {
        TDiceRolls* roller = TDiceRolls::Open(FOwner);
        QCOMPARE(roller->windowTitle(), QString("DiceRolls"));
        QVERIFY(!roller->isModal());
        const char* captions[] = {"1D2",  "1D3",  "1D4",  "1D6",   "1D8",
                                  "1D10", "1D12", "1D20", "1D100", "1D1000"};
        for (int i = 1; i <= 10; ++i) {
            auto* button = roller->findChild<QPushButton*>(QString("Button%1").arg(i));
            auto* field = roller->findChild<QLabel*>(QString("StaticText%1").arg(i));
            QVERIFY(button && field);
            QCOMPARE(button->text(), QString(captions[i - 1]));
            QCOMPARE(field->text(), QString("-"));
        }
        // Left column 1D2..1D8, right column 1D10..1D1000, top to bottom.
        auto* b1 = roller->findChild<QPushButton*>("Button1");
        auto* b5 = roller->findChild<QPushButton*>("Button5");
        auto* b6 = roller->findChild<QPushButton*>("Button6");
        QVERIFY(b5->y() > b1->y());
        QVERIFY(b6->x() > b1->x());
        QCOMPARE(b6->y(), b1->y());
    }

    void eachDieYieldsEveryValueInItsRangeOnly() {
        TDiceRolls* roller = TDiceRolls::Open(FOwner);
        struct Case {
            int index, sides, rolls;
        } cases[] = {{2, 4, 400}, {0, 2, 200}, {9, 1000, 30000}};
        for (const Case& c : cases) {
            QSet<int> seen;
            for (int n = 0; n < c.rolls; ++n) {
                roller->DieButton(c.index)->click();
                bool ok = false;
                int v = roller->ResultField(c.index)->text().toInt(&ok);
                QVERIFY(ok && v >= 1 && v <= c.sides);
                seen.insert(v);
            }
            // A 1D2 or 1D4 has to show all its faces. For 1D1000 only the top value is asked for:
            // 30000 rolls miss it with a chance of about e^-30.
            if (c.sides <= 4)
                QCOMPARE(seen.size(), c.sides);
            else
                QVERIFY(seen.contains(1000));
        }
        // Index 1 is the 1D3, which no test has clicked up to here.
        QCOMPARE(roller->ResultField(1)->text(), QString("-")); // each button keeps its own result
    }

    void exitHidesAndReopeningShowsTheSameWindowWithItsResults() {
        TDiceRolls* roller = TDiceRolls::Open(FOwner);
        roller->findChild<QPushButton*>("Button4")->click();
        const QString last = roller->findChild<QLabel*>("StaticText4")->text();
        QTest::mouseClick(roller->findChild<QPushButton*>("Button11"), Qt::LeftButton);
        QVERIFY(!roller->isVisible());
        TDiceRolls* again = TDiceRolls::Open(FOwner);
        QCOMPARE(again, roller);
        QVERIFY(again->isVisible());
        QCOMPARE(again->findChild<QLabel*>("StaticText4")->text(), last);
        QCOMPARE(FOwner->findChildren<TDiceRolls*>().size(), 1);
    }

private:
    QWidget* FOwner = nullptr;
};

VESSMARK_GUI_TEST(DiceRollsTest);
#include "DiceRollsTest.moc"
