// Characters built as a new player would, page by page in the real main window on the shipped core
// rules campaign, then saved: what the pages show must be what the rules and the saved file give.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "engine/Shop.h"
#include "gui/dialogs/EditMoney.h"
#include "gui/tools/Labratory.h"
#include "gui/wizard/pages/ItemListDriver.h"
#include "gui/wizard/pages/PagesFixture.h"
#include "support/gui/GuiSession.h"

namespace {
// What the pages and the character file say about a character's fighting numbers.
struct TFightingNumbers {
    int32_t ArmorClass, Speed, LightLoad, MediumLoad, HeavyLoad;
    std::string Attack, Damage, Size;
    bool operator==(const TFightingNumbers&) const = default;
};

TFightingNumbers FightingNumbers(TCharacter& c) {
    return {c.ArmorClass(),
            c.Speed(),
            c.LightLoad(),
            c.MediumLoad(),
            c.HeavyLoad(),
            c.WeaponAttackText(0, 0),
            c.WeaponDamageText(0, 0),
            c.WeaponSizeText(0, 0)};
}

char* toString(const TFightingNumbers& n) {
    return QTest::toString(QString("AC %1, speed %2, loads %3/%4/%5, attack %6, damage %7, size %8")
                               .arg(n.ArmorClass)
                               .arg(n.Speed)
                               .arg(n.LightLoad)
                               .arg(n.MediumLoad)
                               .arg(n.HeavyLoad)
                               .arg(QString::fromStdString(n.Attack), QString::fromStdString(n.Damage),
                                    QString::fromStdString(n.Size)));
}
} // namespace

class ShopTryOutTest : public QObject, public TPagesFixture {
    Q_OBJECT
private slots:
    void initTestCase() { FProgram = Session().MakeProgram("shoptryout", CopyCoreRules); }
    void init() {
        ResetGlobals();
        Start();
        FMain->findChild<QAction*>("ShowCharacterPreview")->trigger();
    }
    void cleanup() { Stop(); }

    // A human fighter of level 4 in full plate with a heavy steel shield and a +1 longsword ordered
    // from the laboratory.
    void fighterInFullPlateWithShieldAndMagicSword() {
        Identity("Brandt", "Human", "Fighter", 4);
        FixedArrayStrengthFirst();
        Choose("AbilitiesPage", "Bonus4", 1); // the fourth level's point to Strength: 16

        Navigate("BtnNav7");
        EditGold(4000);
        Choose("ShopPage", "ItemType", 1);
        Buy("Full plate");
        Buy("Shield, heavy steel");
        Choose("ShopPage", "ItemType", 0);
        QString price;
        Session().Dialogs.Always<TLabratory>([&price](TLabratory& lab) {
            lab.findChild<QComboBox*>("WeaponEnchantment")->setCurrentIndex(2); // "+1 Weapon Bonus"
            price = lab.findChild<QLineEdit*>("Gold")->text();
            lab.findChild<QPushButton*>("Button1")->click();
        });
        ClickRow(List("ShopPage", "AvailableItems"), "Longsword");
        itemlists::Trigger(Find<QAction>("ShopPage", "ImproveEnhantitem1"));
        QCOMPARE(price, QString("2315")); // 15 + masterwork 300 + 2000 for +1
        // 4000 gp less 1500, 20 and 2315 leaves 165 gp, changed into platinum where it can be.
        QCOMPARE(Coins(), QStringList({"16", "5", "0", "0"}));

        Navigate("BtnNav8");
        ClickRow(List("EquipPage", "CharInventory2"), "Full plate");
        ClickRow(List("EquipPage", "CharInventory2"), "Shield, heavy steel");
        ClickRow(List("EquipPage", "CharInventory2"), "Longsword +1");
        itemlists::Trigger(Find<QAction>("EquipPage", "Wieldinonehand2"));
        QVERIFY(FUi.Messages.empty());
        QCOMPARE(Character().Inventory.Count(), 1); // the unarmed strike

        // 10 + 8 armour + 2 shield + Dex +2 held to the armour's +1; 30 ft slowed to 20 ft;
        // base attack +4, Str +3, +1 from the sword; damage Str +3 and +1; loads for Str 16.
        const TFightingNumbers expected{21, 20, 76, 153, 230, "8", "1d8+4", "Medium-size"};
        QCOMPARE(FightingNumbers(Character()), expected);
        QCOMPARE(Preview("LblAC"), QString("21"));
        QCOMPARE(Preview("LblMELEE"), QString("+7"));
        QCOMPARE(Preview("LblDEX"), QString("+2"));
        const TItemList& kit = Character().CombatKits[0];
        QCOMPARE(WeaponSummary(Character(), *FWorld, *kit[1]), std::string("1d8+1, 19-20x2, Martial"));
        QCOMPARE(HandText(kit, *kit[1]), std::string("Main hand"));
        QCOMPARE(ArmorSummary(*kit[0]), std::string("2 ac"));
        QCOMPARE(ArmorSummary(*Character().EquippedGear[0]), std::string("8 ac,  (heavy)"));

        QCOMPARE(SavedAndReloaded("brandt.vm5"), expected);
    }

