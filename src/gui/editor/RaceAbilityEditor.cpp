#include "gui/editor/RaceAbilityEditor.h"

#include <QLineEdit>

#include "gui/common/Hint.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/editor/FormBinding.h"
#include "model/Races.h"

TRaceAbilityEditor::TRaceAbilityEditor(QWidget* owner, TRaceAbility& ability)
    : TEditorWindow(owner, "RaceAbilityEditor", RaceAbilityEditorCaption), FAbility(ability) {
    QLineEdit* edit1 = BuildEntry(this, "Race Ability", "Edit1");
    SetHint(edit1, "The ability's name, as the race's list shows it");
    FBinding = new TFormBinding(FForm, this);
    FBinding->Bind(edit1, "Edit1");
    FForm.Load(FAbility);
    FBinding->Load();
}

void TRaceAbilityEditor::StoreToObject() { FForm.Store(FAbility); }

void TRaceAbilityEditor::Edit(QWidget* owner, TRaceAbility& ability) {
    TRaceAbilityEditor editor(owner, ability);
    editor.Run(owner, TStoreOn::Close);
}
