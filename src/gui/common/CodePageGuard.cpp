#include "gui/common/CodePageGuard.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolTip>
#include <QValidator>
#include <algorithm>

#include "persistence/CodePage.h"

namespace {
TCodePageRefusalSink& Sink() {
    static TCodePageRefusalSink sink;
    return sink;
}

void Refuse(QWidget* field, const QString& refused) {
    const QString message = CodePageRefusal(refused);
    if (Sink()) return Sink()(field, message);
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), message, field);
}

// Strips what the code page lacks from what is typed or pasted, keeping the cursor where it was.
class TCodePageValidator : public QValidator {
public:
    explicit TCodePageValidator(QLineEdit* field) : QValidator(field), FField(field) {}

    State validate(QString& input, int& pos) const override {
        QString refused;
        QString kept = KeepCodePage(input.left(pos), &refused);
        const int cursor = int(kept.size());
        kept += KeepCodePage(input.mid(pos), &refused);
        if (refused.isEmpty()) return Acceptable;
        input = kept;
        pos = cursor;
        Refuse(FField, refused);
        return Acceptable;
    }

private:
    QLineEdit* FField;
};

// Unicode code points of a string: a character outside the basic plane is one refusal, not two.
template <class Each> void ForEachCodePoint(const QString& text, Each each) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        qsizetype length = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        each(code, text.mid(i, length));
        i += length - 1;
    }
}
} // namespace

QString KeepCodePage(const QString& text, QString* refused) {
    QString kept;
    kept.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t code, const QString& character) {
        if (AnsiByte(code) >= 0)
            kept += character;
        else if (refused && !refused->contains(character))
            *refused += character;
    });
    return kept;
}

QString CodePageRefusal(const QString& refused) {
    return QString("Not taken: %1. Vessmark's files hold Western European (Windows-1252) text only.")
        .arg(refused);
}

void SetCodePageRefusalSink(TCodePageRefusalSink sink) { Sink() = std::move(sink); }

void GuardCodePage(QLineEdit* field) { field->setValidator(new TCodePageValidator(field)); }

void GuardCodePage(QPlainTextEdit* field) {
    QObject::connect(field->document(), &QTextDocument::contentsChange, field,
                     [field](int position, int, int added) {
                         if (added <= 0) return;
                         QTextCursor cursor(field->document());
                         // A whole new text counts the document's closing separator too.
                         const int end = std::min(position + added, field->document()->characterCount() - 1);
                         if (end <= position) return;
                         cursor.setPosition(position);
                         cursor.setPosition(end, QTextCursor::KeepAnchor);
                         // The selection marks line breaks as separators; they are plain line breaks.
                         QString text = cursor.selectedText();
                         text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
                         QString refused;
                         const QString kept = KeepCodePage(text, &refused);
                         if (refused.isEmpty()) return;
                         // Replacing the text changes the contents again; that change is clean.
                         cursor.insertText(kept);
                         Refuse(field, refused);
                     });
}
