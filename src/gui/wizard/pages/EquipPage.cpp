/*
 * Shows the inventory, one combat kit and the worn gear as three clickable lists, and moves items
 * between them. A click on a shield or on gear acts at once; a click on a weapon stores it in
 * FPopupItem and opens a menu whose actions do the work later. Equipping first asks for a refusal
 * text, and an empty text means the move may go on. A successful change ends with
 * FWizard.UpdateAll, so the rest of the wizard follows. The combo box decides which kit
 * SelectedKit returns, and the weapon actions work on that kit.
 */
#include "gui/wizard/pages/EquipPage.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "engine/Character.h"
#include "engine/Shop.h"
#include "gui/common/AnsiText.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/pages/ItemPaint.h"
#include "gui/wizard/pages/PageLists.h"
#include "model/Items.h"
#include "model/UserInterface.h"

namespace {
// Thrown weapons and the unarmed strike are only ever held in one hand.
bool OneHandOnly(const TDNDItem& item) {
    return (item.Flags & TDNDItem::ThrownWeapon) || IsUnarmedStrike(item);
}

// A copy of `item` appended to `to`; `item` leaves `from` and is destroyed.
void Move(TDNDItem* item, TItemList& from, TItemList& to) {
    // The destination receives a new object, so pointers to the old item must not be used after
    // this call. The copy has to be made before Remove, which ends the life of its source.
    auto* copy = new TDNDItem();
    copy->CopyFrom(*item);
    to.Add(copy);
    from.Remove(item);
}
} // namespace

TEquipPage::TEquipPage(IWizard& wizard, QWidget* parent) : TWizardPage(wizard, "Equip", "EquipPage", parent) {
    BuildUi();
}

