#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "gui/common/CodePageGuard.h"
#include "support/gui/GuiSession.h"

namespace {
// Types `text` one character at a time, as a keyboard would (QTest::keyClicks takes only ASCII).
void Type(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}
} // namespace

// Text fields whose text is saved as Windows-1252 refuse what that code page cannot hold, typed or
// pasted, and say so; everything else of the text stays.
class CodePageGuardTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Session().Reset();
        FSaid.clear();
        SetCodePageRefusalSink([this](QWidget*, const QString& message) { FSaid << message; });
    }
    void cleanup() { SetCodePageRefusalSink(nullptr); }

    void fieldsKeepTheCodePage_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("refused");
        QTest::newRow("accents and the euro are in the code page") << "Zoë à 20€ – ok"
                                                                   << "Zoë à 20€ – ok"
                                                                   << "";
        QTest::newRow("snowman and dragon") << "Zoë ☃ 龍"
                                            << "Zoë  "
                                            << "☃龍";
        QTest::newRow("outside the basic plane") << "a😀b"
                                                 << "ab"
                                                 << "😀";
        QTest::newRow("each refused character named once") << "☃x☃"
                                                           << "x"
                                                           << "☃";
    }
    void fieldsKeepTheCodePage() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, refused);
        QLineEdit line;
        GuardCodePage(&line);
        Type(&line, typed);
        QCOMPARE(line.text(), kept);
        QPlainTextEdit memo;
        GuardCodePage(&memo);
        memo.setPlainText("first line\n");
        memo.moveCursor(QTextCursor::End);
        memo.insertPlainText(typed + "\n" + typed); // as a paste: one change of two lines
        QCOMPARE(memo.toPlainText(), "first line\n" + kept + "\n" + kept);
        // Typed one at a time, each refusal is said as it happens; the paste says them at once.
        QCOMPARE(FSaid.isEmpty(), refused.isEmpty());
        if (!refused.isEmpty()) QCOMPARE(FSaid.last(), CodePageRefusal(refused));
    }

    void aPasteIntoALineKeepsTheRestAtTheCursor() {
        QLineEdit line;
        GuardCodePage(&line);
        line.setText("ab");
        line.setCursorPosition(1);
        line.insert("☃x");
        QCOMPARE(line.text(), QString("axb"));
        QCOMPARE(line.cursorPosition(), 2);
    }

private:
    QStringList FSaid;
};

VESSMARK_GUI_TEST(CodePageGuardTest);
#include "CodePageGuardTest.moc"
