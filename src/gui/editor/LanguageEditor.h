#pragma once

#include "campaign/editor/ItemEditor.h"
#include "gui/editor/EditorWindow.h"

class TFormBinding;
class TLanguage;

// "Language Editor": the language's name. Only "&Ok" stores.
class TLanguageEditor : public TEditorWindow {
    Q_OBJECT
public:
    static void Edit(QWidget* owner, TLanguage& language);

    TLanguageEditor(QWidget* owner, TLanguage& language);

private:
    void StoreToObject() override;

    TLanguage& FLanguage;
    TLanguageForm FForm{LanguageFields()};
    TFormBinding* FBinding = nullptr;
};
