#pragma once

#include "campaign/editor/ItemEditor.h"
#include "gui/editor/EditorWindow.h"

class TDomain;

// "Domain Editor": the domain's name. Only "&Ok" stores.
class TDomainEditor : public TObjectEditorWindow<TDomain> {
    Q_OBJECT
public:
    static void Edit(QWidget* owner, TDomain& domain);

    TDomainEditor(QWidget* owner, TDomain& domain);
};
