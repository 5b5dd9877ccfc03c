#include "gui/wizard/pages/DefaultPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "campaign/World.h"
#include "engine/Character.h"
#include "gui/common/AnsiText.h"
#include "model/Races.h"
#include "model/UserInterface.h"

TDefaultPage::TDefaultPage(IWizard& wizard, QWidget* parent)
    : TWizardPage(wizard, "Default", "DefaultPage", parent) {
    BuildUi();
}

void TDefaultPage::BuildUi() {
    auto* form = new QFormLayout;
    FName = new QLineEdit(this);
    FName->setObjectName("Name");
    FRaceSelector = new QComboBox(this);
    FRaceSelector->setObjectName("RaceSelector");
    FRaceSelector->setToolTip("Your characters race. Click the dice to select a random race.");
    FAlignment = new QComboBox(this);
    FAlignment->setObjectName("Alignment");
    FGenderSelector = new QComboBox(this);
    FGenderSelector->setObjectName("GenderSelector");
    FGenderSelector->addItems({"Male", "Female", "Neuter"});
    FShowLevel = new QLabel("0", this);
    FShowLevel->setObjectName("ShowLevel");
    form->addRow("Name", FName);
    form->addRow("Race", FRaceSelector);
    form->addRow("Alignment", FAlignment);
    form->addRow("Gender", FGenderSelector);
    form->addRow("Lvl", FShowLevel);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addStretch();

    connect(FName, &QLineEdit::textEdited, this, [this] { NameChange(); });
    connect(FRaceSelector, &QComboBox::activated, this, [this] { RaceSelectorChange(); });
    connect(FGenderSelector, &QComboBox::activated, this, [this] {
        FWizard.Character().Gender = FGenderSelector->currentIndex();
        FWizard.UpdateAll();
    });
}

void TDefaultPage::NameChange() {
    FWizard.Character().SetName(ToAnsi(FName->text()));
    FWizard.UpdateTitle();
}

void TDefaultPage::FillRaces() {
    const TBaseRaceList& races = FWizard.World().Races;
    FRaceSelector->clear();
    for (int32_t i = 0; i < races.Count(); ++i)
        FRaceSelector->addItem(FromAnsi(races[i]->GetName()),
                               QVariant::fromValue(static_cast<void*>(races[i])));
    const int selected =
        FRaceSelector->findData(QVariant::fromValue(static_cast<void*>(FWizard.Character().Race)));
    if (selected >= 0) FRaceSelector->setCurrentIndex(selected);
}

void TDefaultPage::SelectFirstRace() {
    if (FRaceSelector->count() > 0) FRaceSelector->setCurrentIndex(0);
}

void TDefaultPage::RaceSelectorChange() {
    auto* race = static_cast<TBaseRace*>(FRaceSelector->currentData().value<void*>());
    if (!race) return;
    TCharacter& character = FWizard.Character();
    if (character.Race) {
        const int32_t levels =
            character.EffectiveLevel() - character.Race->LevelAdjustment + race->LevelAdjustment;
        if (levels > 20) {
            UserInterface().ShowMessage("This race costs several levels to have, which would take you over "
                                        "the 20 maximum. Please remove " +
                                        std::to_string(levels - 20) +
                                        " character level(s) before selecting this race.");
            FRaceSelector->setCurrentIndex(
                FRaceSelector->findData(QVariant::fromValue(static_cast<void*>(character.Race))));
            return;
        }
    }
    character.SetRace(race);
    FWizard.UpdateAll();
}

void TDefaultPage::FillAlignments() {}

void TDefaultPage::AlignmentChange() {}

void TDefaultPage::ResetGender() { FGenderSelector->setCurrentIndex(0); }

void TDefaultPage::ShowCharacter() {
    const TCharacter& character = FWizard.Character();
    const QString name = FromAnsi(character.GetName());
    if (FName->text() != name) FName->setText(name);
    FGenderSelector->setCurrentIndex(std::clamp(character.Gender, 0, 2));
    if (character.Race) {
        const int index = FRaceSelector->findData(QVariant::fromValue(static_cast<void*>(character.Race)));
        if (index >= 0) FRaceSelector->setCurrentIndex(index);
    }
}

void TDefaultPage::ShowLevelNumber() {
    FShowLevel->setText(QString::number(FWizard.Character().EffectiveLevel()));
}

void TDefaultPage::FillHitPointGrid() {}

void TDefaultPage::FocusName() {
    if (FName->isVisible() && FName->isEnabled()) FName->setFocus();
}
