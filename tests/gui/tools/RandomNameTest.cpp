/*
 * Tests the name window on a small set of lists, one male and one female name, so a name from a
 * list can be told from one put together from syllables. The kind picks the list, and the third
 * kind uses none. Windows are built directly to check labels and redraws, and run through PickName
 * to check the result: a clicked name comes back, a rejected window gives an empty optional.
 */
#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "gui/tools/RandomName.h"
#include "model/Random.h"
#include "support/gui/GuiSession.h"

namespace {
// One entry per list, so a list name is recognisable among syllable names.
TRandomNames SmallLists() { return TRandomNames({"JAMES\t"}, {"LINDA\t"}); }
// The window writes names with one capital in front, so a list name read backwards appears as
// Semaj, not semaJ.
bool FromList(const QString& name) {
    return name == "James" || name == "Semaj" || name == "Linda" || name == "Adnil";
}
} // namespace

class RandomNameTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session().Reset({}, 77); }

    void opensOnTheCallersKindWithFortyEightNames_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("listName");
        QTest::newRow("male") << 0 << "James";
        QTest::newRow("female") << 1 << "Linda";
        QTest::newRow("neuter") << 2 << "";
    }
    void opensOnTheCallersKindWithFortyEightNames() {
        QFETCH(int, kind);
        QFETCH(QString, listName);
        TRandomNames names = SmallLists();
        TRandomName window(nullptr, names, static_cast<TNameKind>(kind));
        QCOMPARE(window.windowTitle(), QString("Random Name"));
        QCOMPARE(window.findChild<QComboBox*>("ComboBox1")->currentIndex(), kind);
        QCOMPARE(window.findChild<QPushButton*>("Button1")->text(), QString("&Reroll"));
        int fromList = 0;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 12; ++r) {
                QString text = window.NameLabel(c, r)->text();
                QVERIFY(!text.isEmpty());
                QCOMPARE(text.left(1), text.left(1).toUpper());
                QCOMPARE(text.mid(1), text.mid(1).toLower());
                if (FromList(text)) {
                    ++fromList;
                    // Only the selected list, read forwards or (one time in ten) backwards.
                    QString reversed(listName.size(), ' ');
                    // reverse_copy writes into existing elements, hence the buffer of the right
                    // length. James turns into semaJ, and lower case on both sides makes it match
                    // Semaj.
                    std::reverse_copy(listName.begin(), listName.end(), reversed.begin());
                    QVERIFY(text == listName || text.toLower() == reversed.toLower());
                }
            }
        // About 32 of the 48 are expected from the list; the upper bound makes sure that syllable
        // names turn up too.
        if (listName.isEmpty())
            QCOMPARE(fromList, 0);
        else // two thirds on average; 48 draws stay well inside these bounds
            QVERIFY(fromList > 16 && fromList < 48);
    }

    void rerollAndKindChangeDrawAgain() {
        TRandomNames names = SmallLists();
        TRandomName window(nullptr, names, TNameKind::Neuter);
        // Neuter uses no list, so the two corner labels are unlikely to repeat together; with a
        // one-entry list both draws could give James.
        QString before = window.NameLabel(0, 0)->text() + window.NameLabel(3, 11)->text();
        window.findChild<QPushButton*>("Button1")->click();
        QVERIFY(window.NameLabel(0, 0)->text() + window.NameLabel(3, 11)->text() != before);
        window.findChild<QComboBox*>("ComboBox1")->setCurrentIndex(1);
        bool sawLinda = false;
        // A label reads Linda forwards with odds of about 2/3 * 9/10 = 0.6, so twelve misses in a
        // row have a chance of 0.4^12, below 1 in 50000.
        for (int i = 0; i < 12; ++i)
            sawLinda |= window.NameLabel(0, i)->text() == "Linda";
        QVERIFY(sawLinda);
    }

    void clickingANamePicksItClosingPicksNothing() {
        TRandomNames names = SmallLists();
        QString clicked;
        Session().Dialogs.Always<TRandomName>([&](TRandomName& window) {
            QLabel* label = window.NameLabel(2, 5);
            // Read before the click, which ends the dialog with this label's name.
            clicked = label->text();
            QTest::mouseClick(label, Qt::LeftButton);
        });
        std::optional<std::string> picked = TRandomName::PickName(nullptr, TNameKind::Female, names);
        QVERIFY(picked.has_value());
        QCOMPARE(QString::fromStdString(*picked), clicked);

        Session().Dialogs.Always<TRandomName>([](TRandomName& window) { window.reject(); });
        QVERIFY(!TRandomName::PickName(nullptr, TNameKind::Male, names).has_value());
    }
};

VESSMARK_GUI_TEST(RandomNameTest);

#include "RandomNameTest.moc"
