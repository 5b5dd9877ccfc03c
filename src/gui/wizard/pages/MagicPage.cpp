/*
 * Lets the player pick an arcane school with its prohibited school and two divine domains, and
 * stores the choices in the character as text. The handlers hang on QComboBox::activated, which
 * fires only when the user chooses, so the methods that fill and show the boxes can set them
 * without opening an action or writing back. FillDomainBoxes has to run before ShowDomains, which
 * selects among the entries already present.
 */
#include "gui/wizard/pages/MagicPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "campaign/World.h"
#include "engine/Character.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "model/Domains.h"
#include "model/Spells.h"

namespace {
// Entry 0 of the specialisation box, recognised by its text. In the character the same choice is
// an empty SpecialistSchool.
const char* const NoSchool = "None";

// findText returns -1 for a text that isn't listed; the box then keeps its current entry.
void SelectText(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    if (index >= 0) box->setCurrentIndex(index);
}
} // namespace

TMagicPage::TMagicPage(IWizard& wizard, QWidget* parent) : TWizardPage(wizard, "Magic", "MagicPage", parent) {
    auto* box = new QVBoxLayout(this);
    auto* specialization = new QGroupBox("Arcane Specialization", this);
    specialization->setObjectName("SpecializationPanel");
    FSpecializationPanel = specialization;
    FSpecializeSelect = new QComboBox(specialization);
    FSpecializeSelect->setObjectName("SpecializeSelect");
    FSpecializeSelect->addItems({NoSchool, "Abjuration", "Conjuration", "Enchantment", "Divination",
                                 "Evocation", "Illusion", "Necromancy", "Transmutation"});
    SetHint(FSpecializeSelect, "School(s) your character is specialized in");
    FProhibitedSelect = new QComboBox(specialization);
    FProhibitedSelect->setObjectName("ProhibitedSelect");
    SetHint(FProhibitedSelect, "Schools your character is prohibited from");
    FProhibitedSelect->setEnabled(false);
    auto* specializationForm = new QFormLayout(specialization);
    specializationForm->addRow("Specialized in:", FSpecializeSelect);
    specializationForm->addRow("Prohibited in:", FProhibitedSelect);

    auto* domains = new QGroupBox("Divine Domains", this);
    domains->setObjectName("DomainPanel");
    FDomainPanel = domains;
    FSelDomain1 = new QComboBox(domains);
    FSelDomain1->setObjectName("SelDomain1");
    FSelDomain2 = new QComboBox(domains);
    FSelDomain2->setObjectName("SelDomain2");
    auto* domainForm = new QFormLayout(domains);
    for (QComboBox* domain : {FSelDomain1, FSelDomain2}) {
        SetHint(domain, "Domain your character's deity upholds.");
        domainForm->addRow("Domain:", domain);
    }
    box->addWidget(FSpecializationPanel);
    box->addWidget(FDomainPanel);
    box->addStretch();

    connect(FSpecializeSelect, &QComboBox::activated, this, [this] { SpecializeSelectChange(); });
    connect(FProhibitedSelect, &QComboBox::activated, this, [this] { ProhibitedSelectChange(); });
    // The character is fetched at the time of the choice, not when connecting, so the reference
    // passed on belongs to the current one.
    connect(FSelDomain1, &QComboBox::activated, this,
            [this] { DomainChange(FSelDomain1, FWizard.Character().Domain1); });
    connect(FSelDomain2, &QComboBox::activated, this,
            [this] { DomainChange(FSelDomain2, FWizard.Character().Domain2); });
}

void TMagicPage::SpecializeSelectChange() {
    FWizard.BeginAction("Specialise in " + FSpecializeSelect->currentText());
    // Has to precede storing: it rebuilds the prohibited choices for the new school and selects
    // the first. Picking Evocation thus stores Evocation with the first school
    // ProhibitedSchoolChoices returns for it.
    FillProhibitedSchools();
    StoreSpecialization();
}

