#pragma once

#include "gui/wizard/Wizard.h"

// Page 9 "Spells": the selected class's known spells and what it may learn.
class TSpellsPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TSpellsPage(IWizard& wizard, QWidget* parent = nullptr);

    // Rebuilds the known spells of a class that knows every spell of its list.
    void FillClassSpellbook(TTrainedClass& trainedClass);
    void FillDomainFilter();
    void FillSchoolFilter();
    // Attaches the lists and fills the grid.
    void UpdateSpellsPage();
    // A new character: SpellSchoolSelector, DomainSelector, SpellLevelSelector at their first entries.
    void ResetFilters();
};
