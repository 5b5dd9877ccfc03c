#include "gui/editor/LanguageEditor.h"

#include <QLineEdit>

#include "gui/editor/FormBinding.h"
#include "model/Languages.h"

TLanguageEditor::TLanguageEditor(QWidget* owner, TLanguage& language)
    : TEditorWindow(owner, "LanguageEditor", "Language Editor"), FLanguage(language) {
    QLineEdit* name = BuildNameOnly("Language", "The language's name");
    FBinding = new TFormBinding(FForm, this);
    FBinding->Bind(name, "Edit1");
    SetObjectCaption(FLanguage.GetName());
    FForm.Load(FLanguage);
    FBinding->Load();
}

void TLanguageEditor::StoreToObject() { FForm.Store(FLanguage); }

void TLanguageEditor::Edit(QWidget* owner, TLanguage& language) {
    TLanguageEditor editor(owner, language);
    editor.Run(owner, TStoreOn::Ok);
}