void TEquipPage::BuildUi() {
    FCharInventory2 = MakePictureList(FWizard, this, "CharInventory2", "Click on an item to equip it");
    FWeaponGroupSelector = new QComboBox(this);
    FWeaponGroupSelector->setObjectName("WeaponGroupSelector");
    FWeaponGroupSelector->addItem("Primary combat kit");
    // Entries are added in kit order, so the combo box index is also the index into CombatKits:
    // entry 0 is the primary kit and entry 1 is "Optional combat kit 1".
    for (int kit = 1; kit < TCharacter::KitCount; ++kit)
        FWeaponGroupSelector->addItem(QString("Optional combat kit %1").arg(kit));
    FCharEquippedWeapons =
        MakePictureList(FWizard, this, "CharEquippedWeapons", "Click on an item to unequip it");
    FCharEquippedGear = MakePictureList(FWizard, this, "CharEquippedGear", "Click on an item to unequip it");

    auto* inventoryLabel = new QLabel("Inventory:", this);
    inventoryLabel->setBuddy(FCharInventory2);
    auto* left = new QVBoxLayout;
    left->addWidget(inventoryLabel);
    left->addWidget(FCharInventory2, 1);
    auto* equippedLabel = new QLabel("Equipped:", this);
    equippedLabel->setBuddy(FWeaponGroupSelector);
    auto* gearLabel = new QLabel("Worn gear:", this);
    gearLabel->setBuddy(FCharEquippedGear);
    auto* right = new QVBoxLayout;
    right->addWidget(equippedLabel);
    right->addWidget(FWeaponGroupSelector);
    right->addWidget(FCharEquippedWeapons, 1);
    right->addWidget(gearLabel);
    right->addWidget(FCharEquippedGear, 1);
    auto* page = new QHBoxLayout(this);
    page->addLayout(left, 1);
    page->addLayout(right, 1);

    FMnuUnEquipped = new QMenu(this);
    FMnuUnEquipped->setObjectName("MnuUnEquipped");
    FWieldinonehand2 = FMnuUnEquipped->addAction("Equip (One Hand)");
    FWieldinonehand2->setObjectName("Wieldinonehand2");
    FWieldintwohands2 = FMnuUnEquipped->addAction("Equip (Two Hands)");
    FWieldintwohands2->setObjectName("Wieldintwohands2");
    // Both entries share one handler, and the number tells it the grip: 0 for one hand, 1 for two.
    connect(FWieldinonehand2, &QAction::triggered, this, [this] { Wieldinonehand2Click(0); });
    connect(FWieldintwohands2, &QAction::triggered, this, [this] { Wieldinonehand2Click(1); });

    FMnuEquipped = new QMenu(this);
    FMnuEquipped->setObjectName("MnuEquipped");
    FWieldinonehand = FMnuEquipped->addAction("Wield with one hand");
    FWieldinonehand->setObjectName("Wieldinonehand");
    FWieldInTwoHands = FMnuEquipped->addAction("Wield with two hands");
    FWieldInTwoHands->setObjectName("WieldInTwoHands");
    FMnuEquipped->addSeparator();
    QAction* remove = FMnuEquipped->addAction("Remove");
    remove->setObjectName("Remove1");
    connect(FWieldinonehand, &QAction::triggered, this, [this] { WieldinonehandClick(); });
    connect(FWieldInTwoHands, &QAction::triggered, this, [this] { WieldInTwoHandsClick(); });
    connect(remove, &QAction::triggered, this, [this] { Remove1Click(); });

    // Connected only after the entries were added and the lists exist. The first addItem already
    // changes the current index from -1 to 0, and the handler would then have used a list pointer
    // that was still null.
    connect(FWeaponGroupSelector, &QComboBox::currentIndexChanged, this,
            [this] { WeaponGroupSelectorChange(); });
    FCharInventory2->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) {
        CharInventory2Select(static_cast<TDNDItem*>(item));
    };
    FCharEquippedWeapons->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) {
        CharEquippedWeaponsSelect(static_cast<TDNDItem*>(item));
    };
    FCharEquippedGear->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) {
        CharEquippedGearSelect(static_cast<TDNDItem*>(item));
    };
    FCharInventory2->OnPaint = [this](TDNDListBox* sender, const QRect& rect, TPrimalDNDObject* item) {
        if (item) CharInventory2Paint(FWizard, sender, rect, *static_cast<TDNDItem*>(item));
    };
    // The kit is looked up at each paint, so the annotations follow the combo box. Worn gear
    // belongs to no kit and passes a null pointer instead.
    FCharEquippedWeapons->OnPaint = [this](TDNDListBox* sender, const QRect& rect, TPrimalDNDObject* item) {
        if (item)
            CharEquippedWeaponsPaint(FWizard, sender, rect, *static_cast<TDNDItem*>(item), &SelectedKit());
    };
    FCharEquippedGear->OnPaint = [this](TDNDListBox* sender, const QRect& rect, TPrimalDNDObject* item) {
        if (item) CharEquippedWeaponsPaint(FWizard, sender, rect, *static_cast<TDNDItem*>(item), nullptr);
    };
    Repaint();
}

// Returns a reference into the character, so changes through it alter the kit itself. A combo box
// without a selection reports -1, which the clamp turns into kit 0; the upper bound is the last
// kit, KitCount - 1.
TItemList& TEquipPage::SelectedKit() {
    return FWizard.Character()
        .CombatKits[std::clamp(FWeaponGroupSelector->currentIndex(), 0, TCharacter::KitCount - 1)];
}

// Attaches the lists again as well as redrawing them, so that they show the current character and
// the kit now selected.
void TEquipPage::Repaint() {
    TCharacter& character = FWizard.Character();
    FCharInventory2->SetList(&character.Inventory);
    FCharEquippedWeapons->SetList(&SelectedKit());
    FCharEquippedGear->SetList(&character.EquippedGear);
    for (TDNDListBox* list : {FCharInventory2, FCharEquippedWeapons, FCharEquippedGear})
        list->Invalidate();
}

void TEquipPage::showEvent(QShowEvent* event) {
    TWizardPage::showEvent(event);
    // The shop and a loaded character change these lists while the page is hidden.
    Repaint();
}

