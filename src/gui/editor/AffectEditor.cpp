#include "gui/editor/AffectEditor.h"

// Placeholder until the window is built: it opens and stores nothing.
TAffectEditor::TAffectEditor(QWidget* owner) : QDialog(owner) {
    setObjectName("AffectEditor");
    setWindowTitle("Effects Editor - Vessmark 3e");
}

void TAffectEditor::Edit(QWidget*, TAffected&, const QString&) {}
void TAffectEditor::EditRestricted(QWidget*, TAffected&, const QString&) {}
void TAffectEditor::EditClassLevel(QWidget*, TBaseClass&, int) {}
