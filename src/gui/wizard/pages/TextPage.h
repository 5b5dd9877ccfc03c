#pragma once

#include <string>

#include "gui/wizard/Wizard.h"

class QPlainTextEdit;

// A page of one free text of the character (traits, history, goals). Its navigation button is
// red while the text is empty.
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
              const QString& memoName, QWidget* parent);
    QPlainTextEdit* FMemo = nullptr;

private:
    void TextChange();
    int FPage;
};
