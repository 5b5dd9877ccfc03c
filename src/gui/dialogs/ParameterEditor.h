#pragma once

#include <QDialog>
#include <string>

class QLineEdit;

// "Parameter Editor - Vessmark 3e": one line of text.
class TParameterEditor : public QDialog {
    Q_OBJECT
public:
    explicit TParameterEditor(QWidget* owner = nullptr);
    QLineEdit* Edit1() const { return FEdit1; }

private:
    QLineEdit* FEdit1 = nullptr;
};

// Runs the parameter editor on `text` (the core's code page) and returns the field's text, however
// the dialog was closed.
std::string EditParameter(QWidget* owner, const std::string& text);
