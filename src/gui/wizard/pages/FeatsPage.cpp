#include "gui/wizard/pages/FeatsPage.h"

#include <QFormLayout>
#include <QLabel>

#include "engine/Character.h"

TFeatsPage::TFeatsPage(IWizard& wizard, QWidget* parent) : TWizardPage(wizard, "Feats", "FeatsPage", parent) {
    auto* form = new QFormLayout(this);
    FFPFeats = new QLabel("0", this);
    FFPFeats->setObjectName("FPFeats");
    form->addRow("Feats left", FFPFeats);
}

void TFeatsPage::UpdateFeatPoints() {
    const TCharacter& character = FWizard.Character();
    TTrainedClass* selected = FWizard.SelectedClass();
    FFeatsAllowed = character.FeatSlots();
    FFeatsLeft = FFeatsAllowed - character.ChosenFeatCount();
    FBonusFeatsAllowed = selected ? character.BonusFeatSlots(selected) : 0;
    FBonusFeatsLeft = selected ? FBonusFeatsAllowed - character.ChosenBonusFeatCount(selected) : 0;
    FFPFeats->setText(QString::number(FFeatsLeft));
    FWizard.SetAttention(PageFeats, FFeatsLeft != 0 || FBonusFeatsLeft != 0);
    UpdateFeatLists();
}

void TFeatsPage::UpdateFeatLists() { FSelectedClass = FWizard.SelectedClass(); }
