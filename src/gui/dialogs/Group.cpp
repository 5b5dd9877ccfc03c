/*
 * Wraps the shared one-field entry in a dialog and returns its text on acceptance. An emptied
 * field that is confirmed still counts as an answer, unlike a cancel.
 */
#include "gui/dialogs/Group.h"

#include <QLineEdit>

#include "gui/common/AnsiText.h"
#include "gui/common/ModalRun.h"
#include "gui/dialogs/DialogParts.h"

TGroup::TGroup(QWidget* owner) : QDialog(owner) {
    setObjectName("Group");
    setWindowTitle("Group");
    FEdit2 = BuildEntry(this, "Group", "Edit2");
}

std::optional<std::string> EditGroup(QWidget* owner, const std::string& text) {
    TGroup group(owner);
    group.Edit2()->setText(FromAnsi(text));
    if (RunModal(group, owner) != QDialog::Accepted) return std::nullopt;
    return ToAnsi(group.Edit2()->text());
}
