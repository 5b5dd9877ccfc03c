#pragma once

#include "gui/wizard/Wizard.h"

class QAction;
class QComboBox;
class QMenu;
class TDNDItem;
class TDNDListBox;
class TItemList;

// Page 7 "Equip": combat kits and worn gear.
class TEquipPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TEquipPage(IWizard& wizard, QWidget* parent = nullptr);

    // A new character: the first combat kit, showing EquippedGear and CombatKits[0].
    void SelectFirstKit();

    // Clicks on the three lists.
    void CharInventory2Select(TDNDItem* item);
    void CharEquippedWeaponsSelect(TDNDItem* item);
    void CharEquippedGearSelect(TDNDItem* item);
    // "Equip (One Hand)" (tag 0) and "Equip (Two Hands)" (tag 1).
    void Wieldinonehand2Click(int tag);
    void WieldinonehandClick();
    void WieldInTwoHandsClick();
    void Remove1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildUi();
    TItemList& SelectedKit();
    void WeaponGroupSelectorChange();
    void MnuUnEquippedPopup();
    void MnuEquippedPopup();
    void EquipWeapon(TDNDItem* item);
    void EquipGear(TDNDItem* item);
    void UnequipWeapon(TDNDItem* item);
    void UnequipGear(TDNDItem* item);
    void Repaint();

    TDNDItem* FPopupItem = nullptr;
    TDNDListBox* FCharInventory2 = nullptr;
    QComboBox* FWeaponGroupSelector = nullptr;
    TDNDListBox* FCharEquippedWeapons = nullptr;
    TDNDListBox* FCharEquippedGear = nullptr;
    QMenu* FMnuUnEquipped = nullptr;
    QAction* FWieldinonehand2 = nullptr;
    QAction* FWieldintwohands2 = nullptr;
    QMenu* FMnuEquipped = nullptr;
    QAction* FWieldinonehand = nullptr;
    QAction* FWieldInTwoHands = nullptr;
};
