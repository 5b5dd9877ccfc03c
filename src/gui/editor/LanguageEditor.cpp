/*
 * Runs a window with a single field for a language's name, which is built and bound to Edit1
 * before the language is loaded into it.
 */
#include "gui/editor/LanguageEditor.h"

#include <QLineEdit>

#include "model/Languages.h"

TLanguageEditor::TLanguageEditor(QWidget* owner, TLanguage& language)
    : TObjectEditorWindow(owner, "LanguageEditor", "Language Editor", language, LanguageFields()) {
    QLineEdit* name = BuildNameOnly("Language", "The language's name");
    FBinding->Bind(name, "Edit1");
    SetObjectCaption(FObject.GetName());
    LoadFromObject();
}

void TLanguageEditor::Edit(QWidget* owner, TLanguage& language) {
    TLanguageEditor editor(owner, language);
    editor.Run(owner, TStoreOn::Ok);
}
