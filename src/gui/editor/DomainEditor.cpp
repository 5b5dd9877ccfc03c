#include "gui/editor/DomainEditor.h"

#include <QLineEdit>

#include "gui/editor/FormBinding.h"
#include "model/Domains.h"

TDomainEditor::TDomainEditor(QWidget* owner, TDomain& domain)
    : TEditorWindow(owner, "DomainEditor", "Domain Editor"), FDomain(domain) {
    QLineEdit* name = BuildNameOnly("Domain", "The domain's name",
                                    AffectsButton(*FDomain.Affects, "Domain Affect Editor - Vessmark 3.5e"));
    FBinding = new TFormBinding(FForm, this);
    FBinding->Bind(name, "Edit1");
    SetObjectCaption(FDomain.GetName());
    FForm.Load(FDomain);
    FBinding->Load();
}

void TDomainEditor::StoreToObject() { FForm.Store(FDomain); }

void TDomainEditor::Edit(QWidget* owner, TDomain& domain) {
    TDomainEditor editor(owner, domain);
    editor.Run(owner, TStoreOn::Ok);
}
