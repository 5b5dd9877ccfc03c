// The "Shop" and "Equip" pages, driven through the real main window by object name.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "gui/dialogs/EditMoney.h"
#include "gui/tools/Labratory.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/Main.h"
#include "gui/wizard/pages/ItemListDriver.h"
#include "gui/wizard/pages/PagesFixture.h"
#include "model/Hint.h"
#include "model/Random.h"
#include "model/UserInterface.h"
#include "model/Weapons.h"
#include "support/Campaign.h"
#include "support/gui/GuiSession.h"

using namespace testcampaign;
using itemlists::IndexOf;

namespace {
// Refusal texts are compared word for word. This one is read from the hint label on the main
// window, while FreeOneHand arrives through the scripted user interface's message list.
const char* const NeedMoney = "You need more money if you want to buy that.";
const char* const FreeOneHand = "Please free one of your hands first.";

// Builds one weapon and returns it. Only the greatsword weighs 8, the others 4. The critical
// values are the same for these weapons, and the proficiency is looked up under the item's own
// name. Flags left at 0 make a plain one-handed weapon, which may be held in one hand or in both.
TDNDItem* Weapon(TItemList& list, const std::string& name, int32_t dice, int32_t die, int32_t gold,
                 int32_t flags = 0) {
    // The last argument is the item type the shop filters on: 0 for weapons here, 1 for armour and
    // shield, 9 for the ring, 11 for the rope. The tests pass the same numbers to the "ItemType"
    // selector.
    TDNDItem* item = AddItem(list, name, name == "Greatsword" ? 8 : 4, 0);
    item->DamageDice = dice;
    item->DamageDie = die;
    item->CritMultiplier = 2;
    item->CriticalRange = 19;
    item->Price.Gold = gold;
    item->Flags = flags;
    item->WeaponProficiency = name;
    return item;
}

// A small campaign: a fighter, a few weapons, armour, a shield, rings and rope.
void WriteCampaign(const std::filesystem::path& file) {
    TWorld world;
    world.CampaignName = "Shop";
    AddRace(world, "Human");
    AddClass(world, "Fighter", 10, Bab::Full, GoodFort, 2);
    world.FindOrCreateWeapon("Longsword")->Category = 1;
    Weapon(world.Items, "Longsword", 1, 8, 15);
    Weapon(world.Items, "Greatsword", 2, 6, 50, TDNDItem::TwoHandedWeapon);
    Weapon(world.Items, "Dagger", 1, 4, 2, TDNDItem::LightWeapon | TDNDItem::ThrownWeapon);
    TDNDItem* plate = AddItem(world.Items, "Full plate", 50, 1);
    plate->ArmorFeat = "Armor proficiency (heavy)";
    plate->OtherPoints.SetNonStackingAC(0, 8);
    plate->Price.Gold = 1500;
    plate->Material = 1;
    // Shares type 1 with the full plate, so that putting it on over the plate can be refused.
    TDNDItem* chain = AddItem(world.Items, "Chain shirt", 25, 1);
    chain->Price.Gold = 100;
    // Also of type 1, but the shield flag sends it to the combat kit, where it takes up a hand,
    // and not to the worn gear.
    TDNDItem* shield = AddItem(world.Items, "Heavy steel shield", 15, 1);
    shield->Flags = TDNDItem::ShieldFlag;
    shield->ArmorFeat = "Shield proficiency";
    shield->OtherPoints.SetNonStackingAC(1, 2);
    shield->Price.Gold = 20;
    // The one item marked magical. It shows up in the shop only when both the type filter is 9 and
    // the magic filter is 1.
    TDNDItem* ring = AddItem(world.Items, "Ring of protection +1", 0, 9);
    ring->SetMagical(true);
    ring->Price.Gold = 2000;
    // An item that can be neither wielded nor worn, for the "You can't wear that!" answer.
    AddItem(world.Items, "Rope", 10, 11)->Price.Gold = 1;
    for (TDNDItem* item : world.Items)
        item->ItemSize = 4;
    // The window works on a world read from this file and not on the local one, so whatever a test
    // relies on must be set before this save.
    world.SaveToFile(file);
}
} // namespace

