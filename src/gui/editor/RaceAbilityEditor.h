#pragma once

#include "campaign/editor/ObjectEditors.h"
#include "gui/editor/EditorWindow.h"

class QLineEdit;
class TFormBinding;
class TRaceAbility;

// "Race Ability Editor - Vessmark 3e": the name of one race ability, stored as the window closes.
class TRaceAbilityEditor : public TEditorWindow {
    Q_OBJECT
public:
    static void Edit(QWidget* owner, TRaceAbility& ability);

    TRaceAbilityEditor(QWidget* owner, TRaceAbility& ability);

private:
    void StoreToObject() override;

    TRaceAbility& FAbility;
    TRaceAbilityForm FForm{RaceAbilityFields()};
    TFormBinding* FBinding = nullptr;
};