// setCurrentIndex sends no signal when the index is already 0, so the explicit Repaint is needed
// to show a new character in that case.
void TEquipPage::SelectFirstKit() {
    FWeaponGroupSelector->setCurrentIndex(0);
    Repaint();
}

void TEquipPage::WeaponGroupSelectorChange() {
    FCharEquippedWeapons->SetList(&SelectedKit());
    FCharEquippedWeapons->Invalidate();
}

// The order of the tests matters: weapons need a choice of grip, shields go into the kit without
// one, and whatever is left is treated as gear to wear.
void TEquipPage::CharInventory2Select(TDNDItem* item) {
    if (!item) return;
    FWizard.BeginAction(ActionName("Equip", *item));
    if (item->IsWeapon()) {
        // QMenu::popup returns at once, so the item has to be remembered until an action is
        // triggered. The entries are set up before the menu is shown.
        FPopupItem = item;
        MnuUnEquippedPopup();
        FMnuUnEquipped->popup(QCursor::pos());
    } else if (item->IsShield()) {
        EquipWeapon(item);
    } else {
        EquipGear(item);
    }
}

// Starts with both grips visible, since the last popup may have hidden one, then hides what does
// not suit the weapon. A WeaponHanded of 0 leaves only one hand and 2 leaves only two hands; with
// 1 both stay, unless OneHandOnly applies.
void TEquipPage::MnuUnEquippedPopup() {
    FWieldinonehand2->setVisible(true);
    FWieldintwohands2->setVisible(true);
    if (!FPopupItem) return;
    if (OneHandOnly(*FPopupItem)) {
        FWieldintwohands2->setVisible(false);
    } else {
        if (FPopupItem->WeaponHanded() == 0) FWieldintwohands2->setVisible(false);
        if (FPopupItem->WeaponHanded() == 2) FWieldinonehand2->setVisible(false);
    }
}

void TEquipPage::Wieldinonehand2Click(int tag) {
    TDNDItem* item = FPopupItem;
    // The item may have left the inventory since the menu opened, so membership is tested before
    // anything reads it.
    if (!item || !FWizard.Character().Inventory.Contains(item)) return;
    // Tag 1 asks for two hands and tag 0 for one. The check comes before the grip is changed, so a
    // refusal leaves the item as it was.
    if (const std::string refusal = EquipRefusal(SelectedKit(), tag == 1 ? 2 : 1); !refusal.empty())
        return UserInterface().ShowMessage(refusal);
    FWizard.BeginAction(ActionName("Equip", *item));
    // The grip must be set first, because EquipWeapon works out the hands from the item and then
    // moves a copy of it.
    item->SetWieldedTwoHanded(tag == 1);
    EquipWeapon(item);
}

// Shields arrive here directly from the click, so this is their only check for free hands. Weapons
// from the menu pass it a second time, now with the hands taken from the item itself.
void TEquipPage::EquipWeapon(TDNDItem* item) {
    if (const std::string refusal = EquipRefusal(SelectedKit(), HandsTaken(*item)); !refusal.empty())
        return UserInterface().ShowMessage(refusal);
    // Move destroys the item, so the remembered pointer is dropped beforehand.
    if (item == FPopupItem) FPopupItem = nullptr;
    Move(item, FWizard.Character().Inventory, SelectedKit());
    Repaint();
    FWizard.UpdateAll();
}

// Gear is checked against what is already worn, not against a combat kit, so switching kits does
// not affect it.
void TEquipPage::EquipGear(TDNDItem* item) {
    TCharacter& character = FWizard.Character();
    if (const std::string refusal = WearRefusal(character.EquippedGear, *item); !refusal.empty())
        return UserInterface().ShowMessage(refusal);
    Move(item, character.Inventory, character.EquippedGear);
    Repaint();
    FWizard.UpdateAll();
}

