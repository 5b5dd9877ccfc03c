#pragma once

#include "gui/wizard/Wizard.h"

class QComboBox;

// Page 1 "Abilities": the six scores, the roll methods and the level bonuses.
class TAbilitiesPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TAbilitiesPage(IWizard& wizard, QWidget* parent = nullptr);

    // UpdateAll: RollSelector := the character's method, then RollSelectorChange.
    void ApplyRollMethod(int method);
    void RollSelectorChange();
    void SelectFirstRollMethod();
    // The roll handler: rolls into the roll-assign panel for the dice methods.
    void Roll();
    // UpdateAll: sums, scores, modifiers, adjusters, point costs and their total.
    void ShowAbilityNumbers();
    void UpdateLevelBonusBoxes();
    void ShowRollAssign(bool visible);
    void ShowPointAssign(bool visible);
    // UpdateAll: re-applies the point-assign panel's visibility, which recolours "&Abilities".
    void ReapplyPointAssign();
    // After a character was loaded.
    void HideAssignPanels();
    bool NeedsAttention() const { return FRollAssignVisible || FPointAssignVisible; }

private:
    void Recolour();

    QComboBox* FRollSelector = nullptr;
    bool FRollAssignVisible = false;
    bool FPointAssignVisible = false;
};
