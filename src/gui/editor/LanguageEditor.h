#pragma once

#include "campaign/editor/ItemEditor.h"
#include "gui/editor/EditorWindow.h"

class TLanguage;

// "Language Editor": the language's name. Only "&Ok" stores.
class TLanguageEditor : public TObjectEditorWindow<TLanguage> {
    Q_OBJECT
public:
    static void Edit(QWidget* owner, TLanguage& language);

    TLanguageEditor(QWidget* owner, TLanguage& language);
};
