#pragma once

#include "gui/wizard/Wizard.h"

// Page 7 "Equip": combat kits and worn gear.
class TEquipPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TEquipPage(IWizard& wizard, QWidget* parent = nullptr);

    // A new character: the first combat kit, showing EquippedGear and CombatKits[0].
    void SelectFirstKit();
};