    // A halfling fighter buys a longsword at "Small": smaller dice, three quarters of the weight,
    // the same price.
    void smallFighterBuysASmallLongsword() {
        Identity("Pip", "Halfling", "Fighter", 1);
        FixedArrayStrengthFirst();

        Navigate("BtnNav7");
        EditGold(100);
        Choose("ShopPage", "ItemSize", 4); // "Small"
        const TDNDListBox* forSale = List("ShopPage", "AvailableItems");
        const auto* sword =
            static_cast<const TDNDItem*>(forSale->Item(RowNames(forSale).indexOf("Longsword")));
        QVERIFY(sword);
        QCOMPARE(sword->Price.ToText(), std::string(" 15 gp "));
        QCOMPARE(sword->Weight, 3);
        Buy("Longsword");
        QCOMPARE(Coins(), QStringList({"8", "5", "0", "0"}));

        Navigate("BtnNav8");
        ClickRow(List("EquipPage", "CharInventory2"), "Longsword");
        itemlists::Trigger(Find<QAction>("EquipPage", "Wieldinonehand2"));
        const TItemList& kit = Character().CombatKits[0];
        QCOMPARE(WeaponSummary(Character(), *FWorld, *kit[0]), std::string("1d6, 19-20x2, Martial, Small"));

        // Str 15 - 2 and Dex 14 + 2; 10 + Dex +3 + size +1; base attack +1, Str +1, size +1;
        // a small creature carries three quarters of a medium one's load (37.5 lb rounds to even).
        const TFightingNumbers expected{14, 20, 38, 75, 112, "3", "1d6+1", "Small"};
        QCOMPARE(FightingNumbers(Character()), expected);
        QCOMPARE(Preview("LblAC"), QString("14"));
        QCOMPARE(Preview("LblMELEE"), QString("+3"));
        QCOMPARE(SavedAndReloaded("pip.vm5"), expected);
    }

private:
    TDNDListBox* List(const char* page, const QString& name) { return Find<TDNDListBox>(page, name); }
    void Navigate(const char* button) { FMain->findChild<QToolButton*>(button)->click(); }
    void Choose(const char* page, const QString& name, int index) {
        auto* box = Find<QComboBox>(page, name);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    QString Preview(const QString& name) { return FMain->PreviewWindow()->findChild<QLabel*>(name)->text(); }
    QStringList Coins() {
        QStringList coins;
        for (const char* coin : {"Platinum", "Gold", "Silver", "Copper"})
            coins << Find<QLabel>("ShopPage", coin)->text();
        return coins;
    }

    void Identity(const QString& name, const QString& race, const char* cls, int levels) {
        Navigate("BtnNav1");
        // A new character comes with a random name: typed over.
        auto* nameField = Find<QLineEdit>("DefaultPage", "Name");
        QTest::keyClick(nameField, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(nameField, name);
        QCOMPARE(QString::fromStdString(Character().GetName()), name);
        auto* races = Find<QComboBox>("DefaultPage", "RaceSelector");
        Choose("DefaultPage", "RaceSelector", races->findText(race));
        auto* classes = List("DefaultPage", "AvailableClasses");
        for (int i = 0; i < levels; ++i) {
            classes->SetItemIndex(FWorld->Classes.IndexOf(Class(cls)));
            QTest::keyClick(classes, Qt::Key_Return);
        }
        QCOMPARE(Character().CharacterLevel(), levels);
    }
    // "Default Array: Fixed List": 15 Str, 14 Dex, 13 Con, 12 Wis, 10 Int, 8 Cha.
    void FixedArrayStrengthFirst() {
        Navigate("BtnNav2");
        Choose("AbilitiesPage", "RollSelector", 10);
        for (const char* button :
             {"StrAssignBtn", "DexAssignBtn", "ConAssignbtn", "WisAssignBtn", "IntAssignBtn", "ChaAssignBtn"})
            Find<QPushButton>("AbilitiesPage", button)->click();
    }
    // The money dialog opened from the "GP" button, the gold field set and the others emptied.
    void EditGold(int gold) {
        Session().Dialogs.Always<TEditMoney>([gold](TEditMoney& dialog) {
            QCOMPARE(dialog.focusWidget(), dialog.findChild<QLineEdit*>("Edit3"));
            for (const char* field : {"Edit1", "Edit2", "Edit4"})
                dialog.findChild<QLineEdit*>(field)->setText("0");
            dialog.findChild<QLineEdit*>("Edit3")->setText(QString::number(gold));
            dialog.findChild<QPushButton*>("Button1")->click();
        });
        Find<QPushButton>("ShopPage", "Button7")->click();
        QCOMPARE(Coins(), QStringList({"0", QString::number(gold), "0", "0"}));
    }
    void Buy(const QString& name) {
        ClickRow(List("ShopPage", "AvailableItems"), name);
        itemlists::Trigger(Find<QAction>("ShopPage", "Buyitem1"));
        QCOMPARE(QString::fromStdString(Character().Inventory.Last()->GetName()), name);
    }
    // Saved through "Save As...", then read back as the command line tool reads it. With
    // VESSMARK_KEEP=folder the file is also copied there, for vessmark-cli.
    TFightingNumbers SavedAndReloaded(const char* file) {
        const QString path = QString::fromStdString((FProgram / file).string());
        FDialogs.SetNextFileName(path);
        FMain->findChild<QAction*>("SaveAs1")->trigger();
        if (const QString keep = qEnvironmentVariable("VESSMARK_KEEP"); !keep.isEmpty())
            std::filesystem::copy_file(path.toStdString(), std::filesystem::path(keep.toStdString()) / file,
                                       std::filesystem::copy_options::overwrite_existing);
        TWorld world;
        TCharacter reloaded(world);
        if (!reloaded.LoadFromFile(path.toStdString())) return {};
        reloaded.Recalculate();
        return FightingNumbers(reloaded);
    }
};

VESSMARK_GUI_TEST(ShopTryOutTest);
#include "ShopTryOutTest.moc"
