#include "gui/wizard/pages/ClassPage.h"

#include <QFormLayout>
#include <QLabel>

#include "engine/Character.h"
#include "model/Classes.h"

TClassPage::TClassPage(IWizard& wizard, QWidget* parent) : TWizardPage(wizard, "Class", "ClassPage", parent) {
    auto* form = new QFormLayout(this);
    FClassAbilitiesSP = new QLabel("0", this);
    FClassAbilitiesSP->setObjectName("ClassAbilitiesSP");
    FClassAbilitiesSP->setToolTip("Optional class abilities that may be selected (if any)");
    form->addRow("Class abilities left", FClassAbilitiesSP);
}

void TClassPage::UpdateClassAbilityPoints() {
    TTrainedClass* selected = FWizard.SelectedClass();
    FAllowed = selected ? selected->OtherPoints.ClassAbilities() : 0;
    FLeft = selected ? FAllowed - FWizard.Character().ChosenClassAbilityCount(selected) : 0;
    FClassAbilitiesSP->setText(QString::number(FLeft));
    FWizard.SetAttention(PageClass, FLeft != 0);
}
