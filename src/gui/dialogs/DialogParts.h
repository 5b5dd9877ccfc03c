#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

// Pieces the small dialogs share.

// A push button with its object name, appended to a button row.
QPushButton* AddButton(QDialog* dialog, QHBoxLayout* row, const char* name, const QString& caption);

// Lays out a one-field entry dialog: the caption, the field (object name `fieldName`) and an "&Ok"
// button that accepts. Returns the field.
QLineEdit* BuildEntry(QDialog* dialog, const QString& caption, const char* fieldName);
