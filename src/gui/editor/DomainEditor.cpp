/*
 * Edits a domain's name through one bound text field, with a button that opens the affect editor
 * on the domain's Affects.
 */
#include "gui/editor/DomainEditor.h"

#include <QLineEdit>

#include "model/Domains.h"

TDomainEditor::TDomainEditor(QWidget* owner, TDomain& domain)
    : TObjectEditorWindow(owner, "DomainEditor", "Domain Editor", domain, DomainFields()) {
    QLineEdit* name = BuildNameOnly("Domain", "The domain's name",
                                    AffectsButton(*FObject.Affects, "Domain Affect Editor - Vessmark 3.5e"));
    // Binding must come before LoadFromObject, which fills the controls from the form.
    FBinding->Bind(name, "Edit1");
    SetObjectCaption(FObject.GetName());
    LoadFromObject();
}

void TDomainEditor::Edit(QWidget* owner, TDomain& domain) {
    TDomainEditor editor(owner, domain);
    editor.Run(owner, TStoreOn::Ok);
}
