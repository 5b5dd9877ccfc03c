#pragma once

#include <cstdint>

#include "gui/wizard/Wizard.h"

class QLabel;
class TClassAbility;
class TDNDListBox;

// Page 2 "Class": optional class abilities of the selected class.
class TClassPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TClassPage(IWizard& wizard, QWidget* parent = nullptr);

    // Recomputes the class ability counts, shows the left count and colours "&Class".
    void UpdateClassAbilityPoints();
    int32_t ClassAbilitiesAllowed() const { return FAllowed; }
    int32_t ClassAbilitiesLeft() const { return FLeft; }

    void SelectableClassAbilitiesSelect(TClassAbility* ability);
    void ChosenClassAbilitiesSelect(TClassAbility* ability);

    // The feat list refresh attaches the selected class's lists to these.
    TDNDListBox* SelectableClassAbilities() const { return FSelectableClassAbilities; }
    TDNDListBox* ChosenClassAbilities() const { return FChosenClassAbilities; }
    TDNDListBox* FreeClassAbilityList() const { return FFreeClassAbilityList; }

private:
    QLabel* FClassAbilitiesSP = nullptr;
    TDNDListBox* FSelectableClassAbilities = nullptr;
    TDNDListBox* FChosenClassAbilities = nullptr;
    TDNDListBox* FFreeClassAbilityList = nullptr;
    int32_t FAllowed = 0;
    int32_t FLeft = 0;
};
