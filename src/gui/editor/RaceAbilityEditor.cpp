/*
 * Edits the name of one race ability in a single bound text field.
 */
#include "gui/editor/RaceAbilityEditor.h"

#include <QLineEdit>

#include "gui/common/Hint.h"
#include "gui/dialogs/DialogParts.h"
#include "model/Races.h"

TRaceAbilityEditor::TRaceAbilityEditor(QWidget* owner, TRaceAbility& ability)
    : TObjectEditorWindow(owner, "RaceAbilityEditor", RaceAbilityEditorCaption, ability,
                          RaceAbilityFields()) {
    QLineEdit* edit1 = BuildEntry(this, "Race Ability", "Edit1");
    SetHint(edit1, "The ability's name, as the race's list shows it");
    // The field is bound before the load, so the load has a control to fill.
    FBinding->Bind(edit1, "Edit1");
    LoadFromObject();
}

void TRaceAbilityEditor::Edit(QWidget* owner, TRaceAbility& ability) {
    // The ability is edited by reference, so the caller can read the new name afterwards.
    TRaceAbilityEditor editor(owner, ability);
    editor.Run(owner, TStoreOn::Close);
}
