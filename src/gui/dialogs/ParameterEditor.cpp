/*
 * Runs a one-line text entry and returns whatever the field holds at the end. RunModal's result is
 * dropped, so edits made before Escape are returned too, and the caller cannot tell the two
 * endings apart.
 */
#include "gui/dialogs/ParameterEditor.h"

#include <QLineEdit>

#include "gui/common/AnsiText.h"
#include "gui/common/CodePageGuard.h"
#include "gui/common/ModalRun.h"
#include "gui/dialogs/DialogParts.h"

TParameterEditor::TParameterEditor(QWidget* owner) : QDialog(owner) {
    setObjectName("ParameterEditor");
    setWindowTitle("Parameter Editor - Vessmark 3e");
    FEdit1 = BuildEntry(this, "Parameter", "Edit1");
    GuardCodePage(FEdit1);
}

std::string EditParameter(QWidget* owner, const std::string& text) {
    TParameterEditor editor(owner);
    editor.Edit1()->setText(FromAnsi(text));
    RunModal(editor, owner);
    return ToAnsi(editor.Edit1()->text());
}
