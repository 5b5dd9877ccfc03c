/*
 * Builds the button and single-field layouts that small dialogs have in common. BuildEntry makes
 * its OK button through AddButton; the dialog is the parent of the widgets, so it deletes them.
 */
#include "gui/dialogs/DialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QPushButton* AddButton(QDialog* dialog, QHBoxLayout* row, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, dialog);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}

// The dialog must not have a layout yet, since this installs one. There is no cancel button:
// Escape or the title bar rejects.
QLineEdit* BuildEntry(QDialog* dialog, const QString& caption, const char* fieldName) {
    auto* column = new QVBoxLayout(dialog);
    auto* label = new QLabel(caption, dialog);
    auto* field = new QLineEdit(dialog);
    field->setObjectName(fieldName);
    label->setBuddy(field);
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* ok = AddButton(dialog, row, "Button1", "&Ok");
    ok->setDefault(true);
    column->addWidget(label);
    column->addWidget(field);
    column->addLayout(row);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    dialog->resize(280, dialog->sizeHint().height());
    return field;
}
