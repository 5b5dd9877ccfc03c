#pragma once

#include <memory>

#include "gui/wizard/Wizard.h"

class QComboBox;
class QRect;
class QTableWidget;
class TDNDListBox;
class TPrimalDNDObject;
class TSpellList;

// Page 9 "Spells": the selected class's known spells and what it may learn.
class TSpellsPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TSpellsPage(IWizard& wizard, QWidget* parent = nullptr);
    ~TSpellsPage() override;

    void FillDomainFilter();
    void FillSchoolFilter();
    // After a specialisation change: both filters refilled, each keeping its entry while offered.
    void RefillFilters();
    // Attaches the lists and fills the grid.
    void UpdateSpellsPage();
    // A new character: SpellSchoolSelector, DomainSelector, SpellLevelSelector at their first entries.
    void ResetFilters();

    // The entries of the available list, rebuilt by every UpdateSpellsPage.
    const TSpellList& AvailableSpellList() const { return *FAvailable; }

private:
    void BuildUi();
    void FillAvailableSpells();
    void AvailableSpellsSelect(TPrimalDNDObject* item);
    void TrainedSpellsSelect(TPrimalDNDObject* item);
    void AvailableSpellsPaint(TDNDListBox* sender, const QRect& rect, TPrimalDNDObject* item);

    std::unique_ptr<TSpellList> FAvailable;
    TDNDListBox* FTrainedSpells = nullptr;
    TDNDListBox* FAvailableSpells = nullptr;
    QComboBox* FSpellSchoolSelector = nullptr;
    QComboBox* FDomainSelector = nullptr;
    QComboBox* FSpellLevelSelector = nullptr;
    QTableWidget* FSpellInfoGrid = nullptr;
};
