#pragma once

#include <functional>

#include "gui/wizard/Wizard.h"

class QComboBox;
class QWidget;

// Page 8 "Magic": school specialisation and domains.
class TMagicPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TMagicPage(IWizard& wizard, QWidget* parent = nullptr);

    void ShowSpecialization();
    void ShowDomains();
    // SelDomain1 and SelDomain2 from the campaign.
    void FillDomainBoxes();
    // Entering the page: the specialisation panel when CanSpecialise, the domain panel when HasDomains.
    void ShowPanels();

    void SpecializeSelectChange();
    void ProhibitedSelectChange();
    void FillProhibitedSchools();
    void StoreSpecialization();

    // After a specialisation change the spells page refills its school and domain filters.
    std::function<void()> OnSpellFiltersChanged;

private:
    void FillProhibitedList();
    void DomainChange(QComboBox* box, std::string& domain);

    QWidget* FSpecializationPanel = nullptr;
    QWidget* FDomainPanel = nullptr;
    QComboBox* FSpecializeSelect = nullptr;
    QComboBox* FProhibitedSelect = nullptr;
    QComboBox* FSelDomain1 = nullptr;
    QComboBox* FSelDomain2 = nullptr;
};
