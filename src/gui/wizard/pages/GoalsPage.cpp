/*
 * Supplies the captions of a text page and, through Text(), a reference to the string of the
 * wizard's current character.
 */
#include "gui/wizard/pages/GoalsPage.h"

#include "engine/Character.h"

TGoalsPage::TGoalsPage(IWizard& wizard, QWidget* parent)
    : TTextPage(wizard, PageGoals, "Goals", "GoalsPage", "Goals", "Goals in Life",
                "Describe what your character wants to gain from adventuring, and what your character wants "
                "to become.",
                parent) {}

std::string& TGoalsPage::Text() { return FWizard.Character().Goals; }
