#include "gui/wizard/pages/EquipPage.h"

TEquipPage::TEquipPage(IWizard& wizard, QWidget* parent)
    : TWizardPage(wizard, "Equip", "EquipPage", parent) {}

void TEquipPage::SelectFirstKit() {}
