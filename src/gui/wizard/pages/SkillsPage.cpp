/*
 * Lets the player spend the selected class's skill points. FillSkillLists ties the lists to that
 * class; a click in the available list trains a skill, and the buttons of the class list raise or
 * lower it. After such a change UpdateSkillPoints recomputes the points and labels, and the
 * class's remaining points decide whether more can be spent. The combined list shows the skills of
 * the whole character, so it has to be repainted when the ranks of one class change.
 */
#include "gui/wizard/pages/SkillsPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "campaign/World.h"
#include "engine/Character.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/dialogs/CustomSkill.h"
#include "gui/dialogs/ParameterSelect.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/widgets/ListFilter.h"
#include "gui/wizard/pages/PageLists.h"
#include "model/Classes.h"
#include "model/Hint.h"
#include "model/Skills.h"

namespace {
// Indexed by KeyAbilityIndex(), so the order matters: 0 is STR and 5 is CHA.
const char* const AbilityNames[] = {"STR", "DEX", "CON", "INT", "WIS", "CHA"};
}

// ---- TSkillsPage

TSkillsPage::TSkillsPage(IWizard& wizard, QWidget* parent)
    : TWizardPage(wizard, "Skills", "SkillsPage", parent) {
    BuildUi();
}

// The box may be showing FPageSkills, which is destroyed with the page's members before Qt deletes
// the child widgets, so it is detached here.
TSkillsPage::~TSkillsPage() { FAvailableSkills->SetList(nullptr); }

void TSkillsPage::BuildUi() {
    FCrossClass = new QComboBox(this);
    FCrossClass->setObjectName("CrossClass");
    FCrossClass->addItems({"Class", "Cross-Class"});
    SetHint(FCrossClass, "Select class- or cross-class skills. Note that Cross-class skills may count as "
                         "class skills due to multiclassing");
    FAvailableSkills = MakePageList(FWizard, this, "AvailableSkills", "Skills available to your character");
    // The two flags turn on the number column and the buttons. The combined list below gets
    // numbers only, as ranks are changed per class.
    FTrainedSkills =
        MakePageList(FWizard, this, "TrainedSkills", "Skills selected for this class", true, true);
    FCombinedTrainedSkills =
        MakePageList(FWizard, this, "CombinedTrainedSkills", "Skills selected for all classes", true, false);
    FClassSP = new QLabel("-", this);
    FClassSP->setObjectName("ClassSP");
    SetHint(FClassSP, "Skillpoints left for this class only");
    FCombinedSP = new QLabel("-", this);
    FCombinedSP->setObjectName("CombinedSP");
    SetHint(FCombinedSP, "Skillpoints left for all classes combined");

    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeListLabel(this, "Available Skills", FAvailableSkills), 0, 0);
    grid->addWidget(FCrossClass, 0, 1);
    // Spans rows 1 to 3 and both left columns, as tall as the two rank lists with the caption
    // between them.
    grid->addWidget(TListFilter::Wrap(FAvailableSkills), 1, 0, 3, 2);
    grid->addWidget(MakeListLabel(this, "Skill Ranks - Class", FTrainedSkills), 0, 2);
    grid->addWidget(FClassSP, 0, 3, Qt::AlignRight);
    grid->addWidget(FTrainedSkills, 1, 2, 1, 2);
    grid->addWidget(MakeListLabel(this, "Skill Ranks - All", FCombinedTrainedSkills), 2, 2);
    grid->addWidget(FCombinedSP, 2, 3, Qt::AlignRight);
    grid->addWidget(FCombinedTrainedSkills, 3, 2, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    FCombinedTrainedSkills->SetList(&FWizard.Character().Skills);
    connect(FCrossClass, &QComboBox::activated, this, [this] { FillSkillLists(); });
    FAvailableSkills->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) {
        AvailableSkillsSelect(static_cast<TBaseSkill*>(item));
    };
    // A row is at its maximum when the class has no points left or the skill has reached the
    // character's limit. The ranks come from the character, not from this row: with a limit of 4,
    // a skill at 3 may still be raised, one at 4 may not.
    FTrainedSkills->OnMax = [this](TDNDListBox*, TPrimalDNDObject* item, bool& atMax) {
        const auto* skill = static_cast<TTrainedSkill*>(item);
        const TCharacter& character = FWizard.Character();
        atMax = ClassPointsLeft() == 0 || character.SkillRanks(skill->BaseSkill, skill->SubSkill) >=
                                              character.MaxSkillRanks(skill->BaseSkill);
    };
    FTrainedSkills->OnIncrease = [this](TDNDListBox*, TPrimalDNDObject* item) {
        FWizard.BeginAction(ActionName("Raise", *item));
    };
    // Lowering a skill that stands at exactly 1 removes it: the object is deleted and the page
    // refreshed here, and `item` must not be used after that. At 2 the handler only opens the
    // action, and the refresh comes from AfterDecrease.
    FTrainedSkills->OnDecrease = [this](TDNDListBox*, TPrimalDNDObject* item) {
        FWizard.BeginAction(ActionName("Lower", *item));
        if (item->GetValue() != 1.0) return;
        delete item;
        FWizard.UpdateAll();
        UpdateSkillPoints();
        FCombinedTrainedSkills->Invalidate();
    };
    FTrainedSkills->AfterIncrease = [this](TDNDListBox*, TPrimalDNDObject*) { UpdateCombined(); };
    FTrainedSkills->AfterDecrease = [this](TDNDListBox*, TPrimalDNDObject*) { UpdateCombined(); };
    for (TDNDListBox* list : {FAvailableSkills, FTrainedSkills, FCombinedTrainedSkills})
        list->OnPaint = [this](TDNDListBox* sender, const QRect& rect, TPrimalDNDObject* item) {
            PaintSkill(sender, rect, item);
        };
}

