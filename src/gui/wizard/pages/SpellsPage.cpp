#include "gui/wizard/pages/SpellsPage.h"

TSpellsPage::TSpellsPage(IWizard& wizard, QWidget* parent)
    : TWizardPage(wizard, "Spells", "SpellsPage", parent) {}

void TSpellsPage::FillClassSpellbook(TTrainedClass&) {}

void TSpellsPage::FillDomainFilter() {}

void TSpellsPage::FillSchoolFilter() {}

void TSpellsPage::UpdateSpellsPage() {}

void TSpellsPage::ResetFilters() {}
