/*
 * Edits one free text of the character in a memo, with the subclass supplying the string through
 * Text(). ShowText brings the stored text into the memo, and TextChange writes each edit back,
 * converting the code page and line breaks on the way. Both end in Recolour, which marks the page
 * while the memo is empty.
 */
#include "gui/wizard/pages/TextPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/common/AnsiText.h"
#include "gui/common/CodePageGuard.h"
#include "gui/common/Hint.h"

TTextPage::TTextPage(IWizard& wizard, int page, const QString& caption, const QString& objectName,
                     const QString& memoName, const QString& heading, const QString& hint, QWidget* parent)
    : TWizardPage(wizard, caption, objectName, parent), FPage(page) {
    auto* box = new QVBoxLayout(this);
    FHeadingRow = new QHBoxLayout;
    // Without a buddy the label shows an ampersand as it stands.
    auto* label = new QLabel(heading, this);
    label->setObjectName(memoName + "Heading");
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    FHeadingRow->addWidget(label, 1);
    box->addLayout(FHeadingRow);
    FMemo = new QPlainTextEdit(this);
    GuardCodePage(FMemo);
    FMemo->setObjectName(memoName);
    SetHint(FMemo, hint);
    // Tab moves on to the next control instead of putting a tab character into the text.
    FMemo->setTabChangesFocus(true);
    box->addWidget(FMemo, 1);
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] { TextChange(); });
}

QToolButton* TTextPage::AddDice(const QString& objectName, const QString& hint) {
    auto* dice = new QToolButton(this);
    dice->setObjectName(objectName);
    dice->setText(QString(QChar(0x2684))); // a die's face
    QFont font = dice->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    dice->setFont(font);
    SetHint(dice, hint);
    // The button's text is only a symbol, so the hint doubles as its name for screen readers.
    dice->setAccessibleName(hint);
    FHeadingRow->addWidget(dice);
    return dice;
}

// The character keeps its texts with Windows line breaks, as its file and the sheet expect them.
void TTextPage::ShowText() {
    const QString text = FromAnsi(Text()).replace("\r\n", "\n");
    // Setting the text fires textChanged and so begins an edit action; it also resets the cursor.
    // An unchanged text is therefore left alone.
    if (FMemo->toPlainText() != text) FMemo->setPlainText(text);
    Recolour();
}

// Spaces or blank lines count as text.
bool TTextPage::IsEmpty() const { return FMemo->document()->isEmpty(); }

void TTextPage::Recolour() { FWizard.SetAttention(FPage, IsEmpty()); }

// Typing recolours at once; no full refresh is needed.
void TTextPage::TextChange() {
    FWizard.BeginAction("Edit " + Caption().toLower(), FMemo);
    // The memo uses bare "\n", so "a\nb" is stored as "a\r\nb"; ShowText reverses this.
    Text() = ToAnsi(FMemo->toPlainText().replace('\n', "\r\n"));
    Recolour();
}