void TSkillsPage::UpdateCombined() {
    FWizard.UpdateAll();
    UpdateSkillPoints();
    FCombinedTrainedSkills->Invalidate();
}

void TSkillsPage::PaintSkill(TDNDListBox* list, const QRect& rect, TPrimalDNDObject* item) {
    // The rank lists hold TTrainedSkill, which leads to its TBaseSkill; the available list holds
    // TBaseSkill itself. dynamic_cast turns a null item into null, so an empty row ends at the
    // test below.
    const auto* trained = dynamic_cast<const TTrainedSkill*>(item);
    const TBaseSkill* skill = trained ? trained->BaseSkill : dynamic_cast<const TBaseSkill*>(item);
    if (!skill) return;
    const int32_t key = skill->KeyAbilityIndex();
    // Gives 35 for a trained skill and 3 for an available one.
    const int right = trained ? 3 + 32 : 3;
    // A modifier of 2 on a Dexterity skill reads "+2 DEX", one of 0 just " DEX".
    PaintAnnotation(FWizard, list, rect, item,
                    ModifierPrefix(FWizard.Character().SkillAbilityModifier(skill)) + AbilityNames[key],
                    right);
    // The bonus is a floating-point number, rounded to a whole one for display: 2.0 becomes "+2
    // synergy bonus", drawn at the bottom of the row.
    if (trained && trained->Bonus != 0.0)
        PaintAnnotation(FWizard, list, rect, item,
                        ModifierPrefix(static_cast<int>(std::nearbyint(trained->Bonus))) + "synergy bonus",
                        right, true);
}

// Refreshes the stored total only; the labels change in UpdateSkillPoints.
void TSkillsPage::UpdateTotalSkillPoints() { FTotalPoints = FWizard.Character().TotalSkillPoints(); }

// Without a selected class the points are 0. Spent points and labels are left alone.
void TSkillsPage::UpdateClassSkillPoints() {
    TTrainedClass* selected = FWizard.SelectedClass();
    FClassPoints = selected ? FWizard.Character().ClassSkillPoints(selected) : 0;
}

