#pragma once

#include <string>

#include "gui/wizard/Wizard.h"

class QHBoxLayout;
class QPlainTextEdit;
class QToolButton;

// A page of one free text of the character (traits, history, goals) under its heading. Its
// navigation button is red while the text is empty.
class TTextPage : public TWizardPage {
    Q_OBJECT
public:
    // The page's text as stored in the character.
    virtual std::string& Text() = 0;
    // The character's text into the memo (a new or loaded character).
    void ShowText();
    bool IsEmpty() const;
    void Recolour();

protected:
    TTextPage(IWizard& wizard, int page, const QString& caption, const QString& objectName,
              const QString& memoName, const QString& heading, const QString& hint, QWidget* parent);
    // A dice button beside the heading.
    QToolButton* AddDice(const QString& objectName, const QString& hint);
    QPlainTextEdit* FMemo = nullptr;

private:
    void TextChange();
    int FPage;
    QHBoxLayout* FHeadingRow = nullptr;
};