// Tests prepare the character directly, through Money() and Give(), then act through the widgets
// and check both the model and what the pages display. Dialogs open in the middle of a click, so
// their handler has to be registered with Session().Dialogs before the click that opens them.
// Helpers look widgets up by object name, which makes those names part of what is tested.
class ShopEquipTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once. The campaign is written a single time and init() goes back to it for each test.
    void initTestCase() { FProgram = Session().MakeProgram("shop", WriteCampaign); }

    // Qt Test calls this before each test function and again for each data row, so a row never
    // sees the purse or inventory left by the one before.
    void init() {
        Session().Reset(FProgram);
        Session().NoPreview();
        Start();
    }
    void cleanup() { StopMainWindow(FWorld, FMain); }

    // "size" is the index in the size selector, and the other columns are what the Longsword (1d8,
    // weight 4, 15 gp) becomes at that size.
    void shopOffersWeaponsAtTheChosenSize_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("gold");
        QTest::newRow("any: Medium-size") << 0 << "1d8" << 4 << 15;
        QTest::newRow("Large") << 6 << "2d6" << 8 << 30;
        QTest::newRow("Small") << 4 << "1d6" << 3 << 15;
        QTest::newRow("Tiny") << 3 << "1d4" << 2 << 11;
    }
    void shopOffersWeaponsAtTheChosenSize() {
        QFETCH(int, size);
        QFETCH(QString, damage);
        QFETCH(int, weight);
        QFETCH(int, gold);
        OpenShop();
        Choose("ItemSize", size);
        TDNDItem* sword = ForSale("Longsword");
        QVERIFY(sword);
        QCOMPARE(QString("%1d%2").arg(sword->DamageDice).arg(sword->DamageDie), damage);
        QCOMPARE(sword->Weight, weight);
        QCOMPARE(sword->Price.Gold, gold);
        // Bought at that size, for that price.
        Money().Clear();
        // Enough for the dearest row: Large costs 30 gp and leaves 70.
        Money().Gold = 100;
        Buy("Longsword");
        TDNDItem* bought = Character().Inventory.Last();
        QCOMPARE(bought->GetName(), std::string("Longsword"));
        // The selector has an extra first entry for "any", so its index is one above the item's
        // size: 6 gives size 5, 4 gives 3. Index 0 leaves the size at the campaign's 4.
        QCOMPARE(bought->ItemSize, size > 0 ? size - 1 : 4);
        QCOMPARE(bought->DamageDie, sword->DamageDie);
        // Compared in copper because paying may change the purse into other coins. At 15 gp the
        // rest is 85 gp, 8500 copper, however it is split between platinum and gold.
        QCOMPARE(Money().TotalCopper(), int64_t(100 - gold) * 100);
        QCOMPARE(Coin("Gold"), QString::number(Money().Gold));
        QCOMPARE(Coin("Platinum"), QString::number(Money().Platinum));
        // The campaign's item is unchanged.
        QCOMPARE(FWorld->FindItem("Longsword")->DamageDie, 8);
    }

    void filtersByTypeAndMagic() {
        OpenShop();
        // The page opens on non-magical weapons, listed by name and not in the campaign's order.
        QCOMPARE(RowNames(List("AvailableItems")), QStringList({"Dagger", "Greatsword", "Longsword"}));
        Choose("ItemType", 9);
        // Empty because the only item of type 9 is magical and the magic filter still excludes it.
        QCOMPARE(RowNames(List("AvailableItems")), QStringList());
        Choose("ItemMagical", 1);
        QCOMPARE(RowNames(List("AvailableItems")), QStringList({"Ring of protection +1"}));
        Choose("ItemType", 1);
        // The magic filter stays on when the type changes, and none of the armour is magical.
        QCOMPARE(RowNames(List("AvailableItems")), QStringList());
    }

    void buyingWithoutMoneyIsRefused() {
        OpenShop();
        Money().Clear();
        // The character already owns an unarmed strike, so the count is compared with this one and
        // not with 0.
        const int before = Character().Inventory.Count();
        Buy("Greatsword");
        QCOMPARE(Character().Inventory.Count(), before);
        QCOMPARE(HintText(), QString(NeedMoney));
        QVERIFY(Find<QWidget>("Hint")->isVisible());
        // "Buy for free" buys anyway and leaves the purse alone.
        Shop()->findChild<QCheckBox*>("BuyForFree")->setChecked(true);
        Buy("Greatsword");
        QCOMPARE(Character().Inventory.Count(), before + 1);
        QCOMPARE(Money().TotalCopper(), int64_t(0));
    }

    // "refund" is in gold pieces. "sold" tells whether the clicked row leaves the inventory, which
    // it also does when nothing is paid for it.
    void sellingBack_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("free");
        QTest::addColumn<int>("refund");
        QTest::addColumn<bool>("sold");
        QTest::newRow("sold for its price") << "Full plate" << false << 1500 << true;
        QTest::newRow("buy for free: no refund") << "Full plate" << true << 0 << true;
        QTest::newRow("the unarmed strike stays") << "Strike, unarmed" << false << 0 << false;
    }
    void sellingBack() {
        QFETCH(QString, item);
        QFETCH(bool, free);
        QFETCH(int, refund);
        QFETCH(bool, sold);
        OpenShop();
        // Emptied so that the item given next is row 0, the row clicked below.
        Character().Inventory.Clear();
        Give(item.toStdString());
        Money().Clear();
        Shop()->findChild<QCheckBox*>("BuyForFree")->setChecked(free);
        // A single click on an inventory row of the shop page sells the item, with no menu in
        // between.
        ClickRow(List("CharInventory"), 0);
        QCOMPARE(Character().Inventory.Count(), sold ? 0 : 1);
        QCOMPARE(Money().TotalCopper(), int64_t(refund) * 100);
        // The full plate brings 1500 gp and the label must read 1500: a sale does not change the
        // coins into platinum as a purchase may.
        QCOMPARE(Coin("Gold"), QString::number(refund)); // a refund is added coin by coin
    }

    void moneyEditedFromTheCoinButtons() {
        OpenShop();
        Money().Clear();
        int focused = -1;
        // Stays registered for both openings below, the button's and the double click's, and
        // `focused` keeps the field found at the latest one.
        Session().Dialogs.Always<TEditMoney>([&focused](TEditMoney& dialog) {
            QCOMPARE(dialog.windowTitle(), QString("Edit Money"));
            for (int i = 0; i < 4; ++i)
                if (dialog.focusWidget() == dialog.findChild<QLineEdit*>(QString("Edit%1").arg(i + 1)))
                    focused = i;
            // The fields run platinum, silver, gold, copper, so Edit2 is silver and Edit3 gold.
            // The `focused` index counts the same way from 0: 2 is gold, 3 is copper.
            dialog.findChild<QLineEdit*>("Edit1")->setText("3");
            dialog.findChild<QLineEdit*>("Edit2")->setText("7");
            dialog.findChild<QLineEdit*>("Edit3")->setText("lots");
            dialog.findChild<QLineEdit*>("Edit4")->setText("12");
            dialog.findChild<QPushButton*>("Button1")->click();
        });
        Shop()->findChild<QPushButton*>("Button7")->click(); // "GP": tag 2, the gold field
        QCOMPARE(focused, 2);
        QCOMPARE(Money().Platinum, 3);
        QCOMPARE(Money().Silver, 7);
        // "lots" is not a number, and gold stays at 0.
        QCOMPARE(Money().Gold, 0);
        QCOMPARE(Money().Copper, 12);
        QCOMPARE(Coin("Silver"), QString("7"));
        // A double click on a coin text opens it too, on that coin's field.
        QTest::mouseDClick(Shop()->findChild<QLabel*>("Copper"), Qt::LeftButton);
        QCOMPARE(focused, 3);
        QCOMPARE(Find<QLabel>("Copper")->toolTip(),
                 QString("Your character's copper pieces - click to edit"));
    }

    void improvedVersionComesFromTheLaboratory() {
        OpenShop();
        Money().Clear();
        // Just above the 2315 gp the improved sword costs, so the purchase goes through and leaves
        // a remainder to check.
        Money().Gold = 2400;
        QVERIFY(OpenBuyMenu("Longsword"));
        QVERIFY(Find<QAction>("ImproveEnhantitem1")->isEnabled());
        Session().Dialogs.Always<TLabratory>([](TLabratory& lab) {
            // Entry 2 is the +1 bonus, as the name "Longsword +1" below confirms.
            lab.findChild<QComboBox*>("WeaponEnchantment")->setCurrentIndex(2);
            lab.findChild<QPushButton*>("Button1")->click();
        });
        Trigger("ImproveEnhantitem1");
        TDNDItem* bought = Character().Inventory.Last();
        QCOMPARE(bought->GetName(), std::string("Longsword +1"));
        QVERIFY(bought->IsMagical());
        // The sword's 15, 300 for masterwork and 2000 for the +1 make 2315 gp; 85 gp remain, 8500
        // copper.
        QCOMPARE(Money().TotalCopper(), int64_t(2400 - 15 - 300 - 2000) * 100);
        QCOMPARE(Coin("Gold"), QString::number(Money().Gold));

        // Cancelled: nothing bought, nothing paid; the laboratory's "Buy for free" comes back.
        const int count = Character().Inventory.Count();
        // Answers the laboratory with Cancel from here on. The box is ticked first, because its
        // state must reach the shop page even though the order is dropped.
        Session().Dialogs.Always<TLabratory>([](TLabratory& lab) {
            lab.findChild<QCheckBox*>("BuyForFree")->setChecked(true);
            lab.findChild<QPushButton*>("Button2")->click();
        });
        QVERIFY(OpenBuyMenu("Longsword"));
        Trigger("ImproveEnhantitem1");
        QCOMPARE(Character().Inventory.Count(), count);
        QVERIFY(Shop()->findChild<QCheckBox*>("BuyForFree")->isChecked());

        // Magical items are not improved.
        Choose("ItemType", 9);
        Choose("ItemMagical", 1);
        QVERIFY(OpenBuyMenu("Ring of protection +1"));
        QVERIFY(!Find<QAction>("ImproveEnhantitem1")->isEnabled());
        // No action is triggered from this menu, so it is closed by hand.
        Find<QMenu>("MnuBuy")->hide();
    }

    void handsLimitTheCombatKit() {
        OpenEquip();
        Give("Greatsword");
        Give("Heavy steel shield");
        Give("Longsword");
        EquipFromInventory("Greatsword", "Wieldintwohands2");
        // One entry in the kit, yet both hands are taken: the grip is kept on the item itself.
        QCOMPARE(Kit().Count(), 1);
        QVERIFY(Kit()[0]->IsSingleWieldedTwoHanded());
        QVERIFY(FUi.Messages.empty());
        // Both hands hold the greatsword: neither a shield nor another weapon fits.
        ClickRow(List("CharInventory2"), IndexOf(Character().Inventory, "Heavy steel shield"));
        EquipFromInventory("Longsword", "Wieldinonehand2");
        // One message for the shield and one for the longsword. Clicking a shield equips it at
        // once, while a weapon first asks for its grip in the menu.
        QCOMPARE(FUi.Messages, (std::vector<std::string>{FreeOneHand, FreeOneHand}));
        QCOMPARE(Kit().Count(), 1);
        // A refused item must stay in the inventory and not get lost between the two lists.
        QVERIFY(IndexOf(Character().Inventory, "Longsword") >= 0);
        QVERIFY(IndexOf(Character().Inventory, "Heavy steel shield") >= 0);
        // A greatsword cannot change grip. Removed, it leaves room for a shield and a longsword,
        // a hand each; then neither the greatsword nor the longsword in both hands fits.
        ClickRow(List("CharEquippedWeapons"), 0);
        QVERIFY(!Find<QAction>("WieldInTwoHands")->isVisible());
        QVERIFY(!Find<QAction>("Wieldinonehand")->isVisible());
        Trigger("Remove1");
        QCOMPARE(Kit().Count(), 0);
        ClickRow(List("CharInventory2"), IndexOf(Character().Inventory, "Heavy steel shield"));
        EquipFromInventory("Longsword", "Wieldinonehand2");
        // The shield counts as a kit entry too, next to the longsword.
        QCOMPARE(Kit().Count(), 2);
        EquipFromInventory("Greatsword", "Wieldintwohands2");
        QCOMPARE(FUi.Messages.back(), std::string(FreeOneHand));
        ClickRow(List("CharEquippedWeapons"), IndexOf(Kit(), "Longsword"));
        Trigger("WieldInTwoHands");
        QCOMPARE(FUi.Messages.back(), std::string("Please free your other hand first."));
        // The refused change must leave the grip as it was, in one hand.
        QVERIFY(!Kit()[IndexOf(Kit(), "Longsword")]->IsSingleWieldedTwoHanded());
        // With the shield alone, the greatsword still needs both hands.
        ClickRow(List("CharEquippedWeapons"), IndexOf(Kit(), "Longsword"));
        Trigger("Remove1");
        EquipFromInventory("Greatsword", "Wieldintwohands2");
        // The wording depends on how many hands are busy: with both taken the text asks for one to
        // be freed, with one taken it asks for both.
        QCOMPARE(FUi.Messages.back(), std::string("Please free both your hands first."));
        QCOMPARE(Kit().Count(), 1);
    }

    // The first two flags are the grips offered in the inventory's menu, the last two those
    // offered once the weapon is in the kit.
    void wieldMenusFollowTheWeapon_data() {
        QTest::addColumn<QString>("weapon");
        QTest::addColumn<bool>("oneHand");
        QTest::addColumn<bool>("twoHands");
        QTest::addColumn<bool>("toOneHand");
        QTest::addColumn<bool>("toTwoHands");
        QTest::newRow("one-handed") << "Longsword" << true << true << false << true;
        QTest::newRow("two-handed") << "Greatsword" << false << true << false << false;
        // A light weapon has no two-handed grip, and its kit menu still shows the one-handed entry
        // although it is already held that way. The longsword's menu shows only the grip not in
        // use.
        QTest::newRow("light and thrown") << "Dagger" << true << false << true << false;
        QTest::newRow("unarmed") << "Strike, unarmed" << true << false << true << false;
    }
    void wieldMenusFollowTheWeapon() {
        QFETCH(QString, weapon);
        QFETCH(bool, oneHand);
        QFETCH(bool, twoHands);
        QFETCH(bool, toOneHand);
        QFETCH(bool, toTwoHands);
        OpenEquip();
        Character().Inventory.Clear();
        Give(weapon.toStdString());
        ClickRow(List("CharInventory2"), 0);
        QVERIFY(Find<QMenu>("MnuUnEquipped")->isVisible());
        QCOMPARE(Find<QAction>("Wieldinonehand2")->isVisible(), oneHand);
        QCOMPARE(Find<QAction>("Wieldintwohands2")->isVisible(), twoHands);
        // One hand is chosen wherever it is allowed, so the kit menu expected for the longsword is
        // that of a sword held in one hand.
        Trigger(oneHand ? "Wieldinonehand2" : "Wieldintwohands2");
        QCOMPARE(Kit().Count(), 1);
        // Equipped, the menu offers the other grip the weapon allows.
        ClickRow(List("CharEquippedWeapons"), 0);
        QCOMPARE(Find<QAction>("Wieldinonehand")->isVisible(), toOneHand);
        QCOMPARE(Find<QAction>("WieldInTwoHands")->isVisible(), toTwoHands);
        QVERIFY(Find<QAction>("Remove1")->isVisible());
        // Removing the unarmed strike drops it; anything else goes back to the inventory.
        Trigger("Remove1");
        QCOMPARE(Kit().Count(), 0);
        // The character's own unarmed strike is always there; only the removed weapon comes back.
        QCOMPARE(Character().Inventory.Count(), weapon == "Strike, unarmed" ? 1 : 2);
    }

    void wearLimitsAndKitsKeepTheirOwnItems() {
        OpenEquip();
        Give("Full plate");
        Give("Chain shirt");
        Give("Rope");
        // Clicking armour in the inventory puts it on directly, without a menu.
        ClickRow(List("CharInventory2"), IndexOf(Character().Inventory, "Full plate"));
        QCOMPARE(Character().EquippedGear.Count(), 1);
        ClickRow(List("CharInventory2"), IndexOf(Character().Inventory, "Chain shirt"));
        ClickRow(List("CharInventory2"), IndexOf(Character().Inventory, "Rope"));
        // In click order: the chain shirt fails because the plate is already worn, the rope
        // because it cannot be worn by anyone.
        QCOMPARE(FUi.Messages, (std::vector<std::string>{"You can't wear any more robes or armors.",
                                                         "You can't wear that!"}));
        QCOMPARE(Character().EquippedGear.Count(), 1);
        // Worn armour counts; taken off it goes back.
        QCOMPARE(Character().WornArmor(), Character().EquippedGear[0]);
        // Clicking worn gear takes it off, again without a menu.
        ClickRow(List("CharEquippedGear"), 0);
        QCOMPARE(Character().EquippedGear.Count(), 0);
        QVERIFY(IndexOf(Character().Inventory, "Full plate") >= 0);

        // Each kit is its own list; the selector shows the one chosen.
        auto* kits = Find<QComboBox>("WeaponGroupSelector");
        // Kits 0 to 10; the number in an optional kit's name is its index.
        QCOMPARE(kits->count(), 11);
        QCOMPARE(kits->itemText(10), QString("Optional combat kit 10"));
        kits->setCurrentIndex(3);
        Give("Longsword");
        EquipFromInventory("Longsword", "Wieldinonehand2");
        QCOMPARE(Character().CombatKits[3].Count(), 1);
        // Compares addresses: the list box must show the character's own kit 3 and not a copy or
        // another kit.
        QCOMPARE(List("CharEquippedWeapons")->List(), static_cast<const void*>(&Character().CombatKits[3]));
        Character().Modified = true;
        FMain->NewCharacter1Click();
        // A new character brings the selector back from kit 3 to the first one.
        QCOMPARE(kits->currentIndex(), 0);
    }