void TMagicPage::ProhibitedSelectChange() {
    FWizard.BeginAction("Prohibit " + FProhibitedSelect->currentText());
    StoreSpecialization();
}

void TMagicPage::FillProhibitedList() {
    if (FSpecializeSelect->currentText() != NoSchool) {
        FProhibitedSelect->clear();
        for (const std::string& choice : ProhibitedSchoolChoices(ToAnsi(FSpecializeSelect->currentText())))
            FProhibitedSelect->addItem(FromAnsi(choice));
        // With no choices the index is -1, and StoreSpecialization then leaves the character's
        // schools as they were.
        FProhibitedSelect->setCurrentIndex(FProhibitedSelect->count() > 0 ? 0 : -1);
        FProhibitedSelect->setEnabled(true);
    } else {
        FProhibitedSelect->clear();
        FProhibitedSelect->setEnabled(false);
    }
}

void TMagicPage::FillProhibitedSchools() {
    // With no selection the text would be empty, which FillProhibitedList would take for a school,
    // so "None" is selected first.
    if (FSpecializeSelect->currentIndex() < 0) FSpecializeSelect->setCurrentIndex(0);
    FillProhibitedList();
    // The callback is optional; calling an empty std::function would throw std::bad_function_call.
    if (OnSpellFiltersChanged) OnSpellFiltersChanged();
}

// The two schools change as a pair: both are cleared for "None", or both are set once a prohibited
// school is selected.
void TMagicPage::StoreSpecialization() {
    TCharacter& character = FWizard.Character();
    if (FSpecializeSelect->currentText() == NoSchool) {
        character.SpecialistSchool.clear();
        character.ProhibitedSchool.clear();
    } else if (FProhibitedSelect->currentIndex() >= 0) {
        character.SpecialistSchool = ToAnsi(FSpecializeSelect->currentText());
        character.ProhibitedSchool = ToAnsi(FProhibitedSelect->currentText());
    }
    if (OnSpellFiltersChanged) OnSpellFiltersChanged();
}

void TMagicPage::ShowSpecialization() {
    const TCharacter& character = FWizard.Character();
    if (character.SpecialistSchool.empty()) {
        FSpecializeSelect->setCurrentIndex(0);
        FillProhibitedSchools();
        return;
    }
    // The specialisation goes first, because FillProhibitedList derives its choices from it and
    // the prohibited school is then looked up among those.
    SelectText(FSpecializeSelect, FromAnsi(character.SpecialistSchool));
    FillProhibitedList();
    if (!character.ProhibitedSchool.empty())
        SelectText(FProhibitedSelect, FromAnsi(character.ProhibitedSchool));
}

void TMagicPage::FillDomainBoxes() {
    const TDomainList& domains = FWizard.World().Domains;
    for (QComboBox* box : {FSelDomain1, FSelDomain2}) {
        // Clearing loses the selection, and Qt selects the first entry added afterwards, so
        // ShowDomains has to follow to bring back the character's domains. A campaign with four
        // domains fills the box with those at 1 to 3.
        box->clear();
        // The campaign's first domain is never offered.
        for (int32_t i = 1; i < domains.Count(); ++i)
            box->addItem(FromAnsi(domains[i]->GetName()));
    }
}

void TMagicPage::ShowDomains() {
    const TCharacter& character = FWizard.Character();
    SelectText(FSelDomain1, FromAnsi(character.Domain1));
    SelectText(FSelDomain2, FromAnsi(character.Domain2));
}

// `domain` refers to Domain1 or Domain2 of the character itself, so the assignment changes the
// character directly.
void TMagicPage::DomainChange(QComboBox* box, std::string& domain) {
    FWizard.BeginAction("Choose domain " + box->currentText());
    domain = ToAnsi(box->currentText());
    FWizard.UpdateAll();
}

void TMagicPage::ShowPanels() {
    // The two tests are independent, so both panels, one or neither may show.
    FSpecializationPanel->setVisible(FWizard.Character().CanSpecialise());
    FDomainPanel->setVisible(FWizard.Character().HasDomains());
}