// Anything in the kit that is not a weapon, such as a shield, has no grip to choose and comes off
// at once. Weapons get the menu, which also holds "Remove".
void TEquipPage::CharEquippedWeaponsSelect(TDNDItem* item) {
    if (!item) return;
    if (!item->IsWeapon()) return UnequipWeapon(item);
    FPopupItem = item;
    MnuEquippedPopup();
    FMnuEquipped->popup(QCursor::pos());
}

// Offers the grip the weapon does not have now, so at most one of the two entries is visible.
// "Remove" is not touched here and stays available.
void TEquipPage::MnuEquippedPopup() {
    FWieldinonehand->setVisible(false);
    FWieldInTwoHands->setVisible(false);
    if (!FPopupItem) return;
    if (OneHandOnly(*FPopupItem)) {
        FWieldinonehand->setVisible(true);
        return;
    }
    if (FPopupItem->IsSingleWieldedTwoHanded())
        FWieldinonehand->setVisible(true);
    else
        FWieldInTwoHands->setVisible(true);
    // Takes back an offer the weapon's size does not permit. With WeaponHanded 0 and a one-handed
    // grip, the two-hand entry was shown just above and is hidden again, which leaves only
    // "Remove".
    if (FPopupItem->WeaponHanded() == 0) FWieldInTwoHands->setVisible(false);
    if (FPopupItem->WeaponHanded() == 2) FWieldinonehand->setVisible(false);
}

// The grip changes on the item in place, with no copy made, so FPopupItem still refers to the same
// object afterwards. The Contains test covers a weapon that has left the kit or a kit that is no
// longer selected.
void TEquipPage::WieldinonehandClick() {
    if (!FPopupItem || !SelectedKit().Contains(FPopupItem)) return;
    FWizard.BeginAction("Wield " + FromAnsi(FPopupItem->GetName()) + " in one hand");
    FPopupItem->SetWieldedTwoHanded(false);
    FWizard.UpdateAll();
    FCharEquippedWeapons->Invalidate();
}

void TEquipPage::WieldInTwoHandsClick() {
    if (!FPopupItem || !SelectedKit().Contains(FPopupItem)) return;
    // A second hand may already be in use in this kit, so the change is asked for before the
    // action begins.
    if (const std::string refusal = TwoHandsRefusal(SelectedKit(), *FPopupItem); !refusal.empty())
        return UserInterface().ShowMessage(refusal);
    FWizard.BeginAction("Wield " + FromAnsi(FPopupItem->GetName()) + " in two hands");
    FPopupItem->SetWieldedTwoHanded(true);
    FWizard.UpdateAll();
    FCharEquippedWeapons->Invalidate();
}

void TEquipPage::Remove1Click() {
    if (!FPopupItem || !SelectedKit().Contains(FPopupItem)) return;
    UnequipWeapon(FPopupItem);
}

void TEquipPage::UnequipWeapon(TDNDItem* item) {
    TCharacter& character = FWizard.Character();
    // The action's name is built from the item, so this has to come before the item is removed.
    FWizard.BeginAction(ActionName("Unequip", *item));
    if (item == FPopupItem) FPopupItem = nullptr;
    // An unarmed strike is only taken out of the kit; moving it would put an unarmed strike into
    // the inventory as if it were a possession.
    if (IsUnarmedStrike(*item))
        SelectedKit().Remove(item);
    else
        Move(item, SelectedKit(), character.Inventory);
    Repaint();
    FWizard.UpdateAll();
}

void TEquipPage::CharEquippedGearSelect(TDNDItem* item) {
    if (item) UnequipGear(item);
}

// Mirrors UnequipWeapon for worn gear. FPopupItem needs no reset, because only items from the
// inventory and the kits are stored there.
void TEquipPage::UnequipGear(TDNDItem* item) {
    TCharacter& character = FWizard.Character();
    FWizard.BeginAction(ActionName("Unequip", *item));
    if (IsUnarmedStrike(*item))
        character.EquippedGear.Remove(item);
    else
        Move(item, character.EquippedGear, character.Inventory);
    Repaint();
    FWizard.UpdateAll();
}
