#pragma once

#include "campaign/editor/ObjectEditors.h"
#include "gui/editor/EditorWindow.h"

class TRaceAbility;

// "Race Ability Editor - Vessmark 3e": the name of one race ability, stored as the window closes.
class TRaceAbilityEditor : public TObjectEditorWindow<TRaceAbility> {
    Q_OBJECT
public:
    static void Edit(QWidget* owner, TRaceAbility& ability);

    TRaceAbilityEditor(QWidget* owner, TRaceAbility& ability);
};
