#include "gui/wizard/pages/MagicPage.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "engine/Character.h"

TMagicPage::TMagicPage(IWizard& wizard, QWidget* parent) : TWizardPage(wizard, "Magic", "MagicPage", parent) {
    auto* box = new QVBoxLayout(this);
    FSpecializationPanel = new QGroupBox("Specialization", this);
    FSpecializationPanel->setObjectName("SpecializationPanel");
    FDomainPanel = new QGroupBox("Domains", this);
    FDomainPanel->setObjectName("DomainPanel");
    box->addWidget(FSpecializationPanel);
    box->addWidget(FDomainPanel);
    box->addStretch();
}

void TMagicPage::ShowSpecialization() {}

void TMagicPage::ShowDomains() {}

void TMagicPage::FillDomainBoxes() {}

void TMagicPage::ShowPanels() {
    FSpecializationPanel->setVisible(FWizard.Character().CanSpecialise());
    FDomainPanel->setVisible(FWizard.Character().HasDomains());
}
