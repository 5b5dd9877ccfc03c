#include "gui/wizard/pages/TextPage.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "gui/common/AnsiText.h"

TTextPage::TTextPage(IWizard& wizard, int page, const QString& caption, const QString& objectName,
                     const QString& memoName, QWidget* parent)
    : TWizardPage(wizard, caption, objectName, parent), FPage(page) {
    auto* box = new QVBoxLayout(this);
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(memoName);
    box->addWidget(FMemo);
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] { TextChange(); });
}

void TTextPage::ShowText() {
    const QString text = FromAnsi(Text());
    if (FMemo->toPlainText() != text) FMemo->setPlainText(text);
    Recolour();
}

bool TTextPage::IsEmpty() const { return FMemo->document()->isEmpty(); }

void TTextPage::Recolour() { FWizard.SetAttention(FPage, IsEmpty()); }

// Typing recolours at once; no full refresh is needed.
void TTextPage::TextChange() {
    Text() = ToAnsi(FMemo->toPlainText());
    Recolour();
}
