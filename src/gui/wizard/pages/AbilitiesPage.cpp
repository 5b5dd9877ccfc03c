#include "gui/wizard/pages/AbilitiesPage.h"

#include <QComboBox>
#include <QFormLayout>

TAbilitiesPage::TAbilitiesPage(IWizard& wizard, QWidget* parent)
    : TWizardPage(wizard, "Abilities", "AbilitiesPage", parent) {
    auto* form = new QFormLayout(this);
    FRollSelector = new QComboBox(this);
    FRollSelector->setObjectName("RollSelector");
    form->addRow("Method", FRollSelector);
}

void TAbilitiesPage::ApplyRollMethod(int method) {
    if (method >= 0 && method < FRollSelector->count()) FRollSelector->setCurrentIndex(method);
    RollSelectorChange();
}

void TAbilitiesPage::RollSelectorChange() {}

void TAbilitiesPage::SelectFirstRollMethod() {
    if (FRollSelector->count() > 0) FRollSelector->setCurrentIndex(0);
}

void TAbilitiesPage::Roll() {}

void TAbilitiesPage::ShowAbilityNumbers() {}

void TAbilitiesPage::UpdateLevelBonusBoxes() {}

void TAbilitiesPage::ShowRollAssign(bool visible) {
    FRollAssignVisible = visible;
    Recolour();
}

void TAbilitiesPage::ShowPointAssign(bool visible) {
    FPointAssignVisible = visible;
    Recolour();
}

void TAbilitiesPage::ReapplyPointAssign() { ShowPointAssign(FPointAssignVisible); }

void TAbilitiesPage::HideAssignPanels() {
    FRollAssignVisible = FPointAssignVisible = false;
    Recolour();
}

void TAbilitiesPage::Recolour() { FWizard.SetAttention(PageAbilities, NeedsAttention()); }
