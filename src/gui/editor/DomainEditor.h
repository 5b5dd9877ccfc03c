#pragma once

#include "campaign/editor/ItemEditor.h"
#include "gui/editor/EditorWindow.h"

class TFormBinding;
class TDomain;

// "Domain Editor": the domain's name. Only "&Ok" stores.
class TDomainEditor : public TEditorWindow {
    Q_OBJECT
public:
    static void Edit(QWidget* owner, TDomain& domain);

    TDomainEditor(QWidget* owner, TDomain& domain);

private:
    void StoreToObject() override;

    TDomain& FDomain;
    TDomainForm FForm{DomainFields()};
    TFormBinding* FBinding = nullptr;
};
