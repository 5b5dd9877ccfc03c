/*
 * Shows the optional, chosen and free abilities of the wizard's selected class and lets clicks
 * move abilities into and out of the chosen list. Both select handlers take the same path: begin a
 * named action, change ChosenAbilities, recount, then have the wizard refresh everything. The
 * recount stores FLeft, which the next selection is tested against.
 */
#include "gui/wizard/pages/ClassPage.h"

#include <QGridLayout>
#include <QLabel>

#include "engine/Character.h"
#include "gui/common/Hint.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/pages/PageLists.h"
#include "model/Classes.h"

TClassPage::TClassPage(IWizard& wizard, QWidget* parent) : TWizardPage(wizard, "Class", "ClassPage", parent) {
    FSelectableClassAbilities =
        MakePageList(FWizard, this, "SelectableClassAbilities", "Available optional class abilities");
    FChosenClassAbilities = MakePageList(FWizard, this, "ChosenClassAbilities", "Class abilities selected");
    FFreeClassAbilityList =
        MakePageList(FWizard, this, "FreeClassAbilityList", "Class abilities received for free");
    FClassAbilitiesSP = new QLabel("0", this);
    FClassAbilitiesSP->setObjectName("ClassAbilitiesSP");
    SetHint(FClassAbilitiesSP, "Optional class abilities that may be selected (if any)");
    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeListLabel(this, "Optional Class Abilities", FSelectableClassAbilities), 0, 0);
    grid->addWidget(FClassAbilitiesSP, 0, 1, Qt::AlignRight);
    grid->addWidget(FSelectableClassAbilities, 1, 0, 3, 2);
    grid->addWidget(MakeListLabel(this, "Selected Class Abilities", FChosenClassAbilities), 0, 2);
    grid->addWidget(FChosenClassAbilities, 1, 2);
    grid->addWidget(MakeListLabel(this, "Free Class Abilities", FFreeClassAbilityList), 2, 2);
    grid->addWidget(FFreeClassAbilityList, 3, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    // The cast is unchecked, so the list attached to this box must hold TClassAbility objects.
    FSelectableClassAbilities->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) {
        SelectableClassAbilitiesSelect(static_cast<TClassAbility*>(item));
    };
    FChosenClassAbilities->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) {
        ChosenClassAbilitiesSelect(static_cast<TClassAbility*>(item));
    };
}

void TClassPage::UpdateClassAbilityPoints() {
    TTrainedClass* selected = FWizard.SelectedClass();
    // Without a selected class both counts are 0 and the page asks for no attention. With 3
    // allowed and 1 chosen, FLeft is 2.
    FAllowed = selected ? selected->OtherPoints.ClassAbilities() : 0;
    FLeft = selected ? FAllowed - FWizard.Character().ChosenClassAbilityCount(selected) : 0;
    FClassAbilitiesSP->setText(QString::number(FLeft));
    // The test is for non-zero, so a negative count, from more abilities chosen than allowed,
    // raises attention too.
    FWizard.SetAttention(PageClass, FLeft != 0);
}

void TClassPage::SelectableClassAbilitiesSelect(TClassAbility* ability) {
    TTrainedClass* selected = FWizard.SelectedClass();
    // FLeft dates from the last recount, so UpdateClassAbilityPoints must run after a change of
    // class or level.
    if (!ability || !selected || FLeft < 1) return;
    if (selected->ChosenAbilities.Contains(ability)) return;
    FWizard.BeginAction(ActionName("Choose", *ability));
    selected->ChosenAbilities.Add(ability);
    // Recounted first, so FLeft already has its new value when UpdateAll refreshes the rest.
    UpdateClassAbilityPoints();
    FWizard.UpdateAll();
    FChosenClassAbilities->Invalidate();
}

void TClassPage::ChosenClassAbilitiesSelect(TClassAbility* ability) {
    TTrainedClass* selected = FWizard.SelectedClass();
    if (!ability || !selected) return;
    FWizard.BeginAction(ActionName("Drop", *ability));
    selected->ChosenAbilities.Remove(ability);
    UpdateClassAbilityPoints();
    // The choice changes the character's totals, so the other pages follow it.
    FWizard.UpdateAll();
    FChosenClassAbilities->Invalidate();
}