private:
    // The window has to exist first, since Character() is reached through it and the race and
    // class come from its world. These changes bypass the pages, hence UpdateAll(). Messages are
    // cleared last, so that tests comparing the whole list see only their own.
    void Start() {
        StartMainWindow(FWorld, FMain);
        Character().SetRace(FWorld->FindRace("Human"));
        Character().AddClass(FWorld->FindClass("Fighter"));
        FMain->UpdateAll();
        FUi.Messages.clear();
    }
    // Searches the whole main window and ends the program when the name is missing, so callers use
    // the result without a null check. Lookups through Shop() are limited to that page.
    template <class T> T* Find(const QString& name) {
        T* widget = FMain->findChild<T*>(name);
        if (!widget) qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    TCharacter& Character() { return FMain->Character(); }
    TMoney& Money() { return Character().Money; }
    QWidget* Shop() { return Find<QWidget>("ShopPage"); }
    // Follows the selector: after another kit is chosen, the same call returns a different list.
    TItemList& Kit() {
        return Character().CombatKits[Find<QComboBox>("WeaponGroupSelector")->currentIndex()];
    }
    TDNDListBox* List(const QString& name) { return Find<TDNDListBox>(name); }
    QString Coin(const QString& name) { return Shop()->findChild<QLabel*>(name)->text(); }
    QString HintText() { return Find<QLabel>("HintText")->text(); }

    void OpenShop() { Find<QToolButton>("BtnNav7")->click(); }
    void OpenEquip() { Find<QToolButton>("BtnNav8")->click(); }
    // Qt emits activated() only when a person picks an entry, not for setCurrentIndex(), so it is
    // sent by hand to reach the page's handler.
    void Choose(const QString& combo, int index) {
        auto* box = Shop()->findChild<QComboBox*>(combo);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Returns the item as the shop shows it, with the chosen size applied, or null when the
    // filters hide it.
    TDNDItem* ForSale(const QString& name) {
        TDNDListBox* list = List("AvailableItems");
        const int index = RowNames(list).indexOf(name);
        return index < 0 ? nullptr : static_cast<TDNDItem*>(list->Item(index));
    }
    // Clicks the item for sale; true when the buy menu opened.
    bool OpenBuyMenu(const QString& name) {
        const int index = RowNames(List("AvailableItems")).indexOf(name);
        if (index < 0) return false;
        ClickRow(List("AvailableItems"), index);
        return Find<QMenu>("MnuBuy")->isVisible();
    }
    void Trigger(const QString& action) { itemlists::Trigger(Find<QAction>(action)); }
    // A QVERIFY that fails here marks the test as failed but returns only from this helper.
    void Buy(const QString& name) {
        QVERIFY(OpenBuyMenu(name));
        Trigger("Buyitem1");
    }
    // Puts an item into the inventory without the shop or the purse. The unarmed strike is not in
    // the campaign, so it is made by hand as 1d3; other items are copied, which leaves the
    // campaign's own untouched.
    void Give(const std::string& name) {
        auto* item = new TDNDItem();
        if (name == "Strike, unarmed") {
            item->SetName(name);
            item->WeaponProficiency = name;
            item->DamageDice = 1;
            item->DamageDie = 3;
        } else {
            item->CopyFrom(*FWorld->FindItem(name));
        }
        Character().Inventory.Add(item);
        // The inventory changed behind the pages' backs. Both pages list it, so both boxes are
        // told to refresh before a row is clicked.
        List("CharInventory2")->Invalidate();
        List("CharInventory")->Invalidate();
    }
    // The list box shows the inventory in its own order, so an item's index there is also its row.
    // The click opens the menu that holds the grip actions.
    void EquipFromInventory(const std::string& name, const QString& grip) {
        ClickRow(List("CharInventory2"), IndexOf(Character().Inventory, name));
        Trigger(grip);
    }

    std::filesystem::path FProgram;
    TScriptedUserInterface& FUi = Session().Ui;
    // Declared before FMain, so that the window is destroyed before the world it works on.
    std::unique_ptr<TWorld> FWorld;
    std::unique_ptr<TMain> FMain;
};

VESSMARK_GUI_TEST(ShopEquipTest);
#include "ShopEquipTest.moc"
