#pragma once

#include "campaign/editor/ObjectEditors.h"
#include "gui/editor/EditorWindow.h"

class QLineEdit;
class QListWidget;
class TBaseSkill;
class TDNDListBox;
class TWorld;

// The skill editor: name, key ability, the armour check penalty and trained-only flags, the skills
// it gives a synergy bonus to and its sub-skills. The fields are stored as the window closes; the
// lists change at once.
class TSkillEditor : public TObjectEditorWindow<TBaseSkill> {
    Q_OBJECT
public:
    static void Edit(QWidget* owner, const TWorld& world, TBaseSkill& skill);

    TSkillEditor(QWidget* owner, const TWorld& world, TBaseSkill& skill);
    ~TSkillEditor() override;

private:
    void BuildUi();
    // Runs the pick dialog over `offered`; the chosen ones.
    std::vector<TBaseSkill*> PickSkills(const std::vector<TBaseSkill*>& offered);
    void AddSynergy();
    void RemoveSynergy();

    const TWorld& FWorld;
    QLineEdit* FEdit1 = nullptr;
    TDNDListBox* FSynergySkills = nullptr;
    QListWidget* FListBox1 = nullptr;
};
