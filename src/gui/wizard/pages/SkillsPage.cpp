#include "gui/wizard/pages/SkillsPage.h"

#include <QFormLayout>
#include <QLabel>

#include "engine/Character.h"

TSkillsPage::TSkillsPage(IWizard& wizard, QWidget* parent)
    : TWizardPage(wizard, "Skills", "SkillsPage", parent) {
    auto* form = new QFormLayout(this);
    FClassSP = new QLabel("-", this);
    FClassSP->setObjectName("ClassSP");
    FCombinedSP = new QLabel("-", this);
    FCombinedSP->setObjectName("CombinedSP");
    form->addRow("Class skill points left", FClassSP);
    form->addRow("Total skill points left", FCombinedSP);
}

void TSkillsPage::UpdateTotalSkillPoints() { FTotalPoints = FWizard.Character().TotalSkillPoints(); }

void TSkillsPage::UpdateClassSkillPoints() {
    TTrainedClass* selected = FWizard.SelectedClass();
    FClassPoints = selected ? FWizard.Character().ClassSkillPoints(selected) : 0;
}

void TSkillsPage::FillSkillLists() {}

void TSkillsPage::UpdateSkillPoints() {
    TTrainedClass* selected = FWizard.SelectedClass();
    if (!selected) {
        FClassSP->setText("-");
        FCombinedSP->setText("-");
        FWizard.SetAttention(PageSkills, false);
        return;
    }
    FWizard.UpdateClassAbilityPoints();
    const TCharacter& character = FWizard.Character();
    FClassPoints = character.ClassSkillPoints(selected);
    FClassSpent = character.SpentSkillPoints(selected);
    FTotalPoints = character.TotalSkillPoints();
    FTotalSpent = character.TotalSpentSkillPoints();
    FCombinedSP->setText(QString::number(FTotalPoints - FTotalSpent));
    FClassSP->setText(QString::number(ClassPointsLeft()));
    FWizard.SetAttention(PageSkills, ClassPointsLeft() != 0);
}

void TSkillsPage::RepaintTrainedSkills() {}

void TSkillsPage::ResetCrossClass() {}
