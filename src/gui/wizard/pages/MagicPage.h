#pragma once

#include "gui/wizard/Wizard.h"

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

private:
    QWidget* FSpecializationPanel = nullptr;
    QWidget* FDomainPanel = nullptr;
};
