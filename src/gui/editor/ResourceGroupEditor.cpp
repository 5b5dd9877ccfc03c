/*
 * Asks for a resource group's name in a one-field dialog, converting it from Windows-1252 to Qt
 * text and back.
 */
#include "gui/editor/ResourceGroupEditor.h"

#include <QLineEdit>

#include "gui/common/AnsiText.h"
#include "gui/common/CodePageGuard.h"
#include "gui/common/ModalRun.h"
#include "gui/dialogs/DialogParts.h"

TResourceGroupEditor::TResourceGroupEditor(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("ResourceGroupEditor");
    setWindowTitle("Resource Group - Parameter");
    FEdit1 = BuildEntry(this, "Name", "Edit1");
    GuardCodePage(FEdit1);
}

std::string TResourceGroupEditor::Edit(QWidget* owner, const std::string& name) {
    TResourceGroupEditor editor(owner);
    editor.Edit1()->setText(FromAnsi(name));
    // With the whole name selected, typing replaces it at once.
    editor.Edit1()->selectAll();
    RunModal(editor, owner);
    // Read after the modal run has ended, while the dialog object still exists.
    return ToAnsi(editor.Edit1()->text());
}
