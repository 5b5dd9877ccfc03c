/*
 * Edits a skill, whose data reaches the window in three ways: plain fields through the form
 * binding, synergy skills through a list box that looks at the skill's own list, and sub-skills
 * through a text list set up over FObject.SubSkills. Both synergy handlers take the same path:
 * offer some skills, let the user pick, change the skill's list, then refresh the box. The world
 * is only read, to supply the skills on offer.
 */
#include "gui/editor/SkillEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "campaign/World.h"
#include "campaign/editor/EditorChoices.h"
#include "campaign/editor/ListChoices.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/dialogs/ParameterSelect.h"
#include "gui/widgets/DNDListBox.h"
#include "model/Skills.h"

TSkillEditor::TSkillEditor(QWidget* owner, const TWorld& world, TBaseSkill& skill)
    : TObjectEditorWindow(owner, "SkillEditor", "Skill Editor", skill, SkillFields()), FWorld(world) {
    BuildUi();
    SetObjectCaption(FObject.GetName());
    LoadFromObject();
    // The box gets a pointer to the skill's own list, so the handlers change that list and need
    // not copy entries into the box.
    FSynergySkills->SetList(&FObject.SynergySkills);
    FEdit1->setFocus();
}

// The box is a child widget and is destroyed only later, by the QWidget destructor. Detaching it
// first means it no longer points at a list owned by the skill while the window is torn down.
TSkillEditor::~TSkillEditor() { FSynergySkills->SetList(nullptr); }

void TSkillEditor::BuildUi() {
    QGridLayout* grid = BuildGeneralPage();
    QWidget* general = grid->parentWidget();
    FEdit1 = AddField(grid, 0, "Name", "Edit1", "The skill's name", 0, 2);
    QComboBox* ability =
        AddChoices(general, "ComboBox1", AbilityNames, "The ability whose modifier the skill adds");
    AddLabel(grid, 1, 0, "Primary Ability", ability);
    grid->addWidget(ability, 1, 1);
    auto* armor = new QCheckBox("Armorcheck Penalty", general);
    armor->setObjectName("CheckBox1");
    SetHint(armor, "The armour check penalty applies to the skill");
    auto* trained = new QCheckBox("Trained Only", general);
    trained->setObjectName("CheckBox2");
    SetHint(trained, "The skill can be used only with at least one rank");
    grid->addWidget(armor, 2, 1, 1, 2);
    grid->addWidget(trained, 3, 1, 1, 2);

    FSynergySkills = new TDNDListBox(general);
    FSynergySkills->setObjectName("SynergySkills");
    FSynergySkills->SetShowNumberColumn(false);
    FSynergySkills->SetShowButtons(false);
    FSynergySkills->SetShowImages(false);
    SetHint(FSynergySkills, "Skills that get a +2 synergy bonus from five ranks in this skill");
    AddLabel(grid, 4, 0, "Synergy bonus to:", FSynergySkills);
    // ListButtons() sets both pointers; they must not be used before it has run.
    QPushButton *addSynergy, *removeSynergy;
    grid->addWidget(FSynergySkills, 5, 0, 1, 2);
    grid->addLayout(ListButtons(addSynergy, "Button18", "Add skills to the synergy list", removeSynergy,
                                "Button19", "Take skills out of the synergy list"),
                    5, 2);

    // TextList() sets FListBox1 and returns the layout with its buttons, so it has to run before
    // the lines that label and place the list.
    QVBoxLayout* subButtons =
        TextList(FListBox1, FObject.SubSkills,
                 "The skill's sub-skills (for example the crafts of Craft); double-click one to change it",
                 "Add a sub-skill", "Remove the selected sub-skill");
    AddLabel(grid, 6, 0, "Subskills:", FListBox1);
    grid->addWidget(FListBox1, 7, 0, 1, 2);
    grid->addLayout(subButtons, 7, 2);
    // Rows 5 and 7 hold the two lists. Equal stretch shares the spare height between them, so 100
    // extra pixels give each about 50.
    grid->setRowStretch(5, 1);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(1, 1);
    AddBottomRow(AffectsButton(FObject, "Skill Affect Editor - Vessmark 3.5e"));

    // Only the plain fields are bound; the two lists work on the skill directly and take no part
    // in the form.
    FBinding->Bind(FEdit1, "Edit1");
    FBinding->Bind(ability, "ComboBox1");
    FBinding->Bind(armor, "CheckBox1");
    FBinding->Bind(trained, "CheckBox2");
    connect(addSynergy, &QPushButton::clicked, this, &TSkillEditor::AddSynergy);
    connect(removeSynergy, &QPushButton::clicked, this, &TSkillEditor::RemoveSynergy);
    setMinimumSize(400, 520);
}

std::vector<TBaseSkill*> TSkillEditor::PickSkills(const std::vector<TBaseSkill*>& offered) {
    std::vector<TBaseSkill*> chosen;
    // The picker answers with row numbers into the names it was given, so the names must be in the
    // same order as `offered`: rows 0 and 2 of {A, B, C} give A and C. Without an answer the
    // result stays empty.
    if (const auto rows = PickSeveral(this, ObjectNames(offered)))
        for (size_t row : *rows)
            chosen.push_back(offered[row]);
    return chosen;
}

void TSkillEditor::AddSynergy() {
    // Candidates come from the world's skills, worked out against the current synergy list. An
    // empty pick passes no entries on.
    AddEntries(FObject.SynergySkills, PickSkills(AddCandidates(FWorld.Skills, FObject.SynergySkills)));
    // The box is not told when the list behind it changes, so it has to be refreshed by hand.
    FSynergySkills->Invalidate();
}

void TSkillEditor::RemoveSynergy() {
    // Here the offer is the synergy list itself, passed as a separate vector of the same pointers,
    // and the skills picked are the ones to take out.
    RemoveEntries(FObject.SynergySkills, PickSkills(std::vector<TBaseSkill*>(FObject.SynergySkills.begin(),
                                                                             FObject.SynergySkills.end())));
    FSynergySkills->Invalidate();
}

void TSkillEditor::Edit(QWidget* owner, const TWorld& world, TBaseSkill& skill) {
    TSkillEditor editor(owner, world, skill);
    editor.Run(owner, TStoreOn::Close);
}