void TSkillsPage::FillSkillLists() {
    TTrainedClass* selected = FWizard.SelectedClass();
    // A class entry without a BaseClass has no skills to offer, so both class lists are detached.
    // The combined list doesn't depend on the selection and stays.
    if (!selected || !selected->BaseClass) {
        FAvailableSkills->SetList(nullptr);
        FTrainedSkills->SetList(nullptr);
        return;
    }
    FPageSkills.Clear();
    TBaseClass* base = selected->BaseClass;
    // Cross-class skills are shown straight from the base class. Class skills are gathered in
    // FPageSkills instead, because the selected class's OtherPoints contribute to them too; the
    // lookup turns a skill name into the campaign's object.
    if (FCrossClass->currentIndex() == 1) {
        FAvailableSkills->SetList(&base->CrossClassSkills);
    } else {
        for (TBaseSkill* skill : base->ClassSkills)
            FPageSkills.Add(skill);
        TWorld& world = FWizard.World();
        selected->OtherPoints.GetClassSkills(
            FPageSkills, [&world](const std::string& name) { return world.FindSkill(name); });
        FAvailableSkills->SetList(&FPageSkills);
    }
    FTrainedSkills->SetList(&selected->TrainedSkills);
    FAvailableSkills->Invalidate();
}

void TSkillsPage::UpdateSkillPoints() {
    TTrainedClass* selected = FWizard.SelectedClass();
    if (!selected) {
        FClassSP->setText("-");
        FCombinedSP->setText("-");
        FWizard.SetAttention(PageSkills, false);
        return;
    }
    // Called before the queries below, so the points are read after the class abilities have been
    // brought up to date.
    FWizard.UpdateClassAbilityPoints();
    const TCharacter& character = FWizard.Character();
    FClassPoints = character.ClassSkillPoints(selected);
    FClassSpent = character.SpentSkillPoints(selected);
    FTotalPoints = character.TotalSkillPoints();
    FTotalSpent = character.TotalSpentSkillPoints();
    // Available minus spent: 44 points with 40 spent show 4.
    FCombinedSP->setText(QString::number(FTotalPoints - FTotalSpent));
    FClassSP->setText(QString::number(ClassPointsLeft()));
    // Any remainder other than 0 raises the mark, so overspent points are flagged as well as
    // unspent ones.
    FWizard.SetAttention(PageSkills, ClassPointsLeft() != 0);
}

void TSkillsPage::AvailableSkillsSelect(TBaseSkill* skill) {
    TTrainedClass* selected = FWizard.SelectedClass();
    if (!skill || !selected) return;
    if (ClassPointsLeft() == 0) {
        ShowUnmetRequirement("");
        return ShowUnmetRequirement("No skillpoints left");
    }
    FWizard.BeginAction(ActionName("Train", *skill));
    TCharacter& character = FWizard.Character();
    // A skill without subskills is trained with an empty name. Otherwise the player picks one, and
    // an entry containing "..." leads to AskCustomSkill, whose answer is used in its place. If
    // either dialog returns nothing, the method ends before the character is trained.
    if (skill->SubSkills.empty()) {
        character.TrainSkill(selected->BaseClass, skill, "");
    } else {
        const std::optional<std::string> sub = PickOne(this, skill->SubSkills);
        if (!sub) return;
        if (sub->find("...") != std::string::npos) {
            const std::optional<std::string> custom = AskCustomSkill(this, skill->GetName());
            if (!custom) return;
            character.TrainSkill(selected->BaseClass, skill, *custom);
        } else {
            character.TrainSkill(selected->BaseClass, skill, *sub);
        }
    }
    // TrainSkill works on the character, not on the boxes, so both rank lists are told to repaint.
    FTrainedSkills->Invalidate();
    FCombinedTrainedSkills->Invalidate();
    UpdateSkillPoints();
    FWizard.UpdateAll();
}

// Repaints only; the points and their labels aren't recomputed.
void TSkillsPage::RepaintTrainedSkills() {
    FTrainedSkills->Invalidate();
    FCombinedTrainedSkills->Invalidate();
}

void TSkillsPage::ResetCrossClass() {
    FCrossClass->setCurrentIndex(0);
    // Needed because setCurrentIndex doesn't emit activated, the signal that otherwise refills the
    // lists.
    FillSkillLists();
}
