#include "gui/wizard/pages/GoalsPage.h"

#include "engine/Character.h"

TGoalsPage::TGoalsPage(IWizard& wizard, QWidget* parent)
    : TTextPage(wizard, PageGoals, "Goals", "GoalsPage", "Goals", parent) {}

std::string& TGoalsPage::Text() { return FWizard.Character().Goals; }
