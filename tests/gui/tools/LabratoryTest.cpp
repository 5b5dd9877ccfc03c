/*
 * Tests the item enchantment window, both built directly and run through TLabratory::Order. Order
 * changes the caller's item and money in place and returns true when the purchase goes through,
 * false on cancel. A handler set with Always works the selector, boxes and radio buttons of the
 * open window, then presses Button1 to buy or Button2 to cancel. After Order returns, the tests
 * check the outcome on the item and the money rather than on the window.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "gui/tools/Labratory.h"
#include "model/UserInterface.h"
#include "support/gui/GuiSession.h"

namespace {
void MakeLongsword(TDNDItem& item) {
    item.SetName("Longsword");
    item.ItemType = 0;
    item.Price.Gold = 15;
    item.Weight = 4;
    item.Material = 1;
}

// The check box of `group` whose caption is `caption`.
QCheckBox* Box(TLabratory& window, const char* group, const QString& caption) {
    for (QCheckBox* box : window.findChild<QWidget*>(group)->findChildren<QCheckBox*>())
        if (box->text() == caption) return box;
    return nullptr;
}

QString Price(TLabratory& window) {
    QStringList coins;
    for (const char* name : {"Platinum", "Gold", "Silver", "Copper"})
        coins << window.findChild<QLineEdit*>(name)->text();
    return coins.join(' ');
}
} // namespace

class LabratoryTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session().Reset(); }

    void showsOnlyTheItemsPageAndItsPrice() {
        TDNDItem item;
        MakeLongsword(item);
        TMoney money;
        TLabratory window(nullptr, money);
        window.SetItem(&item);
        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        QCOMPARE(window.windowTitle(), QString("Laboratory"));
        QCOMPARE(window.findChild<QLineEdit*>("Edit1")->text(), QString("Longsword"));
        QCOMPARE(pages->tabText(pages->currentIndex()), QString("Weapon"));
        for (int p = 0; p < pages->count(); ++p)
            QCOMPARE(pages->isTabVisible(p), p == pages->currentIndex());
        QCOMPARE(Price(window), QString("0 15 0 0"));
        // Abilities wait for a plus; materials other than silver for masterwork.
        QVERIFY(!Box(window, "MeleeBox", "Flaming")->isEnabled());
        QVERIFY(!window.findChild<QRadioButton*>("RadioButton2")->isEnabled());
        QVERIFY(window.findChild<QRadioButton*>("RadioButton5")->isEnabled());
    }

    // Clicks go through the rules and the controls follow them: the selector drops when the
    // abilities pass +10, boxes that no longer fit are disabled.
    void speedAndVorpalOnAPlusFiveLongsword() {
        TDNDItem item;
        MakeLongsword(item);
        TMoney money;
        money.Gold = 300000;
        bool free = false;
        Session().Dialogs.Always<TLabratory>([](TLabratory& window) {
            auto* selector = window.findChild<QComboBox*>("WeaponEnchantment");
            // Index 6 is +5, index 2 is +1 and index 1 is masterwork. Speed counts as 3 and Vorpal
            // as 5, and their sum with the plus may not pass 10.
            selector->setCurrentIndex(6);
            QVERIFY(Box(window, "MeleeBox", "Vorpal")->isEnabled());
            Box(window, "MeleeBox", "Speed")->click();
            QVERIFY(!Box(window, "MeleeBox", "Vorpal")->isEnabled()); // 8 + 5 > 10
            QVERIFY(Box(window, "MeleeBox", "Flaming")->isEnabled());
            // Vorpal fits at +1: 1 + 3 + 5 = 9. Going back to index 6 would make 13, so the
            // selector drops to +2, the highest plus that still gives 10.
            selector->setCurrentIndex(2);
            Box(window, "MeleeBox", "Vorpal")->click();
            selector->setCurrentIndex(6);
            QCOMPARE(selector->currentText(), QString("+2 Weapon Bonus"));
            // 15 for the sword, 300 for masterwork and 200000 for a total bonus of 10 make 200315
            // gold.
            QCOMPARE(Price(window), QString("0 200315 0 0"));
            window.findChild<QPushButton*>("Button1")->click();
        });
        QVERIFY(TLabratory::Order(nullptr, item, money, free));
        QCOMPARE(QString::fromStdString(item.GetName()), QString("Speed Vorpal Longsword +2"));
        QCOMPARE(money.TotalCopper(), int64_t(300000 - 200315) * 100);
    }

    void tooLittleMoneyKeepsTheWindowOpenAndCancelChangesNothing() {
        TDNDItem item;
        MakeLongsword(item);
        TMoney money;
        money.Gold = 100;
        bool free = false;
        bool stayedOpen = false;
        Session().Dialogs.Always<TLabratory>([&](TLabratory& window) {
            // Adamantine cannot be chosen on a plain weapon, so the selector has to be set to
            // masterwork before the radio button is clicked.
            window.findChild<QComboBox*>("WeaponEnchantment")->setCurrentIndex(1);
            window.findChild<QRadioButton*>("RadioButton2")->click(); // adamantine
            window.findChild<QPushButton*>("Button1")->click();
            // The state is saved before cancelling, since the window is closed by the time Order
            // returns. The choice of material must survive the refusal.
            stayedOpen = window.isVisible() && window.result() != QDialog::Accepted &&
                         window.findChild<QRadioButton*>("RadioButton2")->isChecked();
            window.findChild<QPushButton*>("Button2")->click();
        });
        QVERIFY(!TLabratory::Order(nullptr, item, money, free));
        QVERIFY(stayedOpen);
        QCOMPARE(FUi.Messages, std::vector<std::string>{"You need more money if you want to buy that."});
        QCOMPARE(QString::fromStdString(item.GetName()), QString("Longsword"));
        QCOMPARE(money.Gold, 100);
    }

    void buyForFreeComesBackToTheCaller() {
        TDNDItem item;
        MakeLongsword(item);
        TMoney money;
        // The flag goes in as the box's first state and is still set afterwards. The money is
        // zero, so only the free purchase lets the order pass; the price is still worked out, 15 +
        // 300 = 315.
        bool free = true;
        Session().Dialogs.Always<TLabratory>([](TLabratory& window) {
            auto* box = window.findChild<QCheckBox*>("BuyForFree");
            QVERIFY(box->isChecked());
            window.findChild<QComboBox*>("WeaponEnchantment")->setCurrentIndex(1);
            window.findChild<QPushButton*>("Button1")->click();
        });
        QVERIFY(TLabratory::Order(nullptr, item, money, free));
        QVERIFY(free);
        QCOMPARE(QString::fromStdString(item.GetName()), QString("Longsword (masterwork)"));
        QCOMPARE(item.Price.Gold, 315);
    }

    // The name field holds 32 characters; a longer name passes through whole.
    void aLongNameIsKeptWhole() {
        // The name has 43 characters, so the field cuts it at 32 and the result cannot come from
        // the field alone.
        const std::string name = "One pound of ginger or pepper, or one sheep";
        TDNDItem item;
        item.SetName(name);
        item.ItemType = 16;
        item.Price.Gold = 2;
        TMoney money;
        // Exactly the price: equal money is enough and leaves 0.
        money.Gold = 2;
        bool free = false;
        Session().Dialogs.Always<TLabratory>([](TLabratory& window) {
            QCOMPARE(window.findChild<QLineEdit*>("Edit1")->text().size(), 32);
            window.findChild<QPushButton*>("Button1")->click();
        });
        QVERIFY(TLabratory::Order(nullptr, item, money, free));
        QCOMPARE(item.GetName(), name);
        QCOMPARE(money.TotalCopper(), int64_t(0));
    }

private:
    // Bound once when the test object is made, before the first init, so Reset has to keep the
    // same Ui object.
    TScriptedUserInterface& FUi = Session().Ui;
};

VESSMARK_GUI_TEST(LabratoryTest);

#include "LabratoryTest.moc"
